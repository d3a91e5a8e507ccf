/*
 * Builds the career page as sibling panels: the main one with both experience tracks, the rewards
 * and the doors, and hidden ones for contracts and achievements. Every widget that changes later
 * is stored in the `career` object, whose handlers the buttons call, so this code lays things out
 * and leaves the contents to others. Achievement rows are not made with the page but come from a
 * pool that is given their builder.
 */
#include <string>

#include "game/career/achievement_tile.h"
#include "game/career/career.h"
#include "game/career/career_manager.h"
#include "game/career/contract_tile.h"
#include "game/career/exp_bar.h"
#include "game/core/object_manager.h"
#include "stage/screens/career/career_screens.h"
#include "stage/screens/career/exp_bar_view.h"

namespace brinehold {
namespace {

void add_tracks(Stage& stage, Panel page, career& s) {
    const Panel cards = page.row(theme::margin).grow(1.15f);
    // One card is made for each track. The two widgets to be kept leave by different ways: the
    // balance text through the `balance` reference, the bar as the result.
    const auto add_track = [&](const char* name, Currency currency, Ref<Text>& balance, Action<> rank_up) -> exp_bar& {
        const Panel card = cards.card().pack(Pack::centre).grow();
        const Panel header = card.row();
        header.title(name);
        balance = header.amount(currency);
        // The currency also picks the track: fish bucks give the sport fishing bar, anything else
        // the commercial one.
        exp_bar& bar = add_exp_bar(stage, card.box().height(40).rect(), currency == Currency::fish_bucks);
        // Ranking up costs gold on both cards, whatever currency the card's balance is in.
        card.price_button("Rank up", Currency::gold, std::to_string(career::rank_up_gold), std::move(rank_up),
                          Tone::secondary);
        return bar;
    };
    s.exp_commericial = add_track("Commercial", Currency::cash, s.cash_commericial, BIND(s, toggle_rank_up_commercial));
    s.exp_sport = add_track("Sport fishing", Currency::fish_bucks, s.cash_sport, BIND(s, toggle_rank_up_sport));
}

/// Three steps on a line, and the chest that they lead to.
void add_stretch(Panel track, career& s, Ref<Image>& marker, Ref<Image>& outline, Ref<Image>& line) {
    const Panel steps = track.box().height(48).grow();
    line = steps.shape(Color::white, 1).height(2).at(Anchor::centre);
    const Panel circles = steps.row(0).stretch();
    // The circles of all stretches go into one list, so the order of the calls to `add_stretch`
    // fixes their indices. With three steps to a chest, A holds 0 to 2, B 3 to 5 and C 6 to 8.
    for (int i = 0; i < CareerManager::steps_per_chest; ++i)
        s.circles.push_back(circles.box().shape(theme::deep).size(30, 30).icon({}, 26));

    const auto ring = track.shape(Color::white, 24).size(48, 48);
    // The ring is kept as the outline and the icon inside it as the marker, so the two can be
    // changed separately.
    ring->rim = 2;
    outline = ring;
    marker = ring.icon({}, 28);
}

void add_reward_track(Panel page, career& s) {
    const Panel card = page.card().pack(Pack::centre).grow();
    const Panel header = card.row(10);
    header.title("Rewards").fit();
    // Nine is three stretches of three steps. The number is written out, as is "every third step"
    // in the caption below, so both need changing by hand along with `steps_per_chest`.
    s.contracts_completed = header.badge("0/9");
    header.spacer();
    header.overline("Resets in").fit();
    s.reset_date = header.heading().fit();

    const Panel track = card.row(0);
    add_stretch(track, s, s.reward_A, s.reward_A_outline, s.reward_A_line);
    add_stretch(track, s, s.reward_B, s.reward_B_outline, s.reward_B_line);
    add_stretch(track, s, s.reward_C, s.reward_C_outline, s.reward_C_line);
    card.caption("Each contract and achievement is a step, and every third step is a chest.");
}

void add_main_panel(Stage& stage, Panel page, career& s) {
    const Panel main = page.column(theme::margin).grow();
    // Kept so that the whole main view can be switched as one, since the contracts and
    // achievements cards are its siblings and not its children.
    s.main = main;
    add_tracks(stage, main, s);
    add_reward_track(main, s);
    const Panel doors = main.row(theme::margin);
    doors.button(icon::file_document, "Contracts", BIND(s, toggle_contracts)).height(64).grow();
    doors.button(icon::trophy, "Achievements", BIND(s, toggle_achievements)).height(64).grow();
    doors.button(icon::fish, "Aquarium", BIND(s, toggle_aquarium)).height(64).grow();
}

contract_tile& add_contract_tile(Panel row) {
    const Panel slot = row.box("contract").grow();
    auto& tile = slot.add<contract_tile>();

    // The free-slot notice and the job below are both stretched over the same slot. Neither is
    // hidden here; the tile holds a reference to each.
    const Panel empty = slot.column().stretch().padding(theme::padding, 0).pack(Pack::centre);
    empty.ground(theme::abyss.with_alpha(0.5f), theme::control_radius, theme::line);
    empty.icon(icon::radio_handheld, 56).color(theme::line);
    empty.heading("Free slot").color(theme::mist).centred();
    empty.paragraph("Ask for work on your boat's radio.", theme::caption).centred().height(40);
    tile.empty = empty;

    const Panel job = slot.tile().stretch().gap(theme::gap).pack(Pack::centre);
    tile.content = job;
    // The picture, pay and experience start out blank and are reached through the tile, so a slot
    // can take on another contract without being rebuilt.
    tile.icon = job.icon({}, 96);
    tile.cash = job.title().color(theme::brass).centred();
    tile.exp = job.heading().color(theme::lagoon).centred();
    job.button(icon::clipboard_text, "Orders", BIND(tile, toggle_contract));
    return tile;
}

void add_contracts_panel(Panel page, career& s) {
    const Panel card = page.card("Contracts").grow().hidden();
    card.add<contracts>();
    s.contracts = card;
    card.caption("Whatever you sell, at any marina, counts towards the orders.");
    const Panel slots = card.row(theme::margin).grow();
    // The three slots are alike and differ only in the member that refers to them, with A first in
    // the row.
    s.contract_A = add_contract_tile(slots);
    s.contract_B = add_contract_tile(slots);
    s.contract_C = add_contract_tile(slots);
}

Sprite medal_picture() {
    // The drawing is made on the first call and then shared, so further tiles do not parse it
    // again. The adjacent string pieces join into one text, which is why some of them begin with a
    // space.
    static const Sprite medal =
        art::drawing(R"(<path d="M11 2h10l7 18l-9 4z" fill="#4fd1d9"/><path d="M37 2H27l-7 18l9 4z" fill="#ff9180"/>)"
                     R"(<circle cx="24" cy="31" r="15" fill="#d9952b"/><circle cx="24" cy="31" r="12" fill="#ffd272"/>)"
                     R"(<path d="M24 22l2.7 5.8l6.2.7l-4.6 4.3l1.2 6.2l-5.5-3.1l-5.5 3.1l1.2-6.2l-4.6-4.3l6.2-.7z")"
                     R"( fill="#d9952b"/>)");
    return medal;
}

Object& build_achievement_tile(Object& parent) {
    // This has the form a pool's builder needs: it takes the parent, adds one complete tile under
    // it and returns the tile's root object. Texts and amounts stay empty, because the same row
    // may be filled for any achievement.
    Object& object = parent.add_child("achievement tile");
    const Panel row = list_row(object, 50);
    auto& tile = object.add<achievement_tile>();
    tile.rt = object.widget();
    tile.medal = row.icon(medal_picture(), 40);
    const Panel words = row.column(0).pack(Pack::centre).grow();
    tile.title = words.text({}, theme::button);
    tile.description = words.caption();
    // Fixed widths keep the three reward columns in line from row to row, while the words take up
    // the remaining space.
    tile.cash = row.amount(Currency::cash).width(100);
    tile.gold = row.amount(Currency::gold).width(66);
    tile.exp = row.amount(art::experience()).width(84);
    // The whole row is the button, so there is no separate control for opening an achievement.
    row.tappable(BIND(tile, toggle_achievement_tile));
    return object;
}

}  // namespace

void build_career_page(Stage& stage) {
    auto& s = stage.single<career>();
    const Panel page = menu_page(stage, s.object());
    add_main_panel(stage, page, s);
    add_contracts_panel(page, s);

    const Panel achievements = page.card("Achievements").grow().hidden();
    s.achievements = achievements;
    // The list inside the card is kept apart from the card itself: one is for holding rows, the
    // other for showing and hiding the page.
    s.achievements_content = achievements.list();
    s.events = page.box("events").hidden();

    auto& pools = stage.single<ObjectManager>();
    // Only the builder is handed over, and any code that can reach the `ObjectManager` can draw
    // tiles from this pool.
    pools.achievement_tile = pools.add_pool(0, build_achievement_tile);
}

}  // namespace brinehold
