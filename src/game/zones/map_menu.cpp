/*
 * Runs the chart: its species lists, compass, zoom, boat markers and the drag pin at the middle of
 * the view. load_metadata resets what an earlier visit left and then adds the auto soak if that is
 * the current state. After that on_late_update steers the drag pin and lays out the pop-ups in
 * each frame, and toggle_place_pin acts on the validity found there. Leaving the screen drops any
 * route and returns gear that is still on the chart.
 */
#include "game/zones/map_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/animator.h"
#include "engine/widgets/rect.h"
#include "game/boat/boat.h"
#include "game/boat/map.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"
#include "game/zones/pop_up_pin.h"
#include "game/zones/tile_visibility.h"

namespace brinehold {

namespace {

constexpr float first_row_y = -30, row_pitch = 55;
constexpr float zoom_step = 0.1f;
constexpr float nearest_pop_up_scale = 0.618f, smallest_pop_up_scale = 0.25f;
constexpr float compass_fade_seconds = 0.24f;
/// Keeps the drag pin this many metres clear of the shore.
constexpr float drag_pin_radius = 10;

struct Bearing {
    compass_direction direction;
    const char* state;
    float yaw;
};
/// In the order in which the compass turns to the right.
constexpr std::array<Bearing, 4> bearings{{{compass_direction::north, "north", -90},
                                           {compass_direction::west, "west", -180},
                                           {compass_direction::south, "south", -270},
                                           {compass_direction::east, "east", 0}}};

// Gives the place in the table, which differs from the enum's value: west is 3 in the enum but 1
// here.
int index_of(compass_direction direction) {
    return int(std::ranges::find(bearings, direction, &Bearing::direction) - bearings.begin());
}

void fill_chart(Rect& content, const std::vector<metadata*>& species, Refs<tile_visibility>& tiles) {
    // Three species land at -30, -85 and -140 and leave y at -195, so the content becomes 195
    // high. An empty list still gets a height of 30.
    float y = first_row_y;
    for (metadata* each : species) {
        auto& tile = ObjectManager::instance->tile_visibility->take<tile_visibility>();
        tile.object().set_parent(content.object());
        tile.object().set_local_scale(1);
        tile.load_metadata(*each);
        tile.rt->position = {0, y};
        tiles.push_back(tile);
        y -= row_pitch;
    }
    content.size.y = std::abs(y);
    content.position.y = y;
}

}  // namespace

void map_menu::load_metadata() {
    cancel_quick_travel();
    // begin_auto_soak shows the soak button again, so this has to come before it.
    for (const auto& button : {button_soak, button_continue, button_place_pin}) button->hide();
    hide_waypoint_catcher();
    place_boat_markers();
    // The helm's GPS may have borrowed some.
    for (const auto& pop_up : pop_ups) pop_up->object().set_parent(ui_hud::instance->overlay->pop_up->object());
    disable_waypoint_tracking();

    const auto current = GameManager::instance->current_boat;
    button_auto_pilot->set_shown(current && current->gear_equipped(gear_type::auto_pilot));
    // begin_auto_soak dereferences the current boat, so the auto soak state must not be entered
    // without one.
    if (ui_hud::instance->menu_state == menu_state::auto_soak) begin_auto_soak();
    update_pins();
}

void map_menu::place_boat_markers() {
    // Hidden before the list forgets them, as the markers are taken afresh on each load.
    for (const auto& marker : boat_markers) marker->hide();
    boat_markers.clear();
    for (const auto& owned : DataManager::instance->owned_boats) {
        auto& marker = ObjectManager::instance->boat_marker->take<pin>();
        marker.object().set_parent(GameManager::instance->pins);
        marker.object().set_position(owned->object().position());
        marker.boat = owned;
        boat_markers.push_back(marker);
    }
}

// Tiles are only appended, so a second call would list every species twice.
void map_menu::load_charts() {
    const DataManager& catalogue = *DataManager::instance;
    fill_chart(*fish_content, catalogue.fish, visibility_tiles);
    fill_chart(*crustacean_content, catalogue.crustaceans, visibility_tiles);
    fill_chart(*shellfish_content, catalogue.shellfish, visibility_tiles);
}

void map_menu::compass_rotate_right() { turn_compass(1); }

// Three turns to the right make one to the left and keep the index from going negative: north is
// 0, and (0 + 3) % 4 gives east.
void map_menu::compass_rotate_left() { turn_compass(3); }

void map_menu::turn_compass(int quarter_turns) {
    direction = bearings[(index_of(direction) + quarter_turns) % 4].direction;
    update_compass_direction();
}

void map_menu::snap_compass_direction() {
    const Bearing& bearing = bearings.at(index_of(direction));
    const map& chart = *GameManager::instance->map;
    compass->play(bearing.state);
    // The cursor is set along with its target, so there is no turn left to play.
    // update_compass_direction sets the target alone.
    chart.cursor->set_euler({0, bearing.yaw, 0});
    chart.cursor_rotation_target->set_euler({0, bearing.yaw, 0});
}

void map_menu::update_compass_direction() {
    const Bearing& bearing = bearings.at(index_of(direction));
    compass->cross_fade(bearing.state, compass_fade_seconds);
    GameManager::instance->map->cursor_rotation_target->set_euler({0, bearing.yaw, 0});
}

void map_menu::toggle_plus() {
    float& target = GameManager::instance->map->zoom_target;
    // A smaller value is a closer view, so plus subtracts. The clamp holds the target between 0
    // and 1.
    target = clamp01(target - zoom_step);
}

void map_menu::toggle_minus() {
    float& target = GameManager::instance->map->zoom_target;
    target = clamp01(target + zoom_step);
}

void map_menu::toggle_place_pin() {
    if (!drag_pin_valid)
        ui_hud::instance->overlay->fade("INVALID LOCATION");
    else if (auto_soak_pins.empty())
        fix_leg();
    else
        set_second_end();
}

void map_menu::on_enable() {
    direction = compass_direction::north;
    snap_compass_direction();
}

void map_menu::on_disable() {
    // The top bar and the store lead away from here without asking.
    cancel_quick_travel();
    // Does nothing, not even a save, if no gear was placed and no soak was paid for.
    clear_auto_soak();
}

void map_menu::on_late_update() {
    if (button_place_drag_pin->shown()) steer_drag_pin();
    // Every change of the wallet shows the back button again.
    if (soak_paid()) hide_back_button();

    // Pop-ups shrink as the view widens: zoom 0 gives 0.618 and 0.5 gives 0.309, while 0.6 would
    // give 0.247 and is held at 0.25.
    zoom = Vec3{std::max(smallest_pop_up_scale, (1 - GameManager::instance->map->zoom) * nearest_pop_up_scale)};
    for (const auto& pop_up : pop_ups) {
        pop_up->object().set_local_scale(zoom);
        pop_up->update_position();
    }
}

std::optional<map_menu::ChartHit> map_menu::nearest_hit(Ray ray, float radius) const {
    const auto hits = radius > 0 ? physics().sphere_cast_all(ray, radius, Physics::unlimited, layermask)
                                 : physics().raycast_all(ray, Physics::unlimited, layermask);
    if (hits.empty()) return std::nullopt;
    // Relies on the physics call listing the nearest hit first.
    return ChartHit{hits.front().point, hits.front().collider->object().tag == pin_tag::water};
}

bool map_menu::crosses_land(Vec3 from, Vec3 to) const {
    const float length = glm::distance(from, to);
    // Two equal points have no direction to normalize, and no land between them.
    if (length <= 0) return false;
    return std::ranges::any_of(physics().raycast_all({from, normalized(to - from)}, length, layermask),
                               [](const RayHit& hit) { return hit.collider->object().tag != pin_tag::water; });
}

void map_menu::steer_drag_pin() {
    const auto hit = nearest_hit(GameManager::instance->map->camera_map->viewport_ray({0.5f, 0.5f}), drag_pin_radius);
    // Off the chart the pin stays where it was and keeps its last validity.
    if (!hit) return;
    drag_pin->object().set_position(hit->point);
    // Worked out ahead of the && below, so that the fuel shown on the pin is refreshed even over
    // land.
    const bool within_reach = button_travel_here->shown() ? test_route_fuel() : test_line_reach();
    drag_pin_valid = hit->water && within_reach && !crosses_land(drag_pin->child->object().position(), hit->point);

    if (const auto pop_up = drag_pin->pop_up) drag_pin_valid ? pop_up->white() : pop_up->red();
}

}  // namespace brinehold
