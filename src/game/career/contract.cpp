/*
 * Draws delivery contracts to suit the player's commercial tier and carries them to completion.
 * draw_contract picks at random from the issuing marina's species, joins the picks into orders and
 * then sets the payout, which depends on the finished orders. Deliveries come in through fill,
 * which books the pounds and checks whether an order is still short. If none is, the reward goes
 * out and the contract leaves the career.
 */
#include "game/career/contract.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/base/whole_numbers.h"
#include "engine/scene/scene.h"
#include "game/boat/marina.h"
#include "game/career/career_manager.h"
#include "game/career/exp_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/metadata.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/reward_card.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

/// What a contract asks of each order and pays in experience, before a spread of -20 % to +10 %.
struct Terms {
    int pounds, exp;
};
constexpr std::array<Terms, 10> terms_by_tier{{{100, 100},
                                               {100, 100},
                                               {750, 250},
                                               {1500, 500},
                                               {5000, 750},
                                               {5000, 750},
                                               {5000, 750},
                                               {10000, 1000},
                                               {10000, 1000},
                                               {10000, 1000}}};
constexpr float dollars_per_pound = 0.24f;
constexpr int most_orders = 5;
/// Below this tier the player is not expected to own gear that works the sea bed.
constexpr int first_tier_with_bottom_gear = 2;

int player_tier() { return exp_manager::instance->current_tier_index; }
// Tiers past the end of the table use its last row.
Terms current_terms() { return terms_by_tier[std::min(player_tier(), int(terms_by_tier.size()) - 1)]; }
// Works in whole tenths of the base: 750 gives 600, 675, 750 or 825.
int spread(int base) { return base + base / 10 * rng().range(-2, 2); }

// Crustaceans suit every tier. Below tier 2 a fish must live off the bottom and shellfish are
// refused; from tier 2 on nothing is.
bool can_be_ordered(const metadata* species) {
    if (player_tier() >= first_tier_with_bottom_gear || species->type == fish_type::crustaceans) return true;
    return species->type == fish_type::fish && species->depth != depth_profile::bottom;
}

/// None when the draw falls on a kind that the marina does not trade, or on a species beyond the player.
OrderPtr draw_order(const marina& issuer) {
    const std::array kinds{&issuer.fish, &issuer.shellfish, &issuer.crustaceans};
    const std::vector<metadata*>& kind = *rng().pick(kinds);
    if (kind.empty()) return nullptr;
    metadata* species = rng().pick(kind);
    const int pounds = spread(current_terms().pounds);
    if (!can_be_ordered(species)) return nullptr;
    return std::make_shared<order>(order{species, pounds});
}

bool has_work(const marina& issuer) {
    return std::ranges::any_of(issuer.fish, can_be_ordered) || std::ranges::any_of(issuer.shellfish, can_be_ordered) ||
           std::ranges::any_of(issuer.crustaceans, can_be_ordered);
}

}  // namespace

ContractPtr draw_contract(marina& issuer) {
    // Must come first: with no species fit to order, the loop below would never end.
    if (!has_work(issuer)) return nullptr;
    auto drawn = std::make_shared<contract>();
    drawn->marina = issuer;
    while (drawn->order_dictionary.empty()) {
        // Counts draws, not orders. Three draws, of which one fails and two hit the same species,
        // leave a single order; a round in which all fail is repeated.
        for (int left = rng().range(1, most_orders + 1); left > 0; --left)
            if (OrderPtr wanted = draw_order(issuer)) drawn->add_order(wanted);
    }
    drawn->calculate_payout();
    return drawn;
}

void contract::add_order(OrderPtr o) {
    if (const OrderPtr earlier = order_dictionary.get(o->metadata->id))
        earlier->total_quantity += o->total_quantity;
    else
        order_dictionary.add(o->metadata->id, o);
}

void contract::calculate_payout() {
    int pounds = 0;
    for (const auto& [id, wanted] : order_dictionary) pounds += wanted->total_quantity;
    // Rounds up: 110 pounds come to 26.4 and pay 27.
    reward_cash = ceil_whole(dollars_per_pound * float(pounds));
    reward_exp = spread(current_terms().exp);
}

// With 70 of 100 pounds delivered, a value of 50 books 30 and returns 20. A species without an
// order returns the value untouched.
int contract::fill(const metadata& fish, int value) {
    const OrderPtr wanted = order_dictionary.get(fish.id);
    if (!wanted) return value;
    const int delivered = std::min(value, wanted->total_quantity - wanted->current_quantity);
    wanted->current_quantity += delivered;
    check_completion();
    return value - delivered;
}

void contract::check_completion() {
    for (const auto& [id, wanted] : order_dictionary)
        if (wanted->current_quantity < wanted->total_quantity) return;

    DATA_contract completed(*this);
    completed.ACTIVE = false;
    ui_hud::instance->info_stripe->send_reward({.shows = "contract",
                                                .contract = std::move(completed),
                                                .cash = reward_cash,
                                                .exp = reward_exp,
                                                .cheer = true,
                                                .after_closing = true});

    CareerManager& career = *CareerManager::instance;
    // shared_from_this needs a contract owned by a shared_ptr, as draw_contract makes it. The
    // career may drop its reference here, so nothing after this call touches the members, neither
    // here nor in fill.
    career.remove_contract(shared_from_this());
    career.add_weekly_reward();
    career.add("total_contract_count", 1);
}

}  // namespace brinehold
