#pragma once

#include "apps/driver/bot/bot.h"
#include "apps/driver/bot/watch.h"
#include "engine/physics/ship.h"
#include "engine/widgets/controls.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/ui_hud.h"
#include "play/play_test.h"

namespace brinehold {

/// A game in which boats appear in their berths without a trip to the shop.
class HarbourTest : public PlayTest {
protected:
    explicit HarbourTest(DriverOptions options = {}) : PlayTest(std::move(options)) {}

    static constexpr Vec2 open_water{900, 0};

    void SetUp() override {
        PlayTest::SetUp();
        player.dismiss();
    }

    static GameManager& game() { return *GameManager::instance; }
    static SaveManager& wallet() { return *SaveManager::instance; }
    static boat& current() { return *game().current_boat; }
    static marina& home() { return *DataManager::instance->marina_list.at(0); }
    static boat& owned(int position) { return *DataManager::instance->owned_boats.at(position); }

    /// Fuelled and fitted with `equipment`, in a berth of the first marina.
    boat& give_boat(const std::string& model, int berth, std::initializer_list<std::string> equipment = {}) {
        boat& given =
            brinehold::give_boat(*DataManager::instance->boat_dictionary.at(model), *home().boat_points.at(berth));
        for (const auto* slots : {&given.rigs, &given.extras, &given.traps}) {
            for (const GearPtr& slot : *slots) {
                if (std::ranges::count(equipment, slot->gear_id) == 0 || slot->tier_index > 0) continue;
                slot->unlocked = true;
                given.equip(slot);
            }
        }
        given.deactivate();
        wallet().save_boat(given);
        wallet().save_progress();
        return given;
    }

    /// From the home page or another berth.
    void visit_berth(int berth) {
        game().current_marina = home();
        game().current_boat_point = home().boat_points.at(berth);
        ui_hud::instance->switch_menu(menu_state::dock);
        player.wait(0.5f);
    }

    /// Deploys the boat in that berth and puts it far from everything.
    void put_to_sea(int berth, Vec2 place = open_water) {
        visit_berth(berth);
        player.tap("deploy");
        put_boat(place);
        settle();
    }

    /// After a start, to the helm of the first boat.
    void go_aboard() {
        player.dismiss();
        game().set_current_boat(owned(0));
        current().start_driving();
        ui_hud::instance->switch_menu(menu_state::boat);
        settle();
    }

    /// Reads whatever discoveries and achievements have to say.
    void settle() {
        player.wait(1);
        player.dismiss();
    }

    void set_lever(float value) { bot.helm.set_lever(value); }

    static metadata& species(const std::string& id) { return *DataManager::instance->fish_dictionary.at(id); }

    Bot bot{player};
};

}  // namespace brinehold
