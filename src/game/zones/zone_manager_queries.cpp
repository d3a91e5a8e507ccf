/*
 * Answers two questions about the water below a point: whether a fish bites there, and what the
 * sonar shows. Both take their zones from probe and weigh them by hotspot proximity. grab_fish
 * leaves its result in the caller's profile, while ping_sonar writes to the helm and restarts its
 * timer.
 */
#include <algorithm>
#include <array>

#include "engine/physics/body.h"
#include "engine/scene/animator.h"
#include "engine/scene/scene.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/fishing/fishing_profile.h"
#include "game/fishing/rig_fishing.h"
#include "game/ui/ui_hud.h"
#include "game/zones/payout_rules.h"
#include "game/zones/zone.h"
#include "game/zones/zone_manager.h"

namespace brinehold {

namespace {

/// How far a cast lure must have sunk, in metres.
constexpr float mid_water_depth = 1, bottom_depth = 6;
/// Away from every hotspot a lure still counts as up to this near one.
constexpr float stray_fish_proximity = 0.25f;
constexpr float seconds_between_pings = 2;

bool reaches_its_depth(const fishing_profile& spot) {
    if (spot.depth_type == depth_profile::top) return true;
    // When trolling, a depth below the top counts as reached only with the downrigger on; the
    // lure's height is not looked at.
    if (spot.trolling) return spot.downrigger_enabled;
    const rig_fishing& rod = *GameManager::instance->rig_fishing;
    const float needed = spot.depth_type == depth_profile::mid ? mid_water_depth : bottom_depth;
    // With projected_y_lure at 0, mid water needs the lure below -1 and the bottom needs it below
    // -6.
    return rod.rb_lure_active->object().position().y < rod.projected_y_lure - needed;
}

struct Echoes {
    int top = 0, mid = 0, bottom = 0, mud = 0;

    int& row_of(const metadata& species) {
        // Anything that is not a fish goes to the mud row, whatever its depth.
        if (species.type != fish_type::fish) return mud;
        return species.depth == depth_profile::top ? top : species.depth == depth_profile::mid ? mid : bottom;
    }
    bool any() const { return top + mid + bottom + mud > 0; }
};

void show_row(const std::array<Ref<Animator>, 3>& icons, int level) {
    for (int i = 0; i < std::ssize(icons); ++i) {
        // Level 2 shows and restarts the first two icons and hides the third.
        icons[i]->set_shown(i < level);
        if (i < level) icons[i]->restart("ping");
    }
}

}  // namespace

bool ZoneManager::grab_fish(Vec3 position, fishing_profile& profile) {
    if (profile.isEmpty || !reaches_its_depth(profile)) return false;

    std::vector<zone*> biting;
    for (zone* below : probe(position)) {
        float proximity = below->calculate_hotspot_proximity(position);
        // Drawn anew on each call, so the same spot can pass the tackle test once and fail it the
        // next time.
        if (proximity <= 0) proximity = rng().range(0.0f, stray_fish_proximity);
        if (below->metadata->check_tackle(proximity, profile)) biting.push_back(below);
    }
    if (biting.empty()) return false;

    zone& source = *rng().pick(biting);
    profile.fish_data.zone = source;
    if (source.current_amount == 0) return false;
    source.metadata->generate_fish(profile);
    // Otherwise the stock pays only when the fish is kept.
    if (profile.fish_data.weight > float(source.current_amount)) source.current_amount = 0;
    return true;
}

void ZoneManager::ping_sonar() {
    const Vec3 position = GameManager::instance->current_boat->object().position();
    Echoes echoes;
    for (zone* below : probe(position)) {
        if (below->current_amount <= 0) continue;
        int& row = echoes.row_of(*below->metadata);
        // The strongest zone sets a row's level; zones do not add up.
        row = std::max(row, sonar_level(below->calculate_hotspot_proximity(position)));
    }

    boat_controls& helm = *ui_hud::instance->boat_controls;
    show_row(helm.sonar_fish_bottom, echoes.bottom);
    show_row(helm.sonar_fish_mid, echoes.mid);
    show_row(helm.sonar_fish_top, echoes.top);
    show_row(helm.sonar_mud, echoes.mud);
    if (echoes.any()) AudioManager::instance->Play("fx_sonar");
    helm.sonar_timer = seconds_between_pings;
}

}  // namespace brinehold
