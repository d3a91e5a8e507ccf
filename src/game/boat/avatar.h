#pragma once

#include <string>

#include "engine/scene/object.h"

namespace brinehold {

class boat;
class LookAtIk;

enum class avatar_type { player_male, player_female, crew_male, crew_female };

/// A figure on deck.
class avatar : public Component {
public:
    avatar_type type = avatar_type::player_male;
    Ref<Animator> anim;
    std::string current_anim;
    /// Pull each limb to a mount on the boat.
    Ref<TwoBoneIk> ik_hand_left, ik_hand_right, ik_foot_left, ik_foot_right;
    /// Sways the body as the boat moves under it.
    Ref<SpringFollow> inertia;
    Ref<LookAtIk> look_at;

    void Reset();
    void turn_on();
    void turn_off() { hide(); }
    Routine interia_delay();

private:
    void play_current();
};

enum class avatar_point_type { player, crew_A, crew_B, crew_C, crew_D, crew_E, crew_F };

/// Where a figure stands on a boat, and how.
class avatar_point : public Component {
public:
    avatar_point_type type = avatar_point_type::player;
    /// A state of the figure's animator.
    std::string anim_name;
    /// How much the figure sways, 0..1.
    float inertia_weight = 0;

    /// Poses the captain here. Nobody stands on a crew point.
    void load(const boat& host);
};

}  // namespace brinehold
