/*
 * Goes from screen to screen by taps, the back key and direct switches, and checks that the player
 * always ends up where expected with a way on. Most tests hand walk() a list of controls and the
 * screens they must lead to, and it audits the layout at every stop. Others change the screen at
 * awkward moments, or check that cameras, sound and scenery come back afterwards. Two tests build
 * faulty layouts on purpose to show that the audit finds them, and the last ones cover the guide,
 * the settings and passing notices.
 */
#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/animator.h"
#include "engine/widgets/canvas.h"
#include "game/boat/davit.h"
#include "game/boat/map.h"
#include "game/boat/rig_camera.h"
#include "game/core/audio_manager.h"
#include "game/ui/background.h"
#include "game/ui/overlay.h"
#include "game/zones/pop_up_pin.h"
#include "play/harbour_test.h"
#include "stage/screens/kit/kit.h"

namespace brinehold {
namespace {

// walk() plays the steps in order on the running game, so each step starts from the screen that
// the one before reached, and a test may split its route over several calls.
class Screens : public HarbourTest {
protected:
    struct Step {
        /// "escape" is the key; anything else is tapped.
        const char *control, *screen;
    };

    /// Also checks the layout of each screen on the way.
    void walk(std::initializer_list<Step> steps) {
        // A screen that is not the expected one ends the walk, as the steps after it would make no
        // sense. In GoogleTest an ASSERT leaves only the function it stands in, so the calling
        // test carries on.
        for (const auto& [control, screen] : steps) {
            SCOPED_TRACE(std::string(control) + " on " + player.screen());
            // The comparison goes through std::string because == on two const char pointers would
            // compare addresses. The key gets half a second for the screen to change.
            play(control == std::string("escape") ? "key back\nwait 0.5" : std::string("tap ") + control);
            player.dismiss();
            ASSERT_EQ(player.screen(), screen);
            check_layout();
        }
    }

    void check_layout() {
        // Covers wide, squarish and very long windows. The window stays at the last size, 1280 by
        // 720, so the next step is played at that one.
        for (const Vec2 size : {Vec2{960, 540}, Vec2{1024, 768}, Vec2{2400, 1080}, Vec2{1280, 720}}) {
            player.input().resize(size);
            // The layout needs a moment to follow the new size before it is audited.
            player.wait(0.05f);
            EXPECT_EQ(audit(player.scene()), std::vector<std::string>{}) << size.x << " by " << size.y;
        }
    }
};

TEST_F(Screens, TheMenusLeadBackToTheGame) {
    // The second "escape" is pressed at the dock itself and must change nothing. Going home at the
    // end puts the next page at the same starting point.
    for (const Step page : {Step{"toggle_career", "main_menu_career"}, Step{"toggle_journal", "main_menu_journal"},
                            Step{"toggle_store", "main_menu_store"}, Step{"toggle_settings", "main_menu_settings"},
                            Step{"toggle_multiplayer", "main_menu_multiplayer"}, Step{"toggle_map", "map"}})
        walk({page, {"escape", "dock"}, {"escape", "dock"}, {"toggle_home", "main_menu_home"}});

    walk({{"toggle_help_guide", "help_menu"},
          {"escape", "main_menu_home"},
          {"toggle_market_prices", "main_menu_market_prices"},
          {"escape", "main_menu_home"},
          {"toggle_career", "main_menu_career"},
          {"toggle_contracts", "main_menu_career_selection"},
          {"escape", "main_menu_career"},
          {"toggle_aquarium", "aquarium"},
          {"escape", "main_menu_career"},
          {"toggle_go_fishing", "dock"}});
}

// The store opens on its gold page, and one press of back must leave it from whichever page was
// reached, without going back through the pages on the way.
TEST_F(Screens, EveryStorePageLeadsStraightBack) {
    player.tap("toggle_go_fishing");
    for (const Step page : {Step{"toggle_gold", "purchase_gold"}, Step{"toggle_cash", "purchase_cash"},
                            Step{"toggle_chests", "purchase_chest"}, Step{"toggle_earn_gold", "purchase_earn"},
                            Step{"toggle_blue_chip", "purchase_blue_chip"}}) {
        player.tap("toggle_purchase");
        walk({page, {"escape", "dock"}});
    }
}

TEST_F(Screens, TheStoreReturnsToWhereItWasEnteredEvenAfterAChest) {
    // Gives the player one chest to open, so that the walk can pass through the loot screen.
    wallet().chest_basic_count = 1;
    wallet().timed_basic_chest_primed = false;
    walk({{"toggle_career", "main_menu_career"},
          {"toggle_purchase", "purchase_gold"},
          {"toggle_cash", "purchase_cash"},
          {"toggle_earn_gold", "purchase_earn"},
          {"toggle_blue_chip", "purchase_blue_chip"},
          {"toggle_chests", "purchase_chest"},
          {"toggle_basic_chest", "loot"}});
    play("wait 3\ntap toggle_open_chest\nwait 5\ndismiss");
    // After the chest the store still remembers that it was entered from the career page. Having
    // forgotten, it would lead somewhere else, such as the dock.
    walk({{"toggle_queue_next", "purchase_chest"}, {"escape", "main_menu_career"}});
}

TEST_F(Screens, TheBerthsScreensLeadBackToIt) {
    walk({{"toggle_go_fishing", "dock"},
          {"open_selection", "boat_selection"},
          {"go_to_shop:fishing", "shop"},
          {"escape", "boat_selection"},
          {"escape", "dock"}});

    // The screens below belong to a boat at its berth, so one is given and visited first.
    give_boat("skipjack", 1);
    visit_berth(1);
    walk({{"go_to_upgrade", "dock_upgrade"},
          {"load_gear_menu:traps", "dock_upgrade_selection"},
          {"escape", "dock_upgrade"},
          {"escape", "dock"},
          {"go_to_maintenance", "dock_maintenance"},
          {"escape", "dock"},
          {"go_to_customize", "dock_customize"},
          {"toggle_paint", "dock_customize_selection"},
          {"escape", "dock_customize"},
          {"toggle_purchase", "purchase_gold"}});
    // The store was entered from the middle of customizing, so it offers no short cut home and the
    // way back leads through the customize screen.
    EXPECT_FALSE(player.can_reach("toggle_home"));
    walk({{"escape", "dock_customize"}, {"escape", "dock"}});
}

TEST_F(Screens, TheScreensAtSeaLeadBackToTheHelm) {
    // Without these two the controls for the drone and the screenshot mode would not be there to
    // tap.
    wallet().drone_unlocked = wallet().screenshot_mode = true;
    give_boat("skipjack", 1);
    put_to_sea(1);
    // Back at the helm is a step of its own: it must leave the player where they are.
    walk({{"escape", "boat"},
          {"toggle_map", "map"},
          {"escape", "boat"},
          {"toggle_drone", "drone"},
          {"escape", "boat"},
          {"toggle_screenshot", "screenshot"},
          {"escape", "boat"},
          {"open", "fishing_cast"},
          {"toggle_tacklebox", "tacklebox"},
          {"toggle_rod", "tacklebox_selection"},
          {"escape", "tacklebox"},
          {"escape", "fishing_cast"},
          {"escape", "boat"}});
    EXPECT_TRUE(game().world->shown());
    // The drone and the fishing views have been left, so the picture must again come from the
    // rig's own camera.
    EXPECT_EQ(graphics().screen_camera(), game().rig_camera->root_cam.get());
}

/// What can change the screen at an awkward moment, and where the player must find themselves afterwards.
struct Upset {
    const char* what;
    /// Whether it starts at sea, rather than at the berth.
    bool at_sea;
    /// Those changes, by fingers and keys, or as a dialog or a message does it.
    std::function<void(Driver&)> act;
    /// Then "escape" is the key, and anything else is tapped.
    const char *screen, *leave, *left_for;
};

/// Both fingers lift in one frame: each control is tapped, and the first of them changes the screen.
void lift_together(Driver& player, const char* first, const char* second) {
    // Both places are looked up before any finger goes down, since the first tap may take the
    // second control off the screen.
    const Vec2 one = player.locate(first), other = player.locate(second);
    player.input().finger_down(0, one);
    player.input().finger_down(1, other);
    player.step();
    // The first finger is lifted first, which decides the order in which the two controls act
    // within the frame.
    player.input().finger_up(0, one);
    player.input().finger_up(1, other);
    player.step();
}

// Goes straight to the interface, so it works even when no control for that screen is on show,
// which is how a dialog or a message can cut in.
void switch_to(menu_state state) { ui_hud::instance->switch_menu(state); }

/// Whether what the screen is about is to be seen, rather than the black of a view laid over nothing.
bool shows_its_picture(const std::string& screen) {
    // The map and the world must not be confused: the map screen needs the map, and the three
    // views of the water need the world with no map over it. Other screens have no such picture
    // and pass.
    GameManager& game = *GameManager::instance;
    if (screen == "map") return game.map->shown();
    if (screen == "boat" || screen == "dock" || screen == "screenshot")
        return game.world->shown() && !game.map->shown();
    return true;
}

TEST_F(Screens, WhateverChangesTheScreenLeavesAWayOut) {
    wallet().screenshot_mode = true;
    give_boat("skipjack", 1, {"crab_pot"});
    // The rows run in order in one game. Two calls of switch_to() with no step between them fall
    // in the same frame. Entering the view again that way keeps it open, whereas tapping its
    // control twice in a frame ends back at the helm.
    const Upset upsets[]{
        // The screenshot mode is put away again by going back, to the screen that it was laid over.
        {"the store and the way in at once", false,
         [](Driver& p) { lift_together(p, "toggle_purchase", "toggle_screenshot"); }, "purchase_gold", "escape",
         "dock"},
        {"two screens in one frame while the view is up", false,
         [](Driver& p) {
             p.tap("toggle_screenshot");
             switch_to(menu_state::purchase_gold);
             switch_to(menu_state::screenshot);
         },
         "purchase_gold", "escape", "dock"},
        {"the view entered over itself", false,
         [](Driver& p) {
             p.tap("toggle_screenshot");
             switch_to(menu_state::screenshot);
         },
         "screenshot", "escape", "dock"},
        {"the soak view left just as the map is opened", false,
         [](Driver& p) {
             p.tap("toggle_auto_soak");
             p.tap("back");
             const Vec2 yes = p.locate("toggle_cancel_soak_yes");
             p.input().finger_down(0, yes);
             p.step();
             p.input().finger_up(0, yes);
             p.step();
             switch_to(menu_state::map);
         },
         "map", "escape", "dock"},
        {"the map and the way in at once", true, [](Driver& p) { lift_together(p, "toggle_map", "toggle_screenshot"); },
         "map", "escape", "boat"},
        {"the way in tapped twice in one frame", true,
         [](Driver& p) { lift_together(p, "toggle_screenshot", "toggle_screenshot"); }, "boat", "toggle_map", "map"},
        {"a short balance while the view is up", true,
         [](Driver& p) {
             p.tap("toggle_screenshot");
             switch_to(menu_state::purchase_gold);
         },
         "purchase_gold", "escape", "boat"},
        {"a chest opened from the view", true,
         [](Driver& p) {
             p.tap("toggle_screenshot");
             switch_to(menu_state::loot);
             p.wait(1.5f);
         },
         "loot", "toggle_queue_next", "boat"},
        {"the map left just as it is opened again", true,
         [](Driver& p) {
             p.tap("toggle_map");
             ui_hud::instance->back();
             switch_to(menu_state::map);
         },
         "map", "escape", "boat"},
        {"a restart in the view", true,
         [](Driver& p) {
             p.tap("toggle_screenshot");
             p.start();
             p.dismiss();
         },
         "main_menu_home", "toggle_go_fishing", "dock"},
    };
    for (const Upset& upset : upsets) {
        SCOPED_TRACE(upset.what);
        // Brings the game to the row's starting point from wherever the last one ended. A boat
        // that is already at sea needs only its helm screen back.
        if (!upset.at_sea)
            visit_berth(1);
        else if (!current().deployed)
            put_to_sea(1);
        else
            switch_to(menu_state::boat);
        player.wait(1);
        // The second before and the second after let the screens finish changing, so what is
        // checked is where things settle and not a passing state.
        upset.act(player);
        player.wait(1);
        player.dismiss();
        ASSERT_EQ(player.screen(), upset.screen);
        // Being on the right screen is not enough: it must also offer a control, or the player
        // would be stuck there.
        EXPECT_TRUE(player.scene().system<Canvas>().offers_a_control());
        EXPECT_TRUE(shows_its_picture(upset.screen));
        // Takes the way out that the row names, to show that it really works and leads to the
        // right screen.
        play(upset.leave == std::string("escape") ? "key back\nwait 1" : std::string("tap ") + upset.leave);
        player.dismiss();
        ASSERT_EQ(player.screen(), upset.left_for);
        EXPECT_TRUE(player.scene().system<Canvas>().offers_a_control());
        EXPECT_TRUE(shows_its_picture(upset.left_for));
    }
}

TEST_F(Screens, TheBackKeyLeavesAScreenThatHasLostItsControls) {
    give_boat("skipjack", 1);
    put_to_sea(1);
    player.tap("toggle_map");
    // Hides every control on the map by hand. With nothing left to tap, the back key is the only
    // way out.
    for (const SeenControl& seen : player.controls()) seen.control->hide();
    ASSERT_FALSE(player.scene().system<Canvas>().offers_a_control());
    play("key back\nwait 1");
    EXPECT_EQ(player.screen(), "boat");
}

TEST_F(Screens, TheStoreLeadsOnlyBackToARodThatIsInHand) {
    give_boat("skipjack", 1);
    put_to_sea(1);
    // Without gold the third rod's place cannot be paid for, so asking to buy it leads to the
    // store with a rod still in hand.
    play("set gold 0\ntap open\ntap rod_slot:2");
    walk({{"toggle_buy_fishing_spot", "purchase_gold"}, {"toggle_chests", "purchase_chest"}});
    // Leaving for home or the settings from here would abandon the rod. The way back goes through
    // the cast, and home can be reached again once the rod is put away.
    EXPECT_FALSE(player.can_reach("toggle_home") || player.can_reach("toggle_settings"));
    walk({{"escape", "fishing_cast"}, {"escape", "boat"}, {"toggle_map", "map"}, {"toggle_home", "main_menu_home"}});
}

TEST_F(Screens, AFishOnTheLineOrOnDeckCannotBeBackedOutOf) {
    give_boat("skipjack", 1);
    put_to_sea(1, Bot::home_ground);
    play("tap open\nwait 1");
    bot.angler.cast();
    // With the line out, back must do nothing. The same is checked again once the catch is on
    // deck, where only a choice such as keeping it leads on.
    walk({{"escape", "fishing_reel"}});
    bot.angler.wait_for_strike();
    play("hold reel_hold\nuntil screen fishing_results\nrelease reel_hold\nwait 2\ndismiss");
    walk({{"escape", "fishing_results"}, {"toggle_keep", "fishing_cast"}, {"escape", "boat"}});
}

TEST_F(Screens, TheTransferFromABoatAlongsideCanBeBackedOutOf) {
    boat& visitor = give_boat("puddle_jumper", 2);
    visitor.add_fish(species("bluefish"), 30, true);
    give_boat("good_turn", 1);
    // The visitor is put to sea first and well clear, because it can be laid alongside only once
    // the player's own boat has its place.
    put_to_sea(2, open_water + Vec2{0, 120});
    put_to_sea(1);
    // Seven units to the side in the boat's own space, so the visitor lies alongside whichever way
    // the boat is heading.
    visitor.object().set_position(current().object().to_world({7, 0, 0}));
    settle();
    walk({{"toggle_notification", "tender_menu"}, {"escape", "boat"}});
    // Backing out must not have moved any of the 30 that the visitor carries.
    EXPECT_EQ(visitor.current_fish_value, 30);
}

TEST_F(Screens, TheRepairAndTheDavitCanBeBackedOutOf) {
    give_boat("skipjack", 1);
    put_to_sea(1);
    // A short distance to the breakdown, so that the engine fails soon after the lever is pushed
    // forward.
    current().breakdown_distance = 5;
    set_lever(1);
    play("until text \"ENGINE BROKEN\"\ndismiss");
    walk({{"toggle_repair", "minigame_menu"}, {"escape", "boat"}});

    boat& tender = give_boat("good_turn", 1, {"davit"});
    give_boat("puddle_jumper", 2);
    put_to_sea(1, open_water + Vec2{300, 0});
    put_to_sea(2, open_water + Vec2{300, 120});
    // Brings the small boat, which is the current one, right under the beam of the davit, where
    // the offer to lift it comes up.
    put_boat(chart_position(*tender.davit_rig->beam));
    settle();
    walk({{"toggle_notification", "dinghy_menu"}, {"escape", "boat"}});
    // Going back must also switch off the davit's own view, or it would stay over the helm's.
    EXPECT_FALSE(tender.davit_rig->vcam_davit->shown());
}

TEST_F(Screens, ASaleCannotBeBackedOutOf) {
    // The boat has to carry fish before there is anything to sell.
    give_boat("skipjack", 1).add_fish(species("bluefish"), 20, false);
    visit_berth(1);
    player.tap("deploy");
    settle();
    // Back is tried on both screens of the sale and must do nothing on either, so the sale can end
    // only by its own controls.
    walk({{"toggle_notification", "transfer"},
          {"escape", "transfer"},
          {"toggle_set_max", "transfer"},
          {"toggle_continue:0", "results"},
          {"escape", "results"}});
    // The results need time to play out before the control that leaves them is tapped.
    play("wait 8\ndismiss");
    walk({{"toggle_continue", "dock"}});
}

TEST_F(Screens, TheLandIsDrawnAgainHoweverTheMapIsLeft) {
    give_boat("skipjack", 1);
    visit_berth(1);
    // Counts the meshes now known to the graphics. Counting again after the map shows whether land
    // that was put away for it has come back.
    const auto meshes_in_view = [] { return graphics().all<MeshRenderer>().size(); };
    const std::size_t before = meshes_in_view();
    play("tap toggle_map\ndismiss");
    // Leaves the map by going straight to the berth, not by the back key, so whatever brings the
    // land back cannot depend on the key.
    visit_berth(1);
    // More meshes than before would be harmless, so only a loss fails.
    EXPECT_GE(meshes_in_view(), before);
    EXPECT_EQ(current().object().parent(), game().boat_group.get());
}

TEST_F(Screens, SoundIsMuffledInTheMenusAndUnderWater) {
    const auto cutoff = [](const char* filter) { return AudioManager::instance->audio_mixer->get_float(filter); };
    // There are two filters: "low_pass" follows the menus and "low_pass_global" follows the water,
    // and each must change without the other.
    EXPECT_EQ(cutoff("low_pass"), AudioManager::muffled);
    walk({{"toggle_go_fishing", "dock"}});
    EXPECT_EQ(cutoff("low_pass"), AudioManager::unmuffled);
    EXPECT_EQ(cutoff("low_pass_global"), AudioManager::unmuffled);

    const overlay& layer = *ui_hud::instance->overlay;
    // The rig's camera is switched off so that it does not move the view back, and then the root
    // camera is put five units below the surface.
    game().rig_camera->cam->set_enabled(false);
    game().rig_camera->root_cam->object().set_position({0, -5, 0});
    player.wait(0.1f);
    EXPECT_EQ(cutoff("low_pass_global"), AudioManager::muffled);
    EXPECT_TRUE(layer.lens_effect->shown());

    play("tap toggle_home\nwait 0.5");
    // Going home from under water has to clear both the muffling and the effect on the lens,
    // although the camera was never brought up by hand.
    EXPECT_EQ(cutoff("low_pass_global"), AudioManager::unmuffled);
    EXPECT_FALSE(layer.lens_effect->shown());
}

TEST_F(Screens, LeavingTheAutoSoakAsksFirst) {
    give_boat("skipjack", 1, {"crab_pot"});
    visit_berth(1);
    walk({{"toggle_auto_soak", "auto_soak"}});
    // The first question is put off and the player must still be in the soak. Only the second one,
    // answered with yes, leaves it.
    play(R"(tap back
            tap toggle_stripe
            expect screen auto_soak
            tap back
            tap toggle_cancel_soak_yes
            wait 1
            expect screen dock)");
    EXPECT_EQ(graphics().screen_camera(), game().rig_camera->root_cam.get());
}

TEST_F(Screens, TheAuditFindsTextThatIsLostOnItsGroundOrAgainstTheSky) {
    const Panel cover = screen_layer(player.scene(), ScreenLayer::cover);
    // With the background closed, the label has only the sky behind it. The text on the card is
    // too close in colour to its ground.
    ui_hud::instance->background->close();
    cover.label("On the sky").size(200, 30).at(Anchor::centre);
    cover.card(Anchor::right, {200, 0}).label("On a card").color(theme::steel);
    player.wait(0.1f);
    const std::string faults = play("audit");
    for (const char* words : {"On the sky", "On a card"}) EXPECT_NE(faults.find(words), faults.npos) << words;
}

TEST_F(Screens, TheAuditFindsWhatIsTooSmallToTapOrToReadAndWhatIsCrowded) {
    const Panel cover = screen_layer(player.scene(), ScreenLayer::cover);
    ui_hud::instance->background->close();
    // Puts a part at x and y from the bottom left corner and hands it back, so that its size and
    // other properties can still be set in the same line.
    const auto place = [](auto part, float x, float y) { return part.at(Anchor::bottom_left, {x, y}); };
    // A margin for fingers makes it no larger to the eye.
    place(cover.icon_button(icon::close, [] {}).named("margined").size(44, 34), 40, 40).rect().touch_margin = 7;
    // A button is 48 high unless told otherwise, so only its width of 40 is at fault.
    place(cover.button({}, "Tall enough", [] {}).named("narrow").width(40), 40, 120);
    place(cover.text("Fine print", {Font::regular, 12, theme::foam}), 40, 200).size(200, 30);
    place(cover.label("Squeezed into a narrow box"), 40, 260).size(150, 30);
    place(cover.label("Laid over"), 300, 40).size(200, 30);
    place(cover.label("another label"), 300, 40).size(200, 30);
    place(cover.label("Under a button"), 300, 120).size(200, 30);
    place(cover.button({}, "On top", [] {}).named("on_top").width(120), 360, 110);
    place(cover.button(icon::check, "Well made", [] {}), 300, 200);
    // As a tray once opened over a card.
    place(cover.button({}, "Card", [] {}).named("card").size(160, 80), 600, 40);
    // The card runs from 600 to 760 across, so the tray, which starts at 700, overlaps it by 60.
    place(cover.button({}, "Tray", [] {}).named("tray").width(160), 700, 100);
    // The button's middle lies at about 660 by 324, behind the glass that covers 640 to 760 across
    // and 290 to 350 up.
    place(cover.button({}, "Covered", [] {}).named("covered").width(120), 600, 300);
    place(cover.glass().size(120, 60), 640, 290);
    // A panel over the top of a button, clear of its middle, leaves a finger a strip of it.
    place(cover.button({}, "Half hidden", [] {}).named("half_hidden").width(160), 140, 420);
    // The button reaches from 420 to 468 and the glass begins at 446. The middle at 444 stays
    // clear, but only a strip 26 high is left to tap.
    place(cover.glass().size(200, 36), 120, 446);
    // A panel that clips what it holds, and a list too narrow for its row and its words.
    const Panel window = place(cover.box(), 300, 440).size(180, 30);
    // The window is 30 high and clips, so of the button's 48 only 30 can be tapped. The two labels
    // hang 6 and 16 below its lower edge.
    window.rect().clips_children = true;
    window.button({}, "Clipped", [] {}).named("clipped").size(160, 48).at(Anchor::top_left, {0, 0});
    window.label("Letters cut short").size(170, 24).at(Anchor::bottom_left, {10, -6});
    window.label("Half out of its window").size(170, 24).at(Anchor::bottom_left, {10, -16});
    const Panel list = place(cover.box(), 520, 380).size(140, 100).scroll_column();
    // The list is 140 wide, too little for a button of 200 or a label of 260.
    list.button({}, "Too wide", [] {}).named("too_wide").size(200, 48);
    list.label("Wider than the list can show").size(260, 30);
    // Off for now, but where a finger will go once it is on.
    place(cover.icon_button(icon::close, [] {}).named("off_for_now").size(40, 40), 700, 380)->interactable = false;
    // On the map: two discs that overlap by 5 pixels, two whose corners alone meet, and a name under a disc.
    const Panel markers = screen_layer(player.scene(), ScreenLayer::markers).box("test markers").stretch();
    const auto disc = [&](const char* name, float x, float y) {
        // The corner radius is far more than half of 60, so each square box is drawn as a disc.
        place(markers.box(name).size(60, 60), x, y).shape(theme::deep, 1000);
    };
    disc("harbour", 760, 250);
    disc("boat", 815, 250);
    // The boxes of these two overlap by 8 each way, from 672 to 680 and from 222 to 230. The discs
    // do not meet: their centres are 52 apart both ways, about 73.5 in a straight line, and the
    // two radii make 60.
    disc("corner", 620, 170);
    disc("other_corner", 672, 222);
    // The box runs from 840 to 960, and the disc placed next covers 880 to 940 of it, over the
    // middle of the name.
    place(markers.box("named").size(120, 30), 840, 330).label("Hidden name").stretch();
    disc("over_the_name", 880, 320);
    player.wait(0.1f);

    // The margined button is reported at its drawn height of 34, although its margin of 7 above
    // and below brings the area for fingers to 48. Where the expected words stop short, as after
    // "set at only", the number is left open.
    const std::string faults = play("audit");
    for (const char* fault :
         {"margined is only 44 by 34", "off_for_now (off) is only 40 by 40", "narrow is only 40 by 48",
          "\"Fine print\" is set at only 12", "\"Squeezed into a narrow box\" is set at only",
          "\"Laid over\" runs into \"another label\"", "\"Under a button\" lies under on_top", "tray overlaps card",
          "covered lies under a panel", "half_hidden takes a finger only on 160 by",
          "clipped takes a finger only on 160 by 30", "clipped is cut off", "\"Letters cut short\" is cut off",
          "\"Half out of its window\" is cut off", "too_wide is cut off", "\"Wider than the list can show\" is cut off",
          "marker boat overlaps marker harbour", "marker over_the_name overlaps marker \"Hidden name\""})
        EXPECT_NE(faults.find(fault), faults.npos) << fault << " in\n" << faults;
    // The audit must also stay quiet where nothing is wrong, as for a button with enough size and
    // room, and for the two discs whose boxes alone overlap. One search for "corner" covers both
    // of their names.
    EXPECT_EQ(faults.find("Well made"), faults.npos) << faults;
    EXPECT_EQ(faults.find("corner"), faults.npos) << faults;
}

TEST_F(Screens, TheGuideStopsAtItsEndsAndKeepsItsPlace) {
    play("tap toggle_help_guide");
    // The first page has no way further left, just as the last one, where the loop ends, has none
    // to the right.
    EXPECT_FALSE(player.can_reach("toggle_left"));
    while (player.can_reach("toggle_right")) {
        check_layout();
        player.tap("toggle_right");
    }
    // The text belongs to the page where the guide was left, so opening it again must not start
    // from the first page.
    play("tap back\ntap toggle_help_guide\nexpect text \"Go back\"");
    check_layout();
}

TEST_F(Screens, EachSettingGoesRoundItsChoicesAndIsSavedOnLeaving) {
    const std::pair<const char*, int> cycles[] = {
        {"quality", 5},       {"sound", 2},     {"time_of_day", 11},   {"vibrate", 2},      {"controls", 4},
        {"draw_distance", 3}, {"seagulls", 2},  {"light_settings", 2}, {"measurements", 2}, {"screenshot_mode", 2},
        {"gender", 2},        {"wave_mode", 5}, {"music", 4},          {"aa", 3},           {"ao", 2}};
    play("tap toggle_settings");
    // A copy of the whole player state, so a setting counts as back at its start only when nothing
    // else has changed either.
    const PlayerState before = wallet();
    for (const auto& [name, choices] : cycles) {
        int taps = 0;
        // Taps until the state is first the same as before, so a setting with five choices takes
        // five taps. The limit of 20 is above the longest round of 11 and ends the loop for a
        // setting that never comes back. Each round ends where it began, so one copy serves them
        // all.
        do player.tap(std::string("toggle_") + name);
        while (++taps < 20 && PlayerState(wallet()) != before);
        EXPECT_EQ(taps, choices) << name;
    }

    // One tap moves the index on from 1, and the restart shows that leaving the page saved it. The
    // two checks below see that the choice reached the camera, with one kind of smoothing on and
    // the other off.
    play("set aa_index 1\ntap toggle_aa\ntap back\nrestart\ndismiss\ntap toggle_settings\nexpect text \"MSAA\"");
    EXPECT_TRUE(game().rig_camera->root_cam->allow_msaa);
    EXPECT_FALSE(game().rig_camera->post_fxaa->enabled());
}

TEST_F(Screens, NoticesAndTheCatchRowClearThemselvesAndBlockNothing) {
    overlay& layer = *ui_hud::instance->overlay;
    // All kinds of notice are raised in the same frame, so they have to share the screen without
    // pushing each other out.
    layer.explode("STRIKE!");
    layer.fade("GEAR LOWERED");
    layer.show_title("REGION DISCOVERED", "The Banks", 250);
    for (const char* id : {"bluefish", "blue_crab", "rock_crab"}) layer.queue(species(id), 12);
    layer.payout();
    play("wait 0.6\nexpect no text \"STRIKE!\"\nexpect text \"GEAR LOWERED\"\nexpect text \"+250 EXP\"");
    std::vector<float> places;
    for (const pop_up_pin* marker : layer.display->object().find_all<pop_up_pin>())
        places.push_back(marker->rt->position.x);
    // Three catches stand in a row centred on 0 and 250 apart. This has nothing to do with the 250
    // EXP of the title above.
    EXPECT_EQ(places, (std::vector<float>{-250, 0, 250}));

    // The tap must get through to the guide while the notices are still up. After eight seconds
    // they are gone without anyone dismissing them, and so are the markers of the catch.
    play("tap toggle_help_guide\nwait 8\nexpect no text \"GEAR LOWERED\"\nexpect no text \"The Banks\"");
    EXPECT_TRUE(layer.display->object().find_all<pop_up_pin>().empty());
}

}  // namespace
}  // namespace brinehold
