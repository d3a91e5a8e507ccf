/*
 * Builds the store, with a rail of tabs and a hidden page for each, and the screen on which chests
 * are opened. Every page starts from add_page, which stores the page in purchase and returns the
 * card to fill. Gold and cash pages only explain how to earn, while chests and tokens carry
 * buttons bound to purchase. Counts of waiting chests are read again each frame, but the optional
 * tiles and links are decided once, when the store is built.
 */
#include <fmt/format.h>

#include <string>

#include "game/career/loot_scene.h"
#include "game/career/purchase.h"
#include "game/online/mobile_services_manager.h"
#include "game/save/save_manager.h"
#include "stage/models/chest.h"
#include "stage/screens/career/career_screens.h"

namespace brinehold {
namespace {

/// A titled page of the store; gives the column below the title.
Panel add_page(Panel store, Ref<Object>& slot, const char* title, const char* subtitle) {
    // The slot gets the whole page, which is what has to be shown or hidden, while the caller gets
    // the card inside it. Since each page starts hidden, one must be shown before the store has
    // anything beside the rail.
    const Panel page = beside_rail(store).hidden();
    slot = page;
    const Panel card = page.card(Anchor::centre, {0, 456}, title);
    card.label(subtitle).color(theme::mist);
    card.spacer(2);
    return card;
}

void add_way_to_earn(Panel row, Sprite symbol, const char* title, const char* how) {
    const Panel tile = row.row(14).padding(theme::padding, 10).grow().ground(theme::hull);
    // Single-colour symbols are tinted brass. Painted art gets white, which leaves its own colours
    // as they are.
    tile.icon(symbol, 52).color(art::takes_tint(symbol) ? theme::brass : Color::white);
    const Panel words = tile.column(2).pack(Pack::centre).grow();
    words.heading(title);
    words.paragraph(how, {Font::regular, 15, theme::mist}).fit();
}

void add_gold_page(Panel store, purchase& s) {
    const Panel page =
        add_page(store, s.gold, "Gold", "Nothing here is sold for real money. This is how gold is earned:");
    // Both rows exist before any tile is added, so the four tiles form two rows of two.
    const Panel upper = page.row().grow(), lower = page.row().grow();
    add_way_to_earn(upper, icon::trophy, "Achievements", "Every one pays gold. They are listed on the career page.");
    add_way_to_earn(upper, art::chest(), "Basic chests",
                    "Nearly all hold a little gold, and every level brings a chest.");
    add_way_to_earn(lower, icon::fish, "The aquarium",
                    "Land a new species with the rod. Its card pays the gold when you tap it.");
    add_way_to_earn(lower, icon::map, "Drifting chests",
                    "Basic chests turn up on the map. Steer alongside to haul one in.");
}

// Laid out like the gold page: tiles that only inform, with no action bound to them.
void add_cash_page(Panel store, purchase& s) {
    const Panel page = add_page(store, s.cash, "Cash", "Cash comes out of the sea. This is how it is earned:");
    const Panel upper = page.row().grow(), lower = page.row().grow();
    add_way_to_earn(upper, art::trap(), "Sell your catch",
                    "Fill the hold with traps, nets, lines or the rod, and dock.");
    add_way_to_earn(upper, icon::chart_line, "Watch the market",
                    "Marinas pay different prices, which change every 8 hours.");
    add_way_to_earn(lower, icon::file_document, "Take contracts",
                    "Ask for work on the radio. It pays on top of the sale.");
    add_way_to_earn(lower, art::chest(), "Open chests", "Levels and the reward track bring chests with cash inside.");
}

/// A tile with a picture, a name and a few words, to which a button is added.
Panel add_offer(Panel row, Sprite picture, std::string name, std::string words) {
    // The tile is returned without a button because callers differ: some add a price, some a plain
    // action, and one adds a button only if there is a page to open. The picture takes the spare
    // height and the words keep 40.
    const Panel tile = row.tile().padding(14, 14).grow();
    tile.picture(picture).color(art::takes_tint(picture) ? theme::brass : Color::white).grow();
    tile.title(std::move(name)).centred();
    tile.paragraph(std::move(words), theme::caption).centred().height(40);
    return tile;
}

/// Gives the button that opens the waiting chests, which stands in for the one that buys.
Panel add_chest(Panel row, chest_type kind, const char* name, const char* holds, int price, Action<> buy,
                Action<> claim) {
    const Panel tile = add_offer(row, chest_picture(kind), name, holds);
    // With 3 chests of this kind pending, the button reads "Open 3 free". The text is worked out
    // again at each update, so it counts down as chests are opened.
    const auto waiting = [kind] { return fmt::format("Open {} free", loot_scene::pending(kind)); };
    const auto open = tile.primary_button(icon::lock_open, "Open", std::move(claim));
    live(open.its_text(), waiting);
    const auto price_tag =
        tile.price_button("Buy", Currency::gold, std::to_string(price), std::move(buy), Tone::secondary);
    // The price hides whenever the Open button shows, so the game has to switch only the button
    // returned here. The condition keeps its own Ref to that button's object, because the local
    // variable is gone by the time it runs.
    show_while(price_tag, [open = Ref(open.object())] { return !open->shown(); });
    return open;
}

void add_chests_page(Panel store, purchase& s) {
    using enum chest_type;
    const Panel page = add_page(store, s.chests, "Chests", "Chests that you have earned open for free.");
    const Panel row = page.row(theme::margin).grow();
    // Basic and pro chests use one method for both buying and claiming, so that method has to tell
    // the two cases apart. The elite chest passes a separate method for claiming.
    s.claim_basic = add_chest(row, basic, "Basic chest", "Cash, fish bucks and gold", purchase::basic_chest_gold,
                              BIND(s, toggle_basic_chest), BIND(s, toggle_basic_chest));
    s.claim_pro = add_chest(row, pro, "Pro chest", "More cash and fish bucks, a blue chip and a novelty flag",
                            purchase::pro_chest_gold, BIND(s, toggle_pro_chest), BIND(s, toggle_pro_chest));
    s.claim_elite = add_chest(row, elite, "Elite chest", "A fortune, blue chips and a chance of an exclusive boat",
                              purchase::elite_chest_gold, BIND(s, toggle_elite_chest), BIND(s, claim_elite_chests));

    // One part is stored under two members, as the thing to show or hide and as the text to write.
    // It is placed in the card's corner, outside the row of chests.
    const auto timer = page.amount(icon::timer_sand).at(Anchor::top_right, {theme::padding, 22});
    s.basic_chest_timer = timer;
    s.basic_chest_timer_text = timer;
}

void add_tokens_page(Panel store, purchase& s) {
    const Panel page = add_page(store, s.blue_chip, "Blue Chip Tokens",
                                "Tokens reset quotas, restore and surge fish, super-soak gear and refuel at sea.");
    const Panel row = page.row(theme::margin).grow();
    // The name and the price come from the pack, so they follow its constants. The handler and the
    // number of stacks are passed separately and must be matched to the pack by hand: changing a
    // pack does not change what its button calls.
    const auto add_pack = [&](purchase::TokenPack pack, int stacks, const char* words, Action<> buy) {
        add_offer(row, token_pile_picture(stacks), fmt::format("{} tokens", pack.tokens), words)
            .price_button("Buy", Currency::gold, std::to_string(pack.gold), std::move(buy), Tone::secondary);
    };
    add_pack(purchase::small_pack, 1, "A pocketful", BIND(s, toggle_auto_soak_20));
    add_pack(purchase::medium_pack, 2, "Enough for a season", BIND(s, toggle_auto_soak_50));
    add_pack(purchase::large_pack, 3, "The best value", BIND(s, toggle_auto_soak_100));
}

void add_earn_page(Panel store, purchase& s, MobileServicesManager& links) {
    // The 5 gold in this sentence is written out, unlike the Tidepost reward below, which is taken
    // from a constant.
    const Panel page =
        add_page(store, s.earn_gold, "Earn gold", "If the game falls short, say so: your feedback earns 5 gold.");
    const Panel row = page.row(theme::margin).pack(Pack::centre).grow();

    const Panel rating = add_offer(row, icon::star, "Rate Brinehold", "How is the fishing?").width(256);
    rating.primary_button({}, "Rate", BIND(s, toggle_center_tile));
    // The rating and the thanks are two tiles in the same row, each kept by its own ref so that
    // one can give way to the other.
    s.center_tile_rating = rating;
    const Panel thanks = add_offer(row, icon::heart, "Thank you!", "Fair winds and full holds.").width(256);
    // The thanks tile stays even when there is no page to follow; only the button is left out.
    if (!links.social_app_page.empty()) thanks.button(icon::open_in_new, "Follow us", BIND(links, social_link));
    s.social_page = thanks;

    // Without a link the whole tile is left out. The check runs once, so a link set after the
    // store is built would not bring the tile back.
    if (!s.tidepost_link().empty()) {
        const std::string reward =
            fmt::format("Our other game. The first look pays {} gold.", purchase::tidepost_reward_gold);
        add_offer(row, art::lighthouse(), "Tidepost", reward)
            .width(256)
            .button(icon::open_in_new, "Visit", BIND(s, toggle_tidepost));
    }
    // Sharing goes through a text message, so the tile is offered only off the desktop.
    if (s.scene().platform().device->kind() != PlatformKind::desktop) {
        add_offer(row, icon::message_text, "Tell a friend", "Send a text message.")
            .width(256)
            .button({}, "Share", BIND(links, send_message, "Come fishing with me in Brinehold!"));
    }

    // Each link appears only if its page is set. With neither set, the row stays empty in its
    // corner.
    const Panel small_print = page.row().at(Anchor::top_right, {theme::padding, theme::padding});
    if (!links.terms_page.empty()) small_print.button({}, "Terms", BIND(links, hyperlink_terms), Tone::quiet);
    if (!links.privacy_page.empty()) small_print.button({}, "Privacy", BIND(links, hyperlink_privacy), Tone::quiet);
}

}  // namespace

// Tabs and pages are joined only through purchase: a tab calls a toggle method, and the refs
// stored here are the tab's highlight and the page. A new page needs both a tab and a slot.
void build_store(Stage& stage) {
    auto& s = stage.single<purchase>();
    const Panel store = screen(s, ScreenLayer::menu);
    const Panel rail = store.rail();
    s.button_gold_quad = rail.rail_tab(art::coin(Currency::gold), "Gold", BIND(s, toggle_gold)).its_highlight();
    s.button_cash_quad = rail.rail_tab(art::coin(Currency::cash), "Cash", BIND(s, toggle_cash)).its_highlight();
    // Kept in a variable, unlike the other tabs, because the badge is attached to it further down.
    const auto chests = rail.rail_tab(art::chest(), "Chests", BIND(s, toggle_chests));
    s.button_chests_quad = chests.its_highlight();
    s.button_blue_chip_quad =
        rail.rail_tab(art::coin(Currency::blue_chip), "Tokens", BIND(s, toggle_blue_chip)).its_highlight();
    s.button_earn_gold_quad = rail.rail_tab(icon::gift, "Earn gold", BIND(s, toggle_earn_gold)).its_highlight();

    // Adds up the three kinds, so 2 basic, 0 pro and 1 elite give 3. It captures nothing and looks
    // up the save on each call, which lets the two lambdas below hold copies of it.
    const auto waiting = [] {
        const SaveManager& player = *SaveManager::instance;
        return player.chest_basic_count + player.chest_pro_count + player.chest_elite_count;
    };
    const auto count = chests.badge("0").at(Anchor::top_right, {0, 2});
    // live returns the label it was given, so the calls can be nested. The text updates from the
    // badge itself, but the visibility is checked from its parent; a badge hidden at 0 can
    // therefore come back when a chest arrives.
    show_while(live(count, [waiting] { return std::to_string(waiting()); }), [waiting] { return waiting() > 0; });

    add_gold_page(store, s);
    add_cash_page(store, s);
    add_chests_page(store, s);
    add_tokens_page(store, s);
    add_earn_page(store, s, stage.single<MobileServicesManager>());
}

void build_chest_screen(Stage& stage) {
    auto& s = stage.single<loot_scene>();
    // The page is made as a child of the loot scene's own object and put on the hud layer by hand,
    // where the store uses screen() for that.
    const Panel page = Panel(add_rect(s.object().add_child("chest screen"))).on_layer(ScreenLayer::hud);
    const Panel prompt = page.pill().height(52).padding(26, 0).at(Anchor::top, {0, 28});
    s.prompt_chest_count = prompt.title().fit();
    // Clearing the count's text is all it takes to hide the pill around it.
    show_while(prompt, [&s] { return !s.prompt_chest_count->text.empty(); });

    // Open and Next share the Enter key, and neither is hidden here. The refs kept in loot_scene
    // are the handles for showing the one that applies.
    const Panel buttons = page.row(theme::margin).at(Anchor::bottom, {0, 28});
    s.button_open_chest =
        buttons.primary_button(icon::lock_open, "Open", BIND(s, toggle_open_chest)).size(190, 56).keys({Key::enter});
    s.button_open_all = buttons.button({}, "Open all", BIND(s, toggle_open_all_chests)).size(190, 56);
    s.button_queue_next = buttons.primary_button(icon::chevron_right, "Next", BIND(s, toggle_queue_next))
                              .size(190, 56)
                              .keys({Key::enter});
}

}  // namespace brinehold
