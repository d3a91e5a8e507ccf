#pragma once

#include <string>
#include <utility>

#include "game/boat/boat.h"
#include "game/boat/marina.h"
#include "game/career/career_manager.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/save/save_manager.h"
#include "game/ui/ui_hud.h"
#include "play/play_test.h"

namespace brinehold {

/// The whole game, with short ways to the first boat and to a catch worth selling.
class CareerTest : public PlayTest {
protected:
    using PlayTest::PlayTest;

    void SetUp() override {
        PlayTest::SetUp();
        player.dismiss();
    }

    static SaveManager& saved() { return *SaveManager::instance; }
    static CareerManager& career() { return *CareerManager::instance; }
    static boat& owned() { return *GameManager::instance->current_boat; }
    static metadata& species(const std::string& id) { return *DataManager::instance->fish_dictionary.at(id); }

    void go_to(menu_state screen) {
        ui_hud::instance->switch_menu(screen);
        player.wait(0.5f);
    }

    /// Ends the game without warning and comes back to the berth.
    void restart_at_berth() { play("restart\ndismiss\ntap toggle_go_fishing\nexpect screen dock"); }

    void open_shop(const std::string& boat_class) {
        if (player.screen() != "dock") player.tap("toggle_go_fishing");
        play("tap open_selection\ntap go_to_shop:" + boat_class + "\nexpect screen shop");
    }

    void buy_first_boat() {
        open_shop("fishing");
        play("tap toggle_buy_cash\nexpect screen dock");
    }

    /// Puts a catch in the hold, which this marina buys at that price.
    static void stow(const std::string& id, int pounds, float price) {
        owned().add_fish(species(id), pounds, false);
        GameManager::instance->current_marina->market_prices[id] = price;
    }

    /// Casts off and docks again, which opens the fish market if there is a catch aboard.
    void dock_with_catch() {
        play("tap deploy\nuntil text \"Tap to dock boat.\"\ntap toggle_notification\nexpect screen transfer");
    }

    /// So that a test of money is not disturbed by their rewards.
    static void unlock_all_achievements() {
        for (auto& [id, unlocked] : career().achievement_dictionary) unlocked = true;
    }
};

}  // namespace brinehold
