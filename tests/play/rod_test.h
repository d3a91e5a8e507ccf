#pragma once

#include "game/core/metadata.h"
#include "game/fishing/fishing_context.h"
#include "play/harbour_test.h"

namespace brinehold {

/// The starter boat, bought and taken out from the first marina, with its rod in hand.
class RodTest : public HarbourTest {
protected:
    explicit RodTest(DriverOptions options = {}) : HarbourTest(std::move(options)) {}

    static constexpr Vec2 fishing_ground = Bot::home_ground;

    void SetUp() override {
        PlayTest::SetUp();
        player.dismiss();
        bot.errands.go_to_the_berth();
        bot.errands.buy_boat("fishing");
        play("wait 2\n dismiss");
        player.tap("deploy");
        put_boat(fishing_ground);
        take_up_rod();
    }

    void take_up_rod() { play("wait 2\n dismiss\n tap open\n expect screen fishing_cast\n wait 1"); }
    /// Ends the game without warning, and goes back aboard the boat where it was left.
    void restart() {
        player.start();
        player.dismiss();
        game().set_current_boat(owned(0));
        current().start_driving();
        ui_hud::instance->switch_menu(menu_state::boat);
        take_up_rod();
    }

    static rig_fishing& rig() { return angling::rod_rig(); }
    static FishingManager& manager() { return angling::manager(); }
    static fishing_profile& spot() { return angling::spot(); }

    /// A new item, behind the player's back.
    static TacklePtr make_tackle(const std::string& name, int tier = 0) {
        return std::make_shared<fishing_gear_data>(*manager().gear_dictionary.at(name), tier);
    }
    /// Puts a small hook on the rod in place of its lure, with so many baits in the box.
    void rig_hook(const std::string& name, int baits) {
        spot().install_gear(make_tackle(name, 1));
        manager().add_bait(*make_tackle("bait_herring"), baits);
        angling::controls().load_metadata();
        player.wait(0.5f);
    }
    static int baits_left() { return manager().bait_inventory.get("bait_herring_0"); }

    void until_screen(const std::string& name, float seconds = 60) {
        player.until(
            name, [&] { return player.screen() == name; }, seconds);
    }
    void cast() { bot.angler.cast(); }
    void wait_for_strike() { bot.angler.wait_for_strike(); }
    void reel_until(const std::string& screen) {
        player.hold("reel_hold");
        until_screen(screen, 120);
        player.release("reel_hold");
        player.wait(1);
    }
    /// Makes the fish on the line far too heavy for the starter kit, and cranks against it too slowly to land it.
    void overload() {
        spot().fish_data.weight = 60;
        player.drag("reel_speed", {0, -200}, 0.1f);
        player.hold("reel_hold");
    }
};

}  // namespace brinehold
