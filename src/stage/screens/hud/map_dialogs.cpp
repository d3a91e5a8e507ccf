/*
 * Builds the message strip's windows for ports, landmarks, fish stocks, soaks and species. Each
 * builder has `StripWindows` make and enter a window, then stores in `info_stripe` fields the
 * parts whose content changes from one opening to the next. Those parts are left empty here, while
 * fixed words are written in at once. The buttons are bound to methods of the strip, which
 * therefore decides what an answer does.
 */
#include "game/ui/guage_fish_size.h"
#include "stage/screens/hud/strip_windows.h"

namespace brinehold {
namespace {

void add_port_heading(Panel card, info_stripe& strip) {
    // The row is exactly as high as the logo, and the names take the room between it and the two
    // flags.
    const Panel heading = card.row(theme::padding).height(96);
    strip.port_logo = heading.picture().size(96, 96);
    const Panel names = heading.column(2).pack(Pack::centre);
    strip.port_name = names.text({}, {Font::display, 32, theme::brass, 0.025f});
    const Panel place = names.row();
    strip.port_icon = place.icon({}, 22).color(theme::lagoon);
    strip.port_city = place.label().color(theme::mist);
    strip.port_flag_country = heading.picture().size(52, 39);
    strip.port_flag_state = heading.picture().size(52, 39);
}

void build_port(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    const Panel card = windows.dialog(strip.port, 640, {});
    // The dialog was made with an empty title, and `its_text` gives the strip that title's label
    // to fill for each port.
    strip.port_header = card.its_text();
    add_port_heading(card, strip);
    strip.port_description = card.paragraph().fit();

    const Panel berths = card.row().height(44).padding(theme::margin, 0).ground(theme::hull);
    // The whole row is the optional part, caption and ground included, so no empty bar is left
    // when a port is shown without its berths.
    strip.port_hud = windows.optional(berths);
    berths.overline("Berths");
    // `port_circles` gives pointers to the strip's own image fields, so assigning through them
    // stores each new icon there. The list also settles how many berths the row has and their
    // order from left to right.
    for (Ref<Image>* circle : strip.port_circles()) *circle = berths.icon({}, 28);

    const Panel foot = card.row();
    const Panel prices = foot.row(36).grow().pack(Pack::centre).ground(theme::hull);
    strip.port_prices = prices;
    const auto cash = prices.text({}, theme::button).fit();
    // The "or" hangs on the cash label and not on the row, so it follows that label as it fits its
    // figure. Its width and offset match the 36 given to the row of prices; change them together.
    cash.caption("or").centred().width(36).at(Anchor::right, {-36, 0});
    strip.port_price_cash = cash;
    strip.port_price_gold = prices.amount(Currency::gold);
    strip.port_button_unlock = foot.primary_button(icon::lock_open, "Unlock", BIND(strip, toggle_port_unlock)).grow();
    strip.port_button_info = foot.button(icon::information_outline, "Details", BIND(strip, toggle_port_info)).grow();
    strip.port_button_go_here = foot.primary_button(icon::anchor, "Go here", BIND(strip, toggle_port_go_here)).grow();
}

// There is nothing to decide at a landmark, so it is a `message` with a tap prompt in place of
// buttons.
void build_landmark(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    const Panel card = windows.message(strip.landmark, 540);
    strip.landmark_icon = card.icon({}, 80).color(theme::brass);
    strip.landmark_title = card.title().centred();
    strip.landmark_description = card.paragraph().centred().fit();
    add_tap_prompt(card);
}

void build_stock_offers(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    const Panel restock = windows
                              .question(strip.fish_population, "Restock the sea", icon::fish,
                                        "Restore the stock of every species, in every zone along the coast?")
                              .answers;
    restock.button({}, "Not now", BIND(strip, toggle_fish_population_no)).grow();
    // This price is a constant and is written on the button once, whereas the surge below leaves
    // its price empty and keeps the label for the strip to fill.
    restock
        .price_button("Restock", Currency::blue_chip, std::to_string(info_stripe::restock_blue_chips),
                      BIND(strip, toggle_fish_population_yes))
        .grow();

    // Title and symbol are empty because they change with the species. With no symbol `question`
    // leaves the tint white, so a picture set later keeps its own colours.
    const auto surge = windows.question(strip.fish_surge, {}, {}, "Fill its zones to three times their usual stock?");
    // `question` has already set `strip.fish_surge`, so the window can be reached through the
    // field to find its title.
    strip.fish_surge_header = Panel(*strip.fish_surge->widget()).its_text();
    strip.fish_surge_icon = surge.picture.width(140);
    windows.decline(surge.answers, "Not now");
    strip.fish_surge_value =
        surge.answers.price_button("Surge", Currency::blue_chip, {}, BIND(strip, toggle_fish_surge_yes))
            .grow()
            .its_text();
}

void build_soak_questions(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    const Panel soak = windows
                           .question(strip.super_soak, "Super soak", icon::clock_fast,
                                     "Pay for the soak a second time, and haul three times the catch?")
                           .answers;
    // Turning this offer down is still a choice of soak, so the button calls a method of its own
    // where `decline` would only close the strip.
    soak.button({}, "Normal soak", BIND(strip, toggle_super_soak_no)).grow();
    strip.super_soak_cost =
        soak.price_button("Super soak", Currency::blue_chip, {}, BIND(strip, toggle_super_soak_yes)).grow().its_text();

    const Panel cancel = windows
                             .question(strip.cancel_soak, "Leave the auto soak?", art::trap(),
                                       "The gear that you have placed comes back aboard.")
                             .answers;
    windows.decline(cancel, "Stay");
    // A step back asks first, and a second step back, while it asks, leaves.
    for (Control* control : strip.cancel_soak->find_all<Control>(true)) std::erase(control->keys, Key::back);
    // This button has to be made after the loop, which would otherwise take the back key from it
    // as well. The close button and "Stay" exist by then and lose theirs.
    cancel.primary_button({}, "Leave", BIND(strip, toggle_cancel_soak_yes)).grow().keys({Key::back});
}

void build_species_card(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    const Panel card = windows.dialog(strip.fish_info, 700, {});
    strip.fish_title = card.its_text();
    // The fixed height keeps the card the same size whether the story or the facts are shown.
    const Panel body = card.row(theme::padding).height(290);

    const Panel portrait = body.tile().width(240).pack(Pack::centre);
    strip.fish_icon = portrait.picture().height(150);
    strip.fish_star_icon = portrait.stars(24);

    const Panel story = body.column(theme::margin);
    // Story and facts are two faces of one card, and the strip holds both columns. "Details" and
    // "Done" call the same `toggle_fish_info`, so it is the strip that has to know which face is
    // up.
    strip.fish_info_description = story;
    strip.fish_description = story.paragraph();
    story.overline("Caught with").color(theme::brass);
    strip.fish_gear = story.paragraph().height(48);
    story.primary_button(icon::chevron_right, "Details", BIND(strip, toggle_fish_info));

    const Panel facts = body.column();
    strip.fish_info_details = facts;
    strip.fish_price = facts.stat(icon::tag, "Price");
    strip.fish_depth = facts.stat(art::waves(), "Depth");
    strip.fish_bait = facts.stat(icon::silverware_variant, "Bait");
    strip.fish_abundance = facts.stat(icon::fish, "Abundance");
    strip.fish_migration = facts.stat(icon::swap_horizontal, "Moves every");
    strip.fish_size = facts.size_gauge("Size");
    // The spacer takes the height left over and pushes "Done" to the foot of the column.
    facts.spacer();
    facts.primary_button(icon::check, "Done", BIND(strip, toggle_fish_info));
}

}  // namespace

// The order of these calls is the order in which the windows are added to `strip.windows`.
void build_map_dialogs(const StripWindows& windows) {
    build_port(windows);
    build_landmark(windows);
    build_stock_offers(windows);
    build_soak_questions(windows);
    build_species_card(windows);
}

}  // namespace brinehold
