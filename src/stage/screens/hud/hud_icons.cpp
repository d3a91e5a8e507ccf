/*
 * Fills the icon fields of a `ui_hud` with sprites, some drawn here from SVG path text and others
 * taken from the shared `art` and `icon` sets. Whatever is drawn here ends in `strokes`: `on_disc`
 * and `shield` hand it a filled shape to lay beneath the line, and `trend` computes its path from
 * a number.
 */
#include <fmt/format.h>

#include "game/ui/ui_hud.h"
#include "stage/screens/hud/hud.h"

namespace brinehold {
namespace {

// `beneath` is finished SVG markup, not a path. It comes first in the text because SVG paints in
// document order, so the stroke lands on top of it.
Sprite strokes(const std::string& path, const char* color, const std::string& beneath = {}) {
    return art::drawing(fmt::format(R"({}<path d="{}" fill="none" stroke="{}" stroke-width="5" )"
                                    R"(stroke-linecap="round" stroke-linejoin="round"/>)",
                                    beneath, path, color));
}

// The disc reaches from 2 to 46 on both axes, and the 5-wide stroke adds 2.5 on each side of a
// path, so a path needs to keep a little inside that circle.
Sprite on_disc(const char* ground, const std::string& path, const char* ink = "#06141f") {
    return strokes(path, ink, fmt::format(R"(<circle cx="24" cy="24" r="22" fill="{}"/>)", ground));
}

/// So many chevrons, green and upwards for a rise, red and downwards for a fall.
Sprite trend(int steps) {
    // SVG's y grows downwards, so a positive `rise` draws the tip above its ends. Two steps up
    // start at y 24 and 35 with tips at 14 and 25; the last term moves the stack back by half its
    // spread to keep it about the middle.
    const int count = std::abs(steps), rise = steps > 0 ? 10 : -10;
    std::string path;
    for (int step = 0; step < count; ++step)
        path += fmt::format("M11 {}l13 {}l13 {}", 24 + rise / 2 + 11 * step - 11 * (count - 1) / 2, -rise, rise);
    return strokes(path, steps > 0 ? "#6fdc96" : "#ff9180");
}

/// A tackle maker's mark.
Sprite shield(const char* ground, const std::string& path) {
    // The shield fills x 4 to 44 and y 2 to 46 and narrows to a point at the foot, so a wide mark
    // has to sit high.
    return strokes(path, "#f6f3e9",
                   fmt::format(R"(<path d="M24 2l20 6v17q0 14-20 21Q4 39 4 25V8z" fill="{}"/>)", ground));
}

}  // namespace

void fill_hud_icons(ui_hud& hud) {
    hud.icon_stars_1 = art::stars(1);
    hud.icon_stars_2 = art::stars(2);
    hud.icon_stars_3 = art::stars(3);
    hud.icon_stars_4 = art::stars(4);
    hud.icon_stars_5 = art::stars(5);

    // The default ink is nearly black and would be lost on this dark blue, hence the pale one.
    hud.icon_boat_point_locked = on_disc("#24557a", "M17 24h14v9H17zM19 23v-4a5 5 0 0 1 10 0v4M20 28h8", "#b2cbd9");
    // The ring is written as two half arcs because an SVG arc that ends where it starts draws
    // nothing.
    hud.icon_boat_point_empty = strokes("M5 24a19 19 0 1 0 38 0a19 19 0 1 0-38 0", "#4fd1d9");
    hud.icon_boat_point_docked = on_disc("#6fdc96", "M13 27h22l-4 6H17zM23 26V13l7 8h-7");
    hud.icon_boat_point_auto_soak = on_disc("#4fd1d9", "M24 12v13l8 5");
    hud.icon_boat_point_auto_soak_finished = on_disc("#f7bf4f", "M14 25l7 7l13-15");

    // `trend(0)` would give an empty path, so the level market has a line of its own.
    hud.icon_market_average = strokes("M12 24h24", "#b2cbd9");
    hud.icon_arrow_up_1 = trend(1);
    hud.icon_arrow_up_2 = trend(2);
    hud.icon_arrow_up_3 = trend(3);
    hud.icon_arrow_down_1 = trend(-1);
    hud.icon_arrow_down_2 = trend(-2);
    hud.icon_arrow_down_3 = trend(-3);

    hud.icon_baitmaster = shield("#2f7d4f", "M29 12v16a6 6 0 0 1-12 0v-4");
    hud.icon_superjig = shield("#c26a12", "M27 11l-9 13h12l-8 12");
    hud.icon_seaking = shield("#2a66d0", "M14 30l-1-13l6 6l5-9l5 9l6-6l-1 13z");
    hud.icon_redline = shield("#b8433a", "M11 24h7l4-9l5 17l3-8h7");
    hud.icon_excelsior = shield("#6b45b8", "M15 22l9-9l9 9M15 33l9-9l9 9");

    hud.icon_cash = art::coin(Currency::cash);
    hud.icon_gold = art::coin(Currency::gold);
    hud.icon_tablet = art::coin(Currency::blue_chip);
    hud.icon_chest = art::chest();
    hud.icon_keys = icon::key;
    hud.icon_repair = icon::wrench;
    hud.icon_info = icon::information;
    hud.icon_crate = icon::package_variant_closed;
    hud.icon_check = icon::check;
    hud.icon_flag = icon::flag_variant;
    hud.icon_anchor = icon::anchor;
    hud.icon_locked = icon::lock;
    hud.icon_plus = icon::plus;
    hud.icon_waypoint = icon::map_marker;
    hud.icon_auto_pilot = icon::navigation;
    hud.icon_freezer_trawler = icon::ferry;
    hud.icon_trap = art::trap();
    hud.icon_longline = art::longline();
    hud.icon_rig = art::net();
    hud.icon_pier = art::pier();
    hud.icon_lighthouse = art::lighthouse();
    hud.icon_oil_derrick = art::derrick();
    // Both fields show the same drawing, so a change to `art::rod` alters the two together.
    hud.icon_fishing = art::rod();
    hud.icon_rod = art::rod();
    hud.icon_bait = art::bait();
    hud.icon_lure = art::lure();
    hud.icon_line = art::line();
}

}  // namespace brinehold
