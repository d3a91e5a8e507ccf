#pragma once

#include <memory>

#include "engine/base/ordered_map.h"
#include "engine/scene/ref.h"

namespace brinehold {

class marina;
struct metadata;

/// So many pounds of one species.
struct order {
    brinehold::metadata* metadata = nullptr;
    int total_quantity = 0;
    /// Pounds delivered so far.
    int current_quantity = 0;

    float get_ratio() const { return float(current_quantity) / float(total_quantity); }
};
using OrderPtr = std::shared_ptr<order>;

/// A delivery job from a marina, filled by sales anywhere.
struct contract : std::enable_shared_from_this<contract> {
    /// It occupies a slot.
    bool is_active = false;
    Ref<brinehold::marina> marina;
    /// By species id.
    OrderedMap<OrderPtr> order_dictionary;
    int reward_exp = 0, reward_cash = 0;

    /// A second order of a species joins the first.
    void add_order(OrderPtr o);
    void calculate_payout();
    /// Delivers `value` pounds and returns those that the contract has no use for.
    int fill(const metadata& fish, int value);
    void check_completion();
};
using ContractPtr = std::shared_ptr<contract>;

/// A new, inactive contract for the player's commercial tier; none when the marina trades nothing that suits it.
ContractPtr draw_contract(marina& issuer);

}  // namespace brinehold
