#pragma once

#include <gmock/gmock.h>

#include "apps/driver/possessions.h"
#include "game/career/career_manager.h"
#include "game/fishing/fishing_manager.h"
#include "play/gear_test.h"

namespace brinehold {

using Folder = std::map<std::string, Bytes>;

/// The messages that wait for the player, and the one on show, which this reads and dismisses.
inline std::string read_messages(Driver& player) {
    std::string read;
    for (int cards = 0; cards < 50 && player.can_reach("callback"); ++cards) {
        for (const auto& seen : player.texts()) read += seen.text + "\n";
        player.tap("callback");
    }
    return read;
}

/// A game with something in every part of its saves: a painted boat in its berth, and one at sea with a catch in the
/// hold and gear in the water.
class PlayedGameTest : public GearTest {
protected:
    static constexpr Vec2 crab_grounds{2400, 0};

    void SetUp() override {
        GearTest::SetUp();
        play("set gold 200\nset cash 9000.75");
        give_boat("skipjack", 0);
        visit_berth(0);
        play("dismiss\ntap go_to_customize\ntap toggle_paint\ntap toggle_button_color#5\ntap done");
        play("tap toggle_flag\ntap toggle_flag#2\ntap done\ntap toggle_buy_gold\ntap back\ndismiss");

        give_boat("bluewater", 1, {"rig_long_line", "long_line"});
        put_to_sea(1, crab_grounds);
        lay_line(crab_grounds + Vec2{0, 100}, 60);
        current().equip(current().traps.at(0));
        put_boat(crab_grounds);
        settle();
        deploy_gear();
        current().add_fish(species("bluefish"), 25, true);
        play("wait 1\ndismiss\ntap toggle_radio\ntap toggle_find_contract\ntap toggle_contract_accept\ndismiss");

        FishingManager& fishing = *FishingManager::instance;
        const auto tackle = [&](const char* name) {
            return std::make_shared<fishing_gear_data>(*fishing.get_gear(name), 0);
        };
        fishing.store_gear(tackle("reel_skiff"));
        fishing.add_bait(*tackle("bait_squid"), 12);
        fishing.loadout_A->save_loadout(*owned(0).fishing_spots.at(0));
        fishing.aquarium_dictionary.at("bluefish") = {.fish_id = "bluefish", .discovered = true, .weight = 6.5f};
        chart().place_waypoint(Vec3{3000, 0, -700});
        CareerManager::instance->add_log("A good day.");
        play("wait 5\ndismiss");
        wallet().save_progress();
        player.commit_saves();
    }

    /// Starts the game on other files, and returns what it has to say.
    std::string restart_on(Folder folder) {
        files.files = std::move(folder);
        player.start();
        return read_messages(player);
    }

    static size_t boats_owned() { return DataManager::instance->owned_boats.size(); }
};

}  // namespace brinehold
