/*
 * Fills a marker from the pin it stands for, keeps it in place on the map or the GPS, and turns
 * its toggles into actions on the boat, the marina or the map menu. `load_metadata` branches on
 * the pin's type and leaves one content group showing. The position updates then refresh the soak
 * gauge and any joining line as well. Nearly all of it reads `pin`, which must be set beforehand
 * and is gone after `release`.
 */
#include "game/zones/pop_up_pin.h"

#include <algorithm>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/scene/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/boat/boat_point.h"
#include "game/boat/map.h"
#include "game/boat/marina.h"
#include "game/boat/rig_camera.h"
#include "game/boat/waypoint.h"
#include "game/core/game_manager.h"
#include "game/core/metadata.h"
#include "game/core/object_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"
#include "game/zones/tools.h"

namespace brinehold {

namespace {

constexpr Color orange{1, 0.60784316f, 0, 1};

// A point behind the camera has a negative depth and projects mirrored, so both coordinates are
// negated: (300, -200) at depth -5 becomes (-300, 200).
Vec2 on_map(const pin& marked) {
    const Vec3 point = GameManager::instance->map->camera_map->world_to_screen(marked.object().position());
    return point.z < 0 ? -Vec2(point) : Vec2(point);
}

bool is_current_boats(const pin& gear) { return gear.boat && gear.boat == GameManager::instance->current_boat; }

bool is_docked(const Ref<boat_point>& berth) { return berth->boat_point_state == boat_point_state::docked; }

}  // namespace

// Each bound belongs to the band above it: 0.25 is already blue, 0.5 is green, and only a gauge at
// 1 or more turns orange.
Color soak_gauge_color(float fill) {
    if (fill < 0.25f) return Color::red;
    if (fill < 0.5f) return Color::blue;
    return fill < 1 ? Color::green : orange;
}

// Groups left unset are skipped, so a pop-up built with a single group works here. Hiding the
// others clears what a reused marker showed last.
void pop_up_pin::show_only(Ref<Object> group) {
    for (const auto& each : {content_trap, content_boat, content_location, content_waypoint, content_chest,
                             content_fish, content_pin, content_text})
        if (each) each->set_shown(each == group);
}

void pop_up_pin::load_metadata() {
    switch (pin->type) {
        case pin_type::trap:
            show_only(content_trap);
            trap_icon->sprite = pin->gear_data->metadata_gear->icon;
            trap_icon->color = is_current_boats(*pin) ? Color::white : Color::grey;
            return;
        case pin_type::location: return load_location();
        case pin_type::boat: return show_only(content_boat);
        case pin_type::waypoint: return load_waypoint();
        case pin_type::chest: return show_only(content_chest);
        case pin_type::fish: return show_only(content_fish);
        case pin_type::auto_soak: return load_placement();
        case pin_type::results: return load_fish();
        case pin_type::lighthouse:
        case pin_type::landmark:
            show_only(content_location);
            content_location_icon->sprite = ui_hud::instance->icon_lighthouse;
            // A landmark's too: a marker comes from the pool with the ring of the harbour that it last marked.
            content_location_bar->set_fill(1);
            content_location_name->text = pin->title;
            return;
        case pin_type::region:
            show_only(content_text);
            content_text_value->text = pin->title;
            return;
    }
}

void pop_up_pin::load_location() {
    show_only(content_location);
    const ui_hud& hud = *ui_hud::instance;
    const marina& place = *pin->marina;
    const auto& berths = place.boat_points;
    content_location_name->text = place.title;
    if (place.locked) {
        content_location_icon->sprite = hud.icon_boat_point_locked;
        content_location_bar->set_fill(1);
    } else if (place.port) {
        content_location_icon->sprite = hud.icon_anchor;
        // A port's ring goes by its first berth alone, so it is either full or empty.
        content_location_bar->set_fill(is_docked(berths.at(0)) ? 1 : 0);
    } else {
        content_location_icon->sprite = hud.icon_pier;
        // Three boats docked at four berths fill the ring to 0.75.
        content_location_bar->set_fill(float(std::ranges::count_if(berths, is_docked)) / float(berths.size()));
    }
}

void pop_up_pin::load_waypoint() {
    show_only(content_waypoint);
    const waypoint& marker = *pin->waypoint;
    waypoint_bar->color = waypoint_icon->color = marker.color;
    waypoint_icon->sprite = marker.index < 0 ? ui_hud::instance->icon_auto_pilot : ui_hud::instance->icon_waypoint;
}

void pop_up_pin::load_placement() {
    show_only(content_pin);
    content_pin_fuel->hide();
    // The line is taken once, however often the placement is reloaded, and hangs under the
    // overlay's lines instead of this pop-up. It copies the outline's colour, so a point already
    // marked red gets a red line.
    if (pin->child && !content_pin_line) {
        content_pin_line = ObjectManager::instance->line->take<WidgetLine>();
        content_pin_line->object().set_parent(ui_hud::instance->overlay->lines->object());
        content_pin_line->object().set_local_scale(1);
        content_pin_line->color = content_pin_outline->color;
    }
    const bool flag = pin->object().tag == pin_tag::flag;
    content_pin_icon->set_shown(pin->gear_data || flag);
    content_pin_icon->sprite = pin->gear_data ? pin->gear_data->metadata_gear->icon : ui_hud::instance->icon_flag;
}

void pop_up_pin::load_fish() {
    // A later `load_metadata` now comes back here, so the catch stays on show after a reload.
    pin->type = pin_type::results;
    int pounds = 0;
    std::string names;
    for (const auto& [id, stack] : pin->fish_inventory) {
        pounds += stack->quantity;
        names += (names.empty() ? "" : " ,") + stack->metadata->name;
        // With several species the last one visited lends its icon, while the pounds are summed:
        // 30 and 12 show as +42.
        content_fish_icon->sprite = stack->metadata->sprite;
    }
    show_only(content_fish);
    content_fish_icon->set_shown(pounds > 0);
    content_fish_name->text = names;
    content_fish_amount->text = "+" + std::to_string(pounds);
    content_fish_anim->play("stay");
}

// Works without a pin, for it reads only its arguments. No species or a count of 0 hides the icon
// and clears the name, yet the count is still written, 0 as +0.
void pop_up_pin::load_fish(const metadata* data, int count) {
    const bool caught = data && count > 0;
    show_only(content_fish);
    content_fish_icon->set_shown(caught);
    if (caught) content_fish_icon->sprite = data->sprite;
    content_fish_name->text = caught ? data->name : "";
    content_fish_amount->text = "+" + std::to_string(count);
}

void pop_up_pin::show(pin_type type, bool current_boat_only) {
    if (type != pin->type) return;
    if (type == pin_type::region) content_text->show();
    if (type == pin_type::trap) content_trap->set_shown(!current_boat_only || is_current_boats(*pin));
}

void pop_up_pin::hide(pin_type type) {
    if (type != pin->type) return;
    if (type == pin_type::region) content_text->hide();
    if (type == pin_type::trap) content_trap->hide();
}

void pop_up_pin::update_position() {
    const Vec2 point = on_map(*pin);
    rt->set_screen_position(point);
    update_trap_bar();
    // Should the child be gone while the line is still held, both ends fall on this point and the
    // line shrinks to nothing instead of pointing at the old place.
    if (content_pin_line) content_pin_line->set_screen_points({point, pin->child ? on_map(*pin->child) : point});
}

void pop_up_pin::update_position_minimap() {
    Rect& panel = *ui_hud::instance->boat_controls->gps_rt;
    if (object().parent() != &panel.object()) object().set_parent(panel.object());
    const Vec2 point(GameManager::instance->rig_camera->minimap_cam->world_to_viewport(pin->object().position()));
    // Viewport coordinates run from 0 to 1 across the view, so 0.5 is taken off to measure from
    // the middle: 0.75 on a panel 200 wide gives an offset of 50.
    rt->position = (point - 0.5f) * panel.extent();
    update_trap_bar();
}

void pop_up_pin::update_trap_bar() {
    if (pin->type != pin_type::trap) return;
    trap_bar->set_fill(pin->calculate_fill());
    trap_bar->color = soak_gauge_color(trap_bar->fill());
}

// Walks from this point to its child and onwards, colouring outlines and joining lines. It stops
// at the end of the chain, at a child without a pop-up, or at one whose outline already has the
// colour, which also ends a walk round a closed loop.
void pop_up_pin::color_chain(Color color) {
    content_pin_outline->color = color;
    if (!pin->child) return;
    if (content_pin_line) content_pin_line->color = color;
    const auto next = pin->child->pop_up;
    if (next && next->content_pin_outline->color != color) next->color_chain(color);
}

void pop_up_pin::release() {
    if (content_pin_line) content_pin_line->hide();
    content_pin_line = nullptr;
    // A reused marker would otherwise pass a refused red on to its next line, which copies the
    // outline.
    content_pin_outline->color = Color::white;
    if (pin) pin->pop_up = nullptr;
    pin = nullptr;
    hide();
}

void pop_up_pin::toggle_boat() {
    GameManager& game = *GameManager::instance;
    ui_hud& hud = *ui_hud::instance;
    // The auto soak is about the berthed boat, whose gear is on the chart.
    if (hud.menu_state != menu_state::map) return;
    boat& chosen = *pin->boat;
    // The boat being left goes back to the common group before `set_current_boat`, since
    // afterwards `current_boat` no longer names it.
    if (game.current_boat) game.current_boat->object().set_parent(game.boat_group);
    // The berth's screens look round with the free-look camera. Taken from there, the helm begins behind the boat, as
    // after a deploy; from the helm, the view that was chosen there stays.
    if (hud.gameplay_menu_state != menu_state::boat) game.rig_camera->camera_index = camera_mode::follow;
    hud.gameplay_menu_state = menu_state::boat;
    hud.map_menu->cancel_quick_travel();
    game.set_current_boat(chosen);
    chosen.start_driving();
    hud.back();
}

void pop_up_pin::toggle_marina() {
    ui_hud& hud = *ui_hud::instance;
    if (pin->type == pin_type::lighthouse || pin->type == pin_type::landmark)
        hud.info_stripe->open_landmark_dialog(content_location_icon->sprite, pin->title, pin->description);
    else if (pin->type == pin_type::location && hud.menu_state == menu_state::auto_soak)
        pin->marina->show_info();
    else if (pin->type == pin_type::location)
        hud.info_stripe->open_port_dialog(*pin);
}

void pop_up_pin::toggle_waypoint() { ui_hud::instance->map_menu->remove_waypoint(pin->waypoint); }

void pop_up_pin::toggle_auto_soak() {
    ui_hud& hud = *ui_hud::instance;
    const bool route_point = !pin->gear_data;
    // Points of a route, and gear in a soak that is already paid for, stay where they are.
    if (route_point || hud.map_menu->soak_paid()) return;
    hud.map_menu->remove_auto_soak(*pin);
    hud.tools->load_metadata();
    if (!hud.map_menu->drag_pin && !GameManager::instance->current_boat->gear_inventory.empty()) hud.tools->show();
}

}  // namespace brinehold
