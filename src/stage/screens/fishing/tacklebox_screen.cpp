/*
 * Builds the tacklebox in three parts around the single `tacklebox` component: an overview with a
 * call-out for each part of the rig, a quick menu, and a browser with a list of gear and a window
 * for the chosen item. A tap on a call-out or on a quick menu button calls a `toggle_` handler of
 * the component, which also holds the references needed to fill in the browser. The quick menu
 * lives in the window layer and is handed to `overlay`, so it is not tied to the tacklebox page.
 * Tiles for the list come from a pool.
 */
#include "engine/graphics/camera.h"
#include "engine/scene/animator.h"
#include "game/boat/rig_camera.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/fishing/part_info.h"
#include "game/fishing/rig_fishing.h"
#include "game/fishing/tacklebox.h"
#include "game/fishing/tacklebox_menu_tile.h"
#include "game/fishing/tacklebox_toggle.h"
#include "game/ui/guage.h"
#include "game/ui/guage_fish_size.h"
#include "game/ui/overlay.h"
#include "stage/screens/camera_areas.h"
#include "stage/screens/fishing/fishing_screens.h"

namespace brinehold {
namespace {

constexpr float list_width = 290;
/// For a name on one line; a call-out grows by the lines of a longer name.
const Vec2 call_out_size{236, 84};
/// The quick menu's buttons, and the tray of buttons that each may pop up above itself.
constexpr float quick_button = 64, tray_lift = quick_button + theme::gap, tray_height = theme::touch + 2 * 10;
/// Above the bottom of the room below the top bar: the call-outs at the bottom stand above the trays.
constexpr float clear_of_the_trays = tray_lift + tray_height + theme::margin;

// ---- The overview

struct CallOut {
    tacklebox_menu part;
    const char* name;
    Sprite symbol;
    // Runs on a tap anywhere on the card.
    Action<> browse;
    Anchor corner;
    // Counted from `corner`; the two lower call-outs use it to stand higher.
    Vec2 inset;
};

// Builds the label with its card, plus a line and a ring that mark the part on the rig. Line and
// ring are made before the card, so the card covers whatever part of them runs behind it.
part_info& add_call_out(Panel room, const CallOut& call_out, Ref<Camera> camera) {
    const Panel label =
        room.box(call_out.name).size(call_out_size.x, call_out_size.y).at(call_out.corner, call_out.inset);
    auto& info = label.add<part_info>();
    info.rt = label;
    info.type = call_out.part;
    info.cam_override = camera;
    info.line = label.box("line").add<WidgetLine>();
    // Creates both ends of the line at the same place, so it has no length until they are moved
    // apart.
    info.line->points = {Vec2{0}, Vec2{0}};
    info.line->color = theme::foam.with_alpha(0.85f);
    Rect& ring = label.rect().add_child("marker").place(Vec2{0.5f}, Vec2{0}, {18, 18});
    // A radius of 9 is half of the 18 by 18 marker, which makes it round.
    Panel(ring).shape(theme::brass, 9)->rim = 3;
    info.circle = ring;

    const Panel card = label.column(2).stretch().padding(12, 8).ground(theme::deep, theme::card_radius, theme::line);
    card.tappable(call_out.browse);
    const Panel heading = card.row(6).height(18);
    heading.icon(call_out.symbol, 18).color(theme::brass);
    heading.overline(call_out.name);
    const Panel present = card.column(2);
    // The title, stars and percentage are in `info`, while the warning below is outside it in
    // `exclamation`, so that either can be shown without the other.
    info.info = present;
    info.title = present.paragraph({}, theme::label);
    // Runs as long as the label lives, because the name can change at any time. If a line is 18
    // high, a name of two lines measures 36 and the label grows from 84 to 84 + 36 - 18 = 102. The
    // limit at zero keeps an empty name from shrinking it below 84. The title is captured by
    // reference, the label as a handle.
    every_frame(label, [label, &title = *info.title] {
        const float line = title.line_height * title.font_size;
        label.rect().size.y = call_out_size.y + std::max(title.preferred_height() - line, 0.0f);
    });
    const Panel condition = present.row().height(20);
    info.star_rating = condition.stars(16);
    info.percentage = condition.label().right().color(theme::kelp);
    const Panel missing = card.row().height(44);
    missing.icon(icon::alert_circle, 24).color(theme::coral);
    missing.label("Choose one that fits").color(theme::coral);
    info.exclamation = missing;
    return info;
}

void build_overview(Stage& stage, Panel page, tacklebox& box) {
    const Panel panel = page.box("overview");
    box.main_menu = panel;
    box.ref_TOUCHBOX_MAIN = add_orbit_area(panel);

    const Panel room = panel.box().below_top_bar();
    using enum tacklebox_menu;
    // `part_info_list` ends up in the order rod, reel, line, lure. The lower two are raised by
    // `clear_of_the_trays`, the sum of a quick menu button, the gap, an open tray and a margin, so
    // an opened tray does not run into them.
    for (const CallOut& call_out :
         {CallOut{rod, "Rod", art::rod(), BIND(box, toggle_rod), Anchor::top_left, {0, 0}},
          CallOut{reel, "Reel", art::reel(), BIND(box, toggle_reel), Anchor::bottom_left, {0, clear_of_the_trays}},
          CallOut{line, "Line", art::line(), BIND(box, toggle_line), Anchor::top_right, {0, 0}},
          CallOut{lure, "Lure", art::lure(), BIND(box, toggle_lure), Anchor::bottom_right, {0, clear_of_the_trays}}})
        box.part_info_list.push_back(add_call_out(room, call_out, stage.single<rig_camera>().root_cam));
    // Takes the bottom left corner, in the space under the raised Reel call-out.
    box.button_install_downrigger =
        room.button(icon::format_vertical_align_bottom, "Downrigger", BIND(box, toggle_install_downrigger))
            .at(Anchor::bottom_left);

    // Turned so that the rod leans across the picture with its crank towards the player.
    Object& display = *stage.single<rig_fishing>().ref_RIG_GEAR;
    // These are empty objects on the rig's display, not widgets. They fix the place and the angle
    // at which the rod and the lure are shown, so the rig must have its `ref_RIG_GEAR` before the
    // overview is built.
    box.rod_target = display.add_child("rod");
    box.rod_target->set_local_euler({22, 90, 0});
    box.lure_target = display.add_child("lure");
    box.lure_target->set_local_euler({0, 80, 0});
}

/// A button of the quick menu, and the tray that it pops up above itself, from its `corner` of the button inwards.
std::pair<tacklebox_toggle&, Panel> add_quick_toggle(Panel menu, overlay& layer, Sprite symbol,
                                                     const std::string& words, Anchor corner) {
    // The holder keeps the size of the button, and the tray is its child, placed above it. Opening
    // the tray therefore does not push the other buttons of the menu aside.
    const Panel holder = menu.box(words).size(quick_button, quick_button);
    auto& toggle = holder.add<tacklebox_toggle>();
    holder.hud_button(std::move(symbol), words, BIND(toggle, toggle)).named("toggle:" + words);
    const Panel tray = holder.glass().at(corner, {0, tray_lift}).hidden();

    toggle.anim = holder.add<Animator>();
    Object& object = tray.object();
    // One value drives both size and visibility: at 0 the tray is hidden altogether rather than
    // left as a tiny widget, and above 0 it is shown. The channel refers to the tray's object,
    // which has to live as long as the animator.
    const auto scale = toggle.anim->channel([&object](float size) {
        object.set_shown(size > 0);
        object.set_local_scale(size);
    });
    toggle.anim->state("closed").hold(scale, 0);
    // Starts from half size, so the tray is there from the first frame, and the easing carries it
    // a little past full size before it settles. Closing takes 0.1 s and ends at 0, where the
    // channel hides the tray.
    toggle.anim->state("pop", 0.18f).keys(scale, {{0, 0.5f}, {1, 1, Ease::out_back}});
    toggle.anim->state("push", 0.1f).keys(scale, {{0, 1}, {1, 0}});
    // Every toggle made here is listed with the overlay, so that it can reach them all, for
    // example to close them.
    layer.tacklebox_toggles.push_back(toggle);
    return {toggle, tray};
}

// Gives back the lock, not the button: `tacklebox` shows or hides it to tell whether the loadout
// is open to the player.
Ref<Object> add_loadout_button(Panel row, const std::string& letter, Action<> open) {
    const auto button = row.button({}, letter, std::move(open)).width(56);
    return button.icon(icon::lock, 16).color(theme::brass).at(Anchor::top_right, {3, 3});
}

void build_quick_menu(Stage& stage, tacklebox& box) {
    auto& layer = stage.single<overlay>();
    const Panel menu =
        screen_layer(stage.scene(), ScreenLayer::window).row().at(Anchor::bottom, {0, theme::margin}).hidden();
    // Hidden when built; whether it shows is up to whoever holds this reference.
    layer.tacklebox_menu = menu;
    menu.hud_button(art::rod(), "Rods", BIND(box, toggle_rod));
    menu.hud_button(art::reel(), "Reels", BIND(box, toggle_reel));
    menu.hud_button(art::line(), "Lines", BIND(box, toggle_line));
    menu.hud_button(art::lure(), "Lures", BIND(box, toggle_lure));
    menu.hud_button(art::bait(), "Bait", BIND(box, toggle_bait));
    menu.spacer(theme::padding);

    // Both trays may be open at once, so they open away from each other.
    const Panel loadouts = add_quick_toggle(menu, layer, icon::bookmark, "Loadouts", Anchor::bottom_right).second.row();
    box.lock_loadout_A = add_loadout_button(loadouts, "A", BIND(box, toggle_loadout_1));
    box.lock_loadout_B = add_loadout_button(loadouts, "B", BIND(box, toggle_loadout_2));
    box.lock_loadout_C = add_loadout_button(loadouts, "C", BIND(box, toggle_loadout_3));
    box.lock_loadout_D = add_loadout_button(loadouts, "D", BIND(box, toggle_loadout_4));

    // `trash` names the toggle itself, not a copy, so the bindings below act on the component in
    // the menu.
    const auto [trash, tray] = add_quick_toggle(menu, layer, icon::package_down, "Strip", Anchor::bottom_left);
    tray.button({}, "Put it all in the box", BIND(trash, toggle_center), Tone::danger);
    // The tray's button does not strip the rig by itself: it calls `toggle_center`. The toggle and
    // the tacklebox both listen to the one `toggle_event`, the toggle being added first.
    trash.toggle_event.add(BIND(trash, toggle));
    trash.toggle_event.add(BIND(box, toggle_trash));
    // Stored apart from the list as well, so that this one button can be found without searching
    // for it.
    layer.tacklebox_toggle_trash = trash.object();
}

// ---- The browser

Object& build_tile(Object& parent) {
    Object& object = parent.add_child("tackle tile");
    auto& tile = object.add<tacklebox_menu_tile>();
    const Panel row = list_row(object, 65, theme::abyss);
    tile.rt = object.widget();
    tile.icon = row.icon({}, 52);
    tile.title = row.heading();
    tile.stars = row.icon({}, 34);
    row.tappable(BIND(tile, toggle_tile));
    return object;
}

void build_list(Panel room, tacklebox& box) {
    const Panel card = room.card().width(list_width).padding(theme::gap, theme::gap);
    const Panel header = card.row().height(theme::touch);
    box.header = header;
    // Q and E step through the kinds of gear, while the left and right arrow keys step through the
    // models of one item in the window.
    header.icon_button(icon::chevron_left, BIND(box, toggle_header_left)).keys({Key::q});
    box.header_title = header.heading().centred();
    header.icon_button(icon::chevron_right, BIND(box, toggle_header_right)).keys({Key::e});
    box.sub_menu_content = card.list();
}

// Fills the top two rows of the item window: name and model arrows in the first, stars, warnings
// and the owned amount in the second.
void add_item_heading(Panel window, tacklebox& box) {
    const Panel heading = window.row().height(theme::touch);
    box.gear_brand = heading.icon({}, 42);
    box.gear_title = heading.heading();
    // A row of its own, since a warning can be as wide as the window.
    const Panel marks = window.row(theme::margin).height(22);
    box.gear_stars = marks.stars(18);
    box.incompatible = marks.badge("ROD AND REEL DO NOT MATCH", theme::coral).object();
    show_while(marks.badge("NEEDS A HOOK: SEE LURES"), [&box] {
        // `box.bait` is the row of bait buttons, which `add_bait_buttons` makes later; the
        // condition reads the field when it runs, not here. The test for the row comes first, so
        // the profile and its lure are not touched while other gear is shown. With bait shown, the
        // profile must have a lure to ask.
        return box.bait->shown() &&
               !GameManager::instance->current_fishing_profile->data_lure->holds(fishing_gear_type::hook);
    });
    // How much of a bait is in the box, at the end of the row, which leaves the buttons the width of the window.
    marks.spacer();
    const Panel owned = marks.row(theme::gap);
    show_while(owned, [&box] { return box.bait->shown(); });
    owned.overline("Owned").fit();
    box.inventory = owned.text({}, {Font::bold, theme::least_type, theme::foam}).fit();

    const Panel tiers = heading.row().keep_places();
    box.window_arrow_left = tiers.icon_button(icon::chevron_left, BIND(box, toggle_tier_left)).keys({Key::left});
    tiers.overline("Model").centred().width(60);
    box.window_arrow_right = tiers.icon_button(icon::chevron_right, BIND(box, toggle_tier_right)).keys({Key::right});
    heading.icon_button(icon::chart_bar, BIND(box, toggle_info), Tone::quiet).keys({Key::i});
}

// The description and the figures share one box 104 high. The figures start hidden, so the
// description is what shows first, and they scroll if they need more height.
void add_item_details(Panel window, tacklebox& box) {
    const Panel details = window.box().height(104);
    box.gear_description = details.paragraph().stretch();
    const Panel stats = details.box("stats").hidden();
    box.gear_stats = stats;
    const Panel content = stats.scroll_column(4);
    box.gear_stats_content = content;
    // Three to a row at most, so that each name and figure has room at the least size of type.
    const Panel upper = content.row(theme::padding), lower = content.row(theme::padding);
    box.gear_guage_A = upper.gauge();
    box.gear_guage_B = upper.gauge();
    box.gear_guage_C = upper.gauge();
    box.gear_guage_D = lower.gauge();
    box.gear_guage_E = lower.gauge();
    box.gear_guage_size = content.row().size_gauge().grow();
}

void add_item_buttons(Panel window, tacklebox& box) {
    const Panel buttons = window.row().height(theme::touch);
    // Despite its name, `install` is the whole row; the Install button is `button_buy_install`. In
    // the same way `bait` is the whole row of bait buttons.
    box.install = buttons;
    const auto cash =
        buttons.price_button("Buy", Currency::fish_bucks, "", BIND(box, toggle_buy_cash), Tone::secondary);
    const auto unlock = buttons.button(icon::lock, "Lvl.", BIND(box, toggle_unlock_level));
    const auto gold = buttons.price_button("", Currency::gold, "", BIND(box, toggle_buy_gold), Tone::secondary);
    // Pushes the buttons for installing, taking off and selling to the right, away from those for
    // buying and unlocking.
    buttons.spacer();
    box.button_buy_install = buttons.primary_button({}, "Install", BIND(box, toggle_install));
    box.button_uninstall = buttons.button({}, "Take off", BIND(box, toggle_uninstall), Tone::quiet);
    const auto sell = buttons.price_button("Sell", Currency::fish_bucks, "", BIND(box, toggle_sell), Tone::quiet);
    box.button_buy_cash = cash;
    // Button and text are kept apart: the button is shown or hidden, while the text takes the new
    // price.
    box.cash = cash.its_text();
    box.button_unlock_level = unlock;
    box.unlock = unlock.its_text();
    box.button_buy_gold = gold;
    box.gold = gold.its_text();
    box.button_sell = sell;
    box.sell_amount = sell.its_text();
}

/// Buttons for the two sizes of pack; gives their prices.
std::pair<Ref<Text>, Ref<Text>> add_packs(Panel row, Currency currency, Action<> buy_3, Action<> buy_10) {
    // Inside braces the entries are evaluated from left to right, so the button for 3 is sure to
    // be made first and to stand left of the one for 10. Plain call arguments would not promise
    // that order.
    return {row.price_button("3", currency, "", std::move(buy_3), Tone::secondary).its_text(),
            row.price_button("10", currency, "", std::move(buy_10), Tone::secondary).its_text()};
}

void add_bait_buttons(Panel window, tacklebox& box) {
    const Panel buttons = window.row().height(theme::touch);
    box.bait = buttons;
    buttons.overline("Buy").fit();
    const Panel cash = buttons.row(), gold = buttons.row(), blue_chips = buttons.row();
    box.cash_buttons = cash;
    box.gold_buttons = gold;
    box.blue_chip_buttons = blue_chips;
    // Used for two rows: the cash row offers gold packs beside those for fish bucks, and the gold
    // row offers gold packs alone. The two sets have separate price texts, and both have to be
    // filled in.
    const auto add_gold_packs = [&](Panel row) {
        return add_packs(row, Currency::gold, BIND(box, toggle_buy_bait_gold, 3), BIND(box, toggle_buy_bait_gold, 10));
    };
    // The pair comes back as the price for 3, then for 10, so the fields have to be tied in that
    // order.
    std::tie(box.bait_3_cash, box.bait_10_cash) =
        add_packs(cash, Currency::fish_bucks, BIND(box, toggle_buy_bait_cash, 3), BIND(box, toggle_buy_bait_cash, 10));
    std::tie(box.bait_3_cash_gold, box.bait_10_cash_gold) = add_gold_packs(cash);
    std::tie(box.bait_3_gold, box.bait_10_gold) = add_gold_packs(gold);
    std::tie(box.bait_3_blue_chip, box.bait_10_blue_chip) =
        add_packs(blue_chips, Currency::blue_chip, BIND(box, toggle_buy_bait_blue_chip, 3),
                  BIND(box, toggle_buy_bait_blue_chip, 10));
}

void build_browser(Panel page, tacklebox& box) {
    const Panel panel = page.box("browser");
    box.sub_menu = panel;
    box.ref_TOUCHBOX_SUB = add_orbit_area(panel);

    const Panel room = panel.box().below_top_bar().row(theme::margin).stretch();
    // Added before the list, so the window stands to the left of it and takes the rest of the
    // room, with its card at the bottom and the picture free above.
    const Panel window = room.box().card().padding(theme::padding, theme::margin).at(Anchor::bottom);
    add_item_heading(window, box);
    add_item_details(window, box);
    // Both rows of buttons are always built, one for gear and one for bait. Their two references
    // decide which is seen, and the heading's bait marks follow the visibility of the bait row.
    add_item_buttons(window, box);
    add_bait_buttons(window, box);
    build_list(room, box);
}

}  // namespace

void build_tacklebox(Stage& stage) {
    auto& box = stage.single<tacklebox>();
    const Panel page = screen(box, ScreenLayer::hud);
    build_overview(stage, page, box);
    build_quick_menu(stage, box);
    build_browser(page, box);
    auto& pools = stage.single<ObjectManager>();
    // The pool is given the builder and makes tiles by calling it, so none exist yet when this
    // function returns.
    pools.tacklebox_menu_tile = pools.add_pool(0, build_tile);
}

}  // namespace brinehold
