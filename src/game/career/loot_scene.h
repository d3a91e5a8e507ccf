#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/career/chest_rewards.h"

namespace brinehold {

/// The timers and claim buttons of the timed chests, which have no behaviour.
class chests : public Component {
public:
    Ref<Object> timer_basic, claim_basic, timer_pro, claim_pro;

    void load_metadata() {}
};

/// The scene in which chests are opened. A chest stays among the player's pending ones until its lid is up.
class loot_scene : public Component {
public:
    brinehold::chest_type chest_type = brinehold::chest_type::basic;
    /// Chests still to open.
    int chest_count = 0;
    /// Has the states "enter" and "open".
    Ref<Animator> anim;
    Ref<Object> spot_light;
    std::shared_ptr<Material> material_basic, material_pro, material_elite;
    Refs<MeshRenderer> renderers;
    // The totals of one "open all".
    int aggregate_reward_cash = 0, aggregate_reward_gold = 0;
    int aggregate_reward_blue_chip = 0, aggregate_reward_fish_bucks = 0;
    Ref<Text> prompt_chest_count;
    Ref<Object> button_open_chest, button_open_all, button_queue_next;

    void load_basic_chest();
    void load_pro_chest();
    void load_elite_chest();

    /// Brings in the next chest.
    void open();
    void open_sfx();
    void toggle_open_chest();
    void toggle_open_all_chests();
    void toggle_queue_next();
    void close();

    // One reward of one chest. With `aggregate` an amount joins its total instead of being announced.
    void give_reward_cash(bool aggregate);
    void give_reward_fish_bucks(bool aggregate);
    void give_reward_gold(bool aggregate);
    void give_reward_blue_chip(bool aggregate);
    void give_reward_flag();
    void give_reward_boat();

    /// The player's unopened chests of a kind.
    static int& pending(brinehold::chest_type kind);

private:
    void load_chests(brinehold::chest_type kind, const std::shared_ptr<Material>& material);
    Routine offer_chest();
    Routine open_chests(bool all);
    void take_chest(bool aggregate);
    void take_all_chests();
};

}  // namespace brinehold
