/*
 * Builds the dialogs in which tackle is bought, rigged, installed and looked over, and keeps their
 * labels, stars, gauges and list in the info_stripe that `windows.strip` refers to. The labels and
 * gauges start out empty, and nothing here gives them values. Offers and buttons call back into
 * the same info_stripe through BIND, so it must outlive them. The four builders share nothing but
 * that strip and can run in any order.
 */
#include "game/ui/guage.h"
#include "game/ui/guage_fish_size.h"
#include "stage/screens/hud/strip_windows.h"

namespace brinehold {
namespace {

void build_offers(const StripWindows& windows) {
    // `windows` is const, but its `strip` is a reference, so the builders can still write the
    // strip's fields through it.
    info_stripe& strip = windows.strip;
    windows.offer(strip.fishing_spot, "Another rod holder", art::rod(),
                  "Fit a holder here, to keep one more rod rigged and trolling.", info_stripe::fishing_spot_gold,
                  BIND(strip, toggle_buy_fishing_spot));
    windows.offer(strip.purchase_downrigger, "Downrigger", art::line(),
                  "Fit a downrigger to this spot, to troll its lure down where the deep fish are.",
                  info_stripe::downrigger_gold, BIND(strip, toggle_buy_downrigger));
    windows.offer(strip.fishing_loadout_purchase, "Loadout slot", icon::briefcase,
                  "Keep a whole rig in this slot, and put it on any rod with one tap.", info_stripe::loadout_gold,
                  BIND(strip, toggle_buy_fishing_loadout));
}

void build_loadout(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    const Panel card = windows.dialog(strip.fishing_loadout_menu, 560, "Loadout").gap(theme::gap);
    card.overline("Spares in the tacklebox").right();
    // Makes one line of the list and hands its two labels back through the reference arguments, so
    // a new kind of part takes one more call and two more fields in the strip. The quantity has a
    // fixed width of 48 and is set to the right, so the numbers line up from row to row.
    const auto add_part = [&](const Sprite& symbol, Ref<Text>& title, Ref<Text>& quantity) {
        const Panel row = card.row(theme::margin).height(44).padding(theme::margin, 0).ground(theme::hull);
        row.icon(symbol, 28).color(theme::lagoon);
        title = row.label();
        quantity = row.text({}, theme::button).right().width(48);
    };
    add_part(art::reel(), strip.reel_title, strip.reel_quantity);
    add_part(art::rod(), strip.rod_title, strip.rod_quantity);
    add_part(art::lure(), strip.lure_title, strip.lure_quantity);
    add_part(art::line(), strip.line_title, strip.line_quantity);
    const Panel answers = card.row();
    answers.button(icon::content_save, "Save my rig here", BIND(strip, toggle_fishing_loadout_save)).grow();
    // Both answers grow, so they share the width of the row. This one has the primary tone, which
    // marks it as the main action.
    answers.primary_button(icon::wrench, "Rig it", BIND(strip, toggle_fishing_loadout_load)).grow();
}

void build_install(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    const Panel card = windows.dialog(strip.gear_inventory, 520, "Choose a part");
    // The box is the list itself, kept so that rows can be put into it later. Its height is fixed,
    // so the Install button stays in place however many parts there are.
    strip.gear_inventory_content = card.box().height(220).list();
    card.primary_button(icon::wrench, "Install", BIND(strip, toggle_install_fishing_gear));
}

/// Gives the tile, for the gauge that only this kind of part has.
Panel add_part_info(Panel parts, const Sprite& symbol, const info_stripe::PartInfo& info) {
    const Panel tile = parts.tile().grow().gap(theme::gap);
    const Panel heading = tile.row();
    heading.icon(symbol, 28).color(theme::lagoon);
    heading.spacer();
    info.stars = heading.stars(16);
    // The fixed height keeps the gauges below it level with those of the neighbouring tiles,
    // whether the title is short or long.
    info.title = tile.paragraph({}, {Font::bold, theme::least_type, theme::foam}).height(40);
    info.health = tile.gauge({}, theme::kelp);
    info.max_tension = tile.gauge();
    return tile;
}

void build_gear_info(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    const Panel card = windows.dialog(strip.fishing_gear_info, 900, "Your rig");
    const Panel parts = card.row();
    // The tiles stand in the order of these calls. The reel and the lure have just the shared
    // stars, title and two gauges. The rod and the line each add a third gauge to the tile that
    // add_part_info returns, which therefore comes below the shared ones.
    add_part_info(parts, art::reel(), strip.fgi_reel());
    strip.fgi_guage_action = add_part_info(parts, art::rod(), strip.fgi_rod()).gauge();
    strip.fgi_guage_line_length = add_part_info(parts, art::line(), strip.fgi_line()).gauge();
    add_part_info(parts, art::lure(), strip.fgi_lure());

    const Panel odds = card.row().height(130);
    const Panel quarry = odds.tile().gap(theme::margin).pack(Pack::centre);
    strip.fgi_guage_fish_size = quarry.size_gauge();
    strip.fgi_star_limitation = quarry.paragraph({}, {Font::regular, theme::least_type, theme::foam}).height(60);
    const Panel chances = odds.tile().pack(Pack::centre);
    strip.fgi_guage_bigboy_chance = chances.gauge({}, theme::brass);
    strip.fgi_guage_trophy_chance = chances.gauge({}, theme::brass);
    strip.fgi_guage_legendary_chance = chances.gauge({}, theme::brass);
}

}  // namespace

void build_tackle_dialogs(const StripWindows& windows) {
    build_offers(windows);
    build_loadout(windows);
    build_install(windows);
    build_gear_info(windows);
}

}  // namespace brinehold
