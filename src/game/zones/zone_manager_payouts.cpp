/*
 * Pays passive gear from the zones it lies in. Each calculation wears the gear, probes for zones,
 * skips species the gear does not match, turns hotspot proximity into a request through the payout
 * rules and moves the fish with take. The drop time is then set to restart the soak. Towed gear
 * divides its yield among the zones, a trap asks each zone on the strength of its full payout, and
 * a line asks at points along its length.
 */
#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "game/boat/boat_controls.h"
#include "game/core/metadata.h"
#include "game/ui/ui_hud.h"
#include "game/zones/payout_rules.h"
#include "game/zones/pin.h"
#include "game/zones/zone.h"
#include "game/zones/zone_manager.h"

namespace brinehold {

namespace {

/// Moves the request from the zone into the pin, and returns what the zone gave.
int take(zone& from, int request, pin& into) {
    const int taken = from.extract_fish(request);
    // A refused request comes back as 0 and adds no entry to the pin.
    if (taken > 0) into.add_fish(from.metadata->id, taken);
    return taken;
}

}  // namespace

void ZoneManager::payout(pin& gear) {
    switch (gear.gear_data->metadata_gear->type) {
        case gear_type::net:
        case gear_type::dredge: return calculate_rig_payout(gear);
        case gear_type::trap: return calculate_trap_payout(gear);
        case gear_type::long_line: return calculate_longline_payout(gear, 1);
        // Other gear is neither worn nor paid here.
        default: return;
    }
}

void ZoneManager::calculate_rig_payout(pin& gear) {
    gear.gear_data->deteriorate();
    const Vec3 position = gear.object().position();
    temp_list_zone.clear();
    // Matches are gathered before anything is taken, because the share below depends on how many
    // there are.
    for (zone* below : probe(position))
        if (below->metadata->match_trap(*gear.gear_data)) temp_list_zone.push_back(below);

    for (zone* below : temp_list_zone) {
        // An interval payout of 90 over three matching zones makes 30 each. A zone that refuses
        // its request does not pass its share on to the others.
        const float share = float(gear.max_interval_payout) / float(temp_list_zone.size());
        const float proximity = below->calculate_hotspot_proximity(position);
        take(*below, towed_request(share, proximity, below->metadata->payout_conversion_rate), gear);
    }
    ui_hud::instance->boat_controls->target_scanner_value = clamp01(float(gear.total) / float(gear.max_payout));
    gear.drop_time = now();
}

void ZoneManager::calculate_trap_payout(pin& gear) {
    gear.gear_data->deteriorate();
    gear.super_soaked = false;
    const Vec3 position = gear.object().position();
    const auto hits = probe(position);
    log_info(fmt::format("hits: {}", hits.size()));

    for (zone* below : hits) {
        if (!below->metadata->match_trap(*gear.gear_data)) continue;
        const float proximity = below->calculate_hotspot_proximity(position);
        const int request = trap_request(gear.max_payout, proximity, below->metadata->payout_conversion_rate);
        const int taken = take(*below, request, gear);
        log_info(fmt::format("proximity: {}, payout: {}", proximity, taken));
    }
    gear.drop_time = now();
    // A net that was checked at one end must not pay its old catch again at the other.
    gear.update_child();
}

void ZoneManager::calculate_longline_payout(pin& main_end, float fraction) {
    // The line must have its second end by now: the child is used without a test.
    pin& second_end = *main_end.child;
    const gear_data& gear = *main_end.gear_data;
    main_end.gear_data->deteriorate();
    second_end.gear_data->deteriorate();

    const Vec3 start = second_end.object().position(), end = main_end.object().position();
    // Rounded down, so a line shorter than one spacing is worn and restarted but pays nothing.
    const int samples = int(glm::distance(start, end) / line_sample_spacing);
    // The height is dropped, so the samples all lie at the level of the start.
    const Vec3 step = line_sample_spacing * normalized(end - start) * Vec3{1, 0, 1};
    const int yield = line_sample_yield(gear.profile.flag_int, gear.profile.max_yield, fraction);
    log_info(fmt::format("Line Count: {}", samples));

    for (int sample = 1; sample <= samples; ++sample) {
        for (zone* below : probe(start + float(sample) * step)) {
            const metadata& species = *below->metadata;
            if (!species.match_trap(gear)) continue;
            const float proximity = below->calculate_hotspot_proximity(end);
            const int request =
                line_request(yield, proximity, species.payout_conversion_rate, species.bait_modifier(gear));
            const int taken = take(*below, request, main_end);
            // The zone's stock is charged once; the second end only records the same catch.
            if (taken > 0) second_end.add_fish(species.id, taken);
            log_info(fmt::format("proximity: {}, payout (min): {}, payout (zone): {}", proximity, request, taken));
        }
    }
    main_end.drop_time = second_end.drop_time = now();
}

}  // namespace brinehold
