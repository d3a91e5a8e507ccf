/*
 * Builds the dialogs about boats: selling one, paying for a new look, the radio, calling for help,
 * changing boats, dumping the catch and buying the drone. StripWindows makes each window for a
 * field of its info_stripe, and the buttons call back into that same strip. Texts, prices and a
 * picture that the strip must reach after building are stored in its fields, some of them still
 * empty at this point.
 */
#include "game/boat/customize.h"
#include "game/boat/dock.h"
#include "game/ui/ui_hud.h"
#include "stage/screens/hud/strip_windows.h"

namespace brinehold {
namespace {

void build_berth_questions(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    const auto sell = windows.question(strip.sell, "Sell boat", art::boat(), "Sell your boat?");
    strip.sell_dialog = sell.words;
    sell.answers.button({}, "Keep her", BIND(strip, toggle_sell_no)).grow();
    sell.answers.button(icon::tag, "Sell", BIND(strip, toggle_sell_yes), Tone::danger).grow();

    const auto mod = windows.question(strip.mod, "Keep the new look?", icon::format_paint,
                                      "Some of these changes cost gold. Pay for them now, or put the old look back.");
    mod.answers.button(icon::undo, "Discard", BIND(strip, toggle_mods_no)).grow();
    // The price is given as a function, so total_gold is read when the function runs and not while
    // the window is built. It goes through ui_hud to the dock and its customizer, so those must be
    // set by then.
    live(mod.answers.price_button("Pay", Currency::gold, {}, BIND(strip, toggle_mods_yes)).grow().its_text(),
         [] { return std::to_string(ui_hud::instance->dock->customize->total_gold); });
}

// What add_service hands back: the row, to which the caller adds a button, and the note, for a
// caller that needs to reach the words again.
struct Service {
    Panel row;
    Ref<Text> note;
};

/// A line that describes a service, with room at its right for the button.
Service add_service(Panel card, const Sprite& symbol, std::string name, std::string note) {
    const Panel row = card.row(14).height(72).padding(theme::margin, 0).ground(theme::hull);
    row.icon(symbol, 36).color(theme::lagoon);
    const Panel words = row.column(0).pack(Pack::centre);
    words.heading(std::move(name));
    return {row, words.caption(std::move(note))};
}

void build_radio(const StripWindows& windows) {
    // One width for all four buttons lines them up down the right of the card.
    constexpr float button_width = 130;
    info_stripe& strip = windows.strip;
    const Panel card = windows.dialog(strip.radio_menu, 600, "Radio").gap(theme::gap);

    const Service contracts = add_service(card, icon::clipboard_text, "Find a contract", "You can hold three at once.");
    strip.radio_menu_contracts_slots = contracts.note;
    contracts.row.primary_button({}, "Ask", BIND(strip, toggle_find_contract)).width(button_width);
    add_service(card, icon::ferry, "Tow or refuel", "For when you cannot get home.")
        .row.button({}, "Call", BIND(strip, toggle_tow))
        .width(button_width);
    // The price button is made with an empty amount. Its text goes to the strip, which can then
    // fill in the price without knowing the button.
    strip.radio_menu_timemachine_blue_chip_value =
        add_service(card, icon::clock_fast, "Time machine", "Triples the catch of this boat's traps.")
            .row.price_button({}, Currency::blue_chip, {}, BIND(strip, toggle_time_machine), Tone::secondary)
            .width(button_width)
            .its_text();
    add_service(card, icon::content_save, "Report position", "Saves the boat where she lies.")
        .row.button({}, "Save", BIND(strip, toggle_save))
        .width(button_width);
}

void build_tow(const StripWindows& windows) {
    constexpr float button_width = 170;
    info_stripe& strip = windows.strip;
    const Panel card = windows.dialog(strip.tow, 620, "Call for help").gap(theme::gap);

    const auto tow = add_service(card, icon::ferry, "Tow to a marina", "The catch in the hold is lost.")
                         .row.button({}, "Tow", BIND(strip, toggle_tow_yes), Tone::danger)
                         .width(button_width);
    // The button already carries the word Tow. This adds a second, empty text inside it for the
    // cash price.
    strip.tow_cash_value = tow.text({}, theme::button).fit();
    strip.tow_blue_chip_value =
        add_service(card, icon::gas_station, "Refuel at sea", "A full tank, and you keep the catch.")
            .row.price_button("Refuel", Currency::blue_chip, {}, BIND(strip, toggle_refuel))
            .width(button_width)
            .its_text();
    card.button({}, "Never mind", BIND(strip, toggle_tow_no), Tone::quiet);
}

void build_helm_questions(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    const auto other = windows.question(strip.switch_boat, "Change boats", art::boat());
    // No words are passed for this question, so the strip keeps the text in order to supply them.
    strip.switch_boat_text = other.words;
    // The refusing button comes from windows.decline, so no handler of the strip is bound here,
    // unlike the "no" answers for selling and towing.
    windows.decline(other.answers, "Stay aboard");
    other.answers.primary_button(icon::swap_horizontal, "Switch", BIND(strip, toggle_switch_boat)).grow();

    const auto dump = windows.question(strip.fish_dump, "Dump catch", icon::fish);
    // Both the picture and the words are kept, as the fish icon is just what the window starts
    // with.
    strip.fish_dump_icon = dump.picture;
    strip.fish_dump_dialog = dump.words;
    windows.decline(dump.answers, "Keep it");
    dump.answers.button(art::waves(), "Dump", BIND(strip, toggle_dump_fish), Tone::danger).grow();

    // The price is taken from info_stripe, so the offer holds no number of its own that could
    // drift from it.
    windows.offer(strip.drone_purchase, "Camera drone", icon::quadcopter,
                  "Scout from the air and pick up chests. One drone serves every boat that you own.",
                  info_stripe::drone_gold, BIND(strip, toggle_buy_drone));
}

}  // namespace

void build_boat_dialogs(const StripWindows& windows) {
    build_berth_questions(windows);
    build_radio(windows);
    build_tow(windows);
    build_helm_questions(windows);
}

}  // namespace brinehold
