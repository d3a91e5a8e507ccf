/*
 * Gives a zone its size, stock and hotspots, and then books what is caught, regrown or surged.
 * load_metadata needs metadata to be set and has to run before the rest, because it fills in the
 * mesh, vertices and hotspots that the other methods use. The stock, its full amount and the
 * depleted flag together decide how the zone looks on the map, so regrowth, surge and extraction
 * end in update_zone_color.
 */
#include "game/zones/zone.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/ocean.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/object_manager.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {

constexpr int hotspots_per_zone = 3;
/// A hotspot's reach, as a share of its zone's width.
constexpr float hotspot_share = 0.1618f;
constexpr float hotspot_height = 20;
constexpr float zone_thickness = 30;
constexpr float low_stock_share = 0.33f;
constexpr int surge_factor = 3;
/// Hotspots keep to water at least this deep, where a bottom lure sinks far enough and every hull floats.
constexpr float hotspot_least_depth = 8;

/// Over the sea bed no higher than `hotspot_least_depth` below the surface.
bool in_open_water(Vec3 place) {
    const GameManager& game = *GameManager::instance;
    // Without a sea bed there is no depth to test, so everywhere counts as open water.
    if (!game.ocean || !game.ocean->sea_bed) return true;
    const Vec3 on_chart = game.point_of_origin->to_local(place);
    return game.ocean->sea_bed(flat(on_chart)) < -hotspot_least_depth;
}

int draw_footprint(fish_zone_size size) {
    switch (size) {
        case fish_zone_size::tiny: return rng().range(500, 2500);
        case fish_zone_size::small: return rng().range(2500, 4500);
        case fish_zone_size::normal: return rng().range(4500, 6500);
        case fish_zone_size::large: return rng().range(6500, 8500);
        case fish_zone_size::very_large: return rng().range(8500, 10000);
    }
    return 1;
}

}  // namespace

void zone::load_metadata() {
    mesh_renderer = object().get<MeshRenderer>();
    vertices.clear();
    for (const Vertex& vertex : mesh_renderer->mesh->vertices()) vertices.push_back(vertex.position);
    center = mesh_renderer->bounds().centre();
    mesh_renderer->set_enabled(false);

    const float footprint = float(draw_footprint(metadata->fish_zone_size));
    object().set_local_scale({footprint, zone_thickness, footprint});
    // Read again after scaling, since the bounds used for the centre were those before the new
    // scale. The width is the side of a square of the same area.
    const Vec3 size = mesh_renderer->bounds().size();
    const float width = std::sqrt(size.x * size.z);

    hotspot_count = hotspots_per_zone;
    hotspot_size = hotspot_share * width;
    // For a width of 5000, an abundance of 2 and a draw of 0.85, the full stock is 8500.
    current_amount = amount_total = int(width * metadata->abundance * rng().range(0.8f, 0.9f));
    create_hotspots();
}

void zone::create_hotspots() {
    for (const auto& marker : hot_spots) marker->hide();
    hot_spots.clear();
    for (int i = 0; i < hotspot_count; ++i) {
        auto& marker = ObjectManager::instance->fish_point->take<hotspot>();
        // Detached while it is scaled, so that its diameter is not multiplied by the zone's own
        // scale.
        marker.object().set_parent(nullptr);
        marker.zone = this;
        place(marker);
        marker.object().set_local_scale(2 * hotspot_size);
        marker.object().set_parent(object());
        hot_spots.push_back(marker);
    }
}

void zone::place(hotspot& marker) const {
    const Vec3 vertex = vertices.at(rng().range(0, int(vertices.size()) - 1));
    // The random share puts the spot somewhere from the centre out towards the vertex. One scale
    // factor does for both axes because load_metadata sets x and z alike.
    Vec3 offset = vertex * rng().value() * object().local_scale().x;
    // A zone's edge may run ashore: draw the hotspot back towards the centre, which lies in open water.
    const auto at = [&] { return Vec3{center.x + offset.x, hotspot_height, center.z + offset.z}; };
    while (!in_open_water(at()) && glm::length(offset) > 1) offset *= 0.8f;
    // The loop gives up once the offset is down to 1, which takes 31 steps from 1000; the centre
    // is then used without a further test.
    if (!in_open_water(at())) offset = Vec3{0};
    marker.object().set_position(at());
}

void zone::scramble_hotspots() {
    if (hot_spots.empty()) return;
    // The world's origin may have moved since the last time.
    center = mesh_renderer->bounds().centre();
    for (const auto& marker : hot_spots) place(*marker);
}

void zone::reset_counters(int restore_count) {
    // A surged stock is above full and is left alone. With a recovery rate of 0.25 and a full
    // stock of 8000, three steps add 6000. The depleted flag is cleared here only once the stock
    // is full.
    if (current_amount < amount_total) {
        current_amount += int(metadata->recovery_rate * float(amount_total) * float(restore_count));
        if (current_amount >= amount_total) {
            current_amount = amount_total;
            depleted = false;
        }
    }
    update_zone_color();
}

void zone::update_zone_color() {
    // This only hides the zone; showing it is left to ZoneManager::show_visibility.
    if (depleted) mesh_renderer->set_enabled(false);
    const ui_hud& hud = *ui_hud::instance;
    if (current_amount > amount_total)
        mesh_renderer->set_material(hud.material_zone_surge);
    else if (float(current_amount) < low_stock_share * float(amount_total))
        mesh_renderer->set_material(hud.material_zone_low);
    else if (current_amount == amount_total)
        mesh_renderer->set_material(hud.material_zone_full);
    else
        mesh_renderer->set_material(hud.material_zone_healthy);
}

void zone::reset_population() {
    current_amount = amount_total;
    depleted = false;
    update_zone_color();
}

void zone::surge() {
    current_amount = surge_factor * amount_total;
    depleted = false;
    update_zone_color();
}

void zone::deplete() {
    current_amount = 0;
    depleted = true;
}

int zone::extract_fish(int payout) {
    // Worked out before deplete empties the stock. From 300, a request for 300 gives 300, while
    // one for 301 gives 0 and depletes the zone.
    const int taken = payout > current_amount ? 0 : payout;
    if (payout > current_amount) deplete();
    current_amount -= taken;
    update_zone_color();
    return taken;
}

float zone::calculate_hotspot_proximity(Vec3 position) const {
    float proximity = 0;
    for (const auto& marker : hot_spots) {
        const float distance = glm::distance(position, marker->object().position());
        // A hotspot's share falls evenly to 0 at its reach, and overlapping ones add up: with a
        // reach of 800, two markers 600 away give 0.25 each and 0.5 together.
        proximity += std::max(0.0f, (hotspot_size - distance) / hotspot_size);
    }
    return std::min(proximity, 1.0f);
}

}  // namespace brinehold
