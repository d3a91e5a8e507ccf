/*
 * Builds the screen where a catch is sold and the one that shows the results with a receipt. On
 * the sale screen the buttons call into transfer, and small per-frame conditions swap them
 * according to whether any weight is chosen. The results screen is mostly empty labels held by
 * results, with a pool that makes the receipt's entries.
 */
#include <string>

#include "engine/base/format.h"
#include "game/career/exp_bar.h"
#include "game/career/results.h"
#include "game/career/transfer.h"
#include "game/core/object_manager.h"
#include "game/save/save_manager.h"
#include "stage/screens/career/career_screens.h"
#include "stage/screens/career/exp_bar_view.h"

namespace brinehold {
namespace {

constexpr Color paper = Color::hex(0xf8f3e3), ink = Color::hex(0x1d2a33), faint_ink = Color::hex(0x56636b);

// The typewriter is added to the object that carries the text, so each total has its own and both
// refs point at one object.
void add_total(Part<Text> line, Ref<Text>& label, Ref<Typewriter>& typewriter) {
    label = line;
    typewriter = line->object().add<Typewriter>();
}

// The ad and the gold button both end in toggle_continue(true). The plain sale in add_totals
// passes false, so that flag is what separates a sale with the bonus from one without.
void add_bonus_offer(Panel card, transfer& s) {
    const Panel offer = card.tile();
    const Panel line = offer.row().height(26);
    s.ref_TEXT_BONUS_LABEL = line.label("With bonus").color(theme::mist).fit();
    add_total(line.heading().color(theme::kelp).right(), s.ref_TEXT_TOTAL_BONUS, s.ref_TYPEWRITER_BONUS);
    s.ref_SALE_AD = offer.button(icon::play_circle, "Watch an ad", BIND(s, toggle_continue, true));
    s.ref_SALE_GOLD = offer.price_button("Sell with bonus", Currency::gold, std::to_string(transfer::bonus_gold),
                                         BIND(s, toggle_continue, true), Tone::secondary);
}

void add_totals(Panel area, transfer& s) {
    const Panel card = area.card(Anchor::right, {310, 0}, "Your sale");
    const Panel shortcuts = card.row();
    shortcuts.button({}, "Keep all", BIND(s, toggle_set_zero)).grow();
    // The sale opens with nothing chosen, so the main action is first to choose and only then to sell.
    const auto nothing_chosen = [&s] { return s.ref_TEXT_TOTAL_LBS->text == "0"; };
    // Both conditions read the pounds label, whose ref is set only further down. That works
    // because they capture s by reference and first run in an update, after building; calling one
    // here would be too early. The test is for exactly "0", so an empty label or one such as "0
    // lbs" would count as something chosen.
    const auto something_chosen = std::not_fn(nothing_chosen);
    // Makes the same button in two tones, because the tone is given when a button is made.
    // Opposite conditions then show one or the other, both on the same key.
    const auto sell_all = [&](Tone tone) {
        return shortcuts.button({}, "Sell all", BIND(s, toggle_set_max), tone).grow().keys({Key::a});
    };
    show_while(sell_all(Tone::primary), nothing_chosen);
    show_while(sell_all(Tone::secondary), something_chosen);
    add_total(card.stat(icon::weight, "Pounds"), s.ref_TEXT_TOTAL_LBS, s.ref_TYPEWRITER_LBS);
    // Read from the save at each update, so gold spent or earned while the screen is open shows at
    // once.
    live(card.stat(art::coin(Currency::gold), "Your gold"), [] { return format_grouped(SaveManager::instance->gold); });
    const Panel money = card.row().height(40);
    money.heading("Total").fit();
    add_total(money.text({}, {Font::bold, 30, theme::brass}).right(), s.ref_TEXT_TOTAL_CASH, s.ref_TYPEWRITER_CASH);

    // One action serves both buttons below. With nothing chosen it simply moves on, so the label
    // says so instead of "Sell".
    const auto go_on = BIND(s, toggle_continue, false);
    show_while(card.button({}, "Continue without selling", go_on).keys({Key::enter}), nothing_chosen);
    show_while(card.primary_button(icon::check, "Sell", go_on).keys({Key::enter}), something_chosen);
    add_bonus_offer(card, s);
}

// The goods column grows while the cash keeps a fixed width of 120, aligned right, so amounts line
// up from entry to entry.
Object& build_receipt_entry(Object& parent) {
    Object& object = parent.add_child("receipt entry");
    const Panel row = list_row(object, 52, Color::clear).padding(0, 0);
    auto& entry = object.add<receipt_entry>();
    entry.rt = object.widget();
    const Panel goods = row.column(0).pack(Pack::centre).grow();
    entry.label = goods.label().color(ink);
    entry.lbs = goods.caption().color(faint_ink);
    entry.cash = row.text({}, theme::button).color(ink).right().width(120);
    return object;
}

void add_receipt(Panel area, results& s) {
    const Panel slip = area.column(6).padding(22, theme::padding).size(380, 500).at(Anchor::right).ground(paper, 4);
    s.marina = slip.title().color(ink).centred();
    const Panel heading = slip.row();
    s.number = heading.overline("Sales receipt").color(faint_ink);
    s.date = heading.overline().color(faint_ink).right();
    slip.divider().color(faint_ink);
    s.content_receipt = slip.list();

    // The bonus and crew rows are kept as whole rows besides their texts, so that a row which does
    // not apply can be hidden with its label. The crew label is kept too, as its words are filled
    // in later.
    const Panel bonus = slip.row();
    s.bonus = bonus;
    bonus.label("Sale bonus").color(faint_ink);
    s.bonus_total = bonus.label().color(faint_ink).right();
    const Panel crew = slip.row();
    s.crew_cut = crew;
    s.crew_cut_label = crew.label().color(faint_ink);
    s.crew_cut_total = crew.label().color(faint_ink).right();
    slip.divider().color(faint_ink);
    const Panel foot = slip.row();
    foot.number("TOTAL").color(ink).fit();
    s.receipt_total = foot.number().color(ink).right();
    slip.primary_button(icon::check, "Continue", BIND(s, toggle_continue)).keys({Key::enter, Key::space});
}

}  // namespace

void build_sale_screen(Stage& stage) {
    auto& s = stage.single<transfer>();
    const Panel area = screen(s, ScreenLayer::hud).box().stretch(theme::margin);
    add_totals(area, s);

    // The right inset is the 310 of the totals card plus one margin, so a change to that card's
    // width must be made here as well.
    const Panel hold = area.card().stretch(0, 0, 310 + theme::margin, 0);
    const Panel header = hold.row(10).height(52);
    s.icon = header.icon({}, 52);
    const Panel names = header.column(0).pack(Pack::centre).grow();
    names.overline("Fish market").color(theme::brass);
    s.title = names.title();
    s.flag_state = header.picture().size(44, 33);
    s.flag_nation = header.picture().size(44, 33);
    s.content = hold.list();
}

void build_results_screen(Stage& stage) {
    auto& s = stage.single<results>();
    const Panel area = screen(s, ScreenLayer::hud).box().stretch(20);
    add_receipt(area, s);

    const Panel takings = area.glass().padding(theme::padding, 14).width(330).at(Anchor::bottom_left);
    takings.overline("Paid").color(theme::brass);
    s.total = takings.hero();
    s.contract_progress = takings.paragraph({}, {Font::medium, theme::least_type, theme::kelp}).fit();
    exp_bar& bar = add_exp_bar(stage, takings.box().height(40).rect(), false);
    // The experience total is not part of what add_exp_bar receives. It is placed in the corner of
    // the takings panel and handed to the bar by hand.
    bar.exp_total =
        takings.text({}, theme::button).color(theme::lagoon).right().width(140).at(Anchor::top_right, {16, 10});

    auto& pools = stage.single<ObjectManager>();
    pools.receipt_entry = pools.add_pool(0, build_receipt_entry);
}

}  // namespace brinehold
