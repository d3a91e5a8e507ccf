/*
 * Builds the guide as a row with an arrow on either side of a box that holds the slides. Each
 * slide has a picture and a line of dots at its left, and at its right either points of advice or
 * two columns of keys. add_slide makes the frame, appends it to the guide's list and returns the
 * right-hand column, which the other helpers then fill. That list is shared state: its length
 * while building decides which dot is lit, and its order is the order of the pages.
 */
#include "game/ui/help_menu.h"
#include "stage/screens/hud/hud.h"

namespace brinehold {
namespace {

// One line of advice. A bare pointer is enough for the words, because string literals live as long
// as the program.
struct Point {
    Sprite symbol;
    const char* words;
};
// One action with the keys for it. Several keys may share an effect, as W and S do for the
// throttle, and each of them gets its own cap.
struct Shortcut {
    std::vector<const char*> keys;
    const char* effect;
};

// This must equal the number of add_slide calls: seven topics and two pages of keys. If it were
// smaller, the last slides would have no lit dot; if larger, there would be dots that never light.
constexpr int slide_count = 9;

/// Gives the column beside the slide's picture.
Panel add_slide(Panel holder, help_menu& guide, const Sprite& picture, const char* title) {
    // Slides start hidden because they all share one holder. The guide can reach them through its
    // list to show the one it wants.
    const Panel slide = holder.row(24).stretch().padding(24, 20).hidden().fades_in();
    const Panel side = slide.column(theme::padding).width(170).pack(Pack::centre);
    const Panel porthole = side.shape(theme::abyss, 85).size(170, 170);
    porthole.shape(theme::brass, 85)->rim = 5;
    // A symbol that takes no tint is given white, which leaves its own colours as they are.
    porthole.icon(picture, 100).color(art::takes_tint(picture) ? theme::lagoon : Color::white);
    const Panel dots = side.row(6).pack(Pack::centre);
    // The slide is not in the list yet, so the list's size is this slide's own index. For the
    // third slide it is 2, which turns the third dot brass. Pushing the slide before this loop
    // would light the next dot instead.
    for (int place = 0; place < slide_count; ++place)
        dots.shape(place == std::ssize(guide.slides) ? theme::brass : theme::line, 5).size(10, 10);
    guide.slides.push_back(slide);

    const Panel text = slide.column(14).pack(Pack::centre);
    text.text(title, {Font::display, 34, theme::foam, 0.025f});
    return text;
}

void add_points(Panel text, std::initializer_list<Point> points) {
    for (const Point& point : points) {
        // The fullest slides have four points, which take 272 of the holder's 440 and leave the
        // rest for the title, gaps and padding.
        const Panel line = text.row(14).height(68);
        line.icon(point.symbol, 32).color(art::takes_tint(point.symbol) ? theme::brass : Color::white);
        line.paragraph(point.words, {Font::regular, 19, theme::foam}).middle();
    }
}

void add_shortcuts(Panel column, const char* place, std::initializer_list<Shortcut> shortcuts) {
    column.overline(place).color(theme::brass);
    for (const Shortcut& shortcut : shortcuts) {
        const Panel line = column.row(4);
        line.text(shortcut.effect, {Font::regular, 16, theme::foam});
        for (const char* key : shortcut.keys) line.key_cap(key);
    }
}

void add_helm_keys(Panel text) {
    // The longer column has a heading and eight shortcuts, so nine lines must fit in this height.
    // Another shortcut there would need more room.
    const Panel columns = text.row(28).height(300);
    const Panel left = columns.column(7), right = columns.column(7);
    add_shortcuts(left, "Driving (or the arrows)",
                  {{{"W", "S"}, "Throttle"},
                   {{"A", "D"}, "Steer"},
                   {{"Space"}, "Dock"},
                   {{"C"}, "Camera"},
                   {{"L", "N"}, "Lights, anchor"},
                   {{"P"}, "Autopilot"},
                   {{"T"}, "Thrusters"},
                   {{"Z", "X", "V", "B"}, "Bow, stern"}});
    add_shortcuts(right, "Working",
                  {{{"F"}, "Take up the rod"},
                   {{"G"}, "Gear"},
                   {{"E"}, "Haul gear"},
                   {{"Q"}, "Check gear"},
                   {{"H"}, "Hold"},
                   {{"M"}, "Map"},
                   {{"R"}, "Radio"}});
}

void add_other_keys(Panel text) {
    const Panel columns = text.row(28).height(300);
    const Panel left = columns.column(7), right = columns.column(7);
    add_shortcuts(left, "With the rod",
                  {{{"S"}, "Hold, let go: cast"},
                   {{"S"}, "Set the hook"},
                   {{"Space"}, "Reel"},
                   {{"W", "A", "S", "D"}, "Move the rod"},
                   {{"Q", "E"}, "Reel speed"},
                   {{"K", "R"}, "Keep, release"},
                   {{"T"}, "Tacklebox"},
                   {{"I"}, "Your rig"}});
    add_shortcuts(right, "Anywhere",
                  {{{"Esc"}, "Go back"},
                   {{"Enter"}, "Carry on"},
                   {{"Wheel"}, "Zoom or scroll"},
                   {{"Drag"}, "Look round, after View"},
                   {{"O"}, "Screenshot mode, if on"}});
    // The drone's keys go under the shorter list. Two headings with five and two shortcuts make
    // nine lines, the same as the left column.
    add_shortcuts(right, "The drone", {{{"W", "A", "S", "D"}, "Fly"}, {{"Arrows"}, "Climb and turn"}});
}

// The order of the calls sets the order of the pages. In each one add_slide runs first, as an
// argument, and the column it returns is then filled.
void add_slides(Panel holder, help_menu& guide) {
    add_points(add_slide(holder, guide, art::boat(), "Your first boat"),
               {{art::ship_wheel(), "Tap Go fishing to reach your berth at Gullhaven."},
                {icon::cart, "The berth is empty. Tap Buy a boat: the Skipjack, under Fishing, comes with a rod."},
                {icon::wrench, "Under Upgrade and Gear, buy a crab pot or two. Then tap Deploy."}});
    add_points(
        add_slide(holder, guide, art::ship_wheel(), "At the helm"),
        {{icon::speedometer, "Push the throttle lever and steer. Pinch to zoom; tap View, then drag to look round."},
         {icon::gas_station, "Every metre burns fuel and wears the hull. Leave enough to come home on."},
         {icon::radio_handheld, "Stranded? The radio calls a tow or sends out fuel. It also finds contracts."},
         {icon::anchor,
          "To dock, drive into a glowing berth and tap the prompt. A boat left at sea waits on the map."}});
    add_points(add_slide(holder, guide, art::compass_rose(), "Finding fish"),
               {{icon::map, "On the map, pick a species to see its zones. Its card names the gear that takes it."},
                {icon::radar, "Sonar shows what is under the keel. More marks mean that you are near a hotspot."},
                {icon::map_marker, "Set a waypoint on a zone, a float or a harbour, and steer for its beam of light."},
                {icon::backup_restore, "A zone that is fished out recovers in time."}});
    add_points(add_slide(holder, guide, art::trap(), "Pots, lines and nets"),
               {{art::buoy(), "Drop a pot inside a zone and let it soak. It keeps fishing while you are away."},
                {icon::timer_sand, "Come alongside the float to haul it. Hauling too early pays nothing."},
                {art::net(), "Bigger boats carry rigs, to tow nets and dredges or to lay long lines."},
                {icon::scale, "The hold and each quota have a limit. Quotas reset every eight hours."}});
    add_points(add_slide(holder, guide, art::rod(), "Rod fishing"),
               {{art::lure(), "Take up the rod, pull the stick back and let go to cast. Then wait, or reel slowly."},
                {art::hook(), "A lure hooks its own fish. On a baited hook, jerk the rod when it bites."},
                {art::reel(), "Reel while it rests and ease off while it runs, or the line will part."},
                {art::coin(Currency::fish_bucks), "Every fish pays fish bucks, which buy better tackle."}});
    add_points(add_slide(holder, guide, art::pier(), "Back in harbour"),
               {{art::coin(Currency::cash), "Dock to sell the catch. Each marina has its own prices."},
                {icon::wrench, "Refuel and repair under Maintenance before you go out again."},
                {art::experience(), "Sales earn experience. Each level brings a chest and opens up bigger boats."}});
    add_points(add_slide(holder, guide, art::chest(), "Growing a fleet"),
               {{art::boat(), "Build more berths and fill them. Every boat has its own quotas."},
                {art::coin(Currency::gold), "Gold, from chests and achievements, unlocks marinas along the coast."},
                {art::coin(Currency::blue_chip), "Blue chips refuel at sea, reset quotas and restock the fish."}});
    // These two pages take the column directly, as they show key caps in place of points.
    add_helm_keys(add_slide(holder, guide, icon::keyboard, "Keys at the helm"));
    add_other_keys(add_slide(holder, guide, icon::mouse, "More keys, and the mouse"));
}

}  // namespace

void build_help(Stage& stage) {
    auto& guide = stage.single<help_menu>();
    const Panel row = screen(guide, ScreenLayer::menu).row(theme::margin).below_top_bar().keep_places();
    row.pack(Pack::centre);
    // The row is filled in the order of the calls, so the left arrow, the holder and the right
    // arrow must be made in this sequence. The cursor keys do the same as the arrows.
    guide.arrow_left = row.icon_button(icon::chevron_left, BIND(guide, toggle_left)).height(96).keys({Key::left});
    const Panel holder = row.box("slides").size(810, 440).ground(theme::deep, theme::card_radius, theme::line);
    guide.arrow_right =
        row.icon_button(icon::chevron_right, BIND(guide, toggle_right), Tone::primary).height(96).keys({Key::right});
    // The guide's list must still be empty here, or the lit dots would be counted from the wrong
    // start.
    add_slides(holder, guide);
}

}  // namespace brinehold
