/*
 * Runs the deck machinery by passing each order on to both arms and drawing their support lines.
 * `load` picks one of the game's two shared pairs of ropes, gives them the tier's lengths and
 * attaches them to the arms. `load_prop` relies on that, as it hangs its models from the ropes
 * that the arms then hold. While `rope_active` is set, the late update redraws the lines through
 * their points.
 */
#include "game/zones/rig.h"

#include <string_view>

#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/scene/object.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/gear_data.h"
#include "game/save/save_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/prop.h"
#include "game/zones/rig_arm.h"
#include "game/zones/rope_controller.h"

namespace brinehold {

namespace {

constexpr float beam_opacity = 0.1618f;
/// The light setting that allows beams.
constexpr int volumetric_lights = 1;

// A micro_drag rig takes its model from the gear, the others from the rig alone: micro_drag with
// dredge gear gives "dredge".
std::string_view prop_name(rig_type rig, gear_type gear) {
    if (rig == rig_type::net || (rig == rig_type::micro_drag && gear == gear_type::net)) return "net";
    if (rig == rig_type::dredge || (rig == rig_type::micro_drag && gear == gear_type::dredge)) return "dredge";
    return rig == rig_type::paravene ? "paravene" : "";
}

/// None for a rig that keeps its own paint.
std::shared_ptr<Material> arm_material(rig_type type) {
    switch (type) {
        case rig_type::dredge: return ui_hud::instance->material_dredge;
        case rig_type::net: return ui_hud::instance->material_net;
        case rig_type::paravene: return ui_hud::instance->material_paravene;
        default: return nullptr;
    }
}

void hang(rope_controller& rope, rig_arm& arm, const gear_stat_profile& tier) {
    // The lengths come first, or the gear would hang at the last rig's length until it was next hauled.
    rope.min_dist = tier.flag_float;
    rope.max_dist = float(tier.flag_int);
    // Picking the boat on the map loads it again, perhaps with its gear in the water.
    if (arm.stowed()) rope.Reset();
    arm.show();
    arm.attach(rope);
}

// With three points and a `last`, the points fill indices 0 to 2 and `last` takes index 3.
void draw_through(LineRenderer& line, const Refs<Object>& points, Ref<Object> last = nullptr) {
    for (std::size_t i = 0; i < points.size(); ++i) line.set_point(i, points[i]->position());
    if (last) line.set_point(points.size(), last->position());
}

}  // namespace

// Only the left arm is tested, as a rig has both or neither. A rig without arms gets an empty
// list, so the loops over it do nothing.
Refs<rig_arm> rig::arms() const { return arm_left ? Refs<rig_arm>{arm_left, arm_right} : Refs<rig_arm>{}; }

void rig::load(const gear_data& data) {
    show();
    const GameManager& game = *GameManager::instance;
    rope_controller& left = primary ? *game.rope_rig_primary_left : *game.rope_rig_secondary_left;
    rope_controller& right = primary ? *game.rope_rig_primary_right : *game.rope_rig_secondary_right;
    if (arm_left) {
        hang(left, *arm_left, data.profile);
        hang(right, *arm_right, data.profile);
    }
    // Hidden only now because `attach` shows each rope. The arms of a long_line rig thus keep
    // their ropes attached but out of sight.
    if (!arm_left || type == rig_type::long_line) {
        left.hide();
        right.hide();
    }
    if (const auto material = arm_material(type))
        for (const auto& arm : arms()) arm->set_color(material);
}

void rig::Reset() {
    for (const auto& arm : arms()) arm->Reset();
}

void rig::raise() {
    for (const auto& arm : arms()) arm->raise();
}

void rig::lower() {
    for (const auto& arm : arms()) arm->lower();
}

void rig::turn_off() {
    hide();
    for (const auto& arm : arms()) arm->hide();
}

void rig::turn_on_rope() {
    rope_active = true;
    for (const auto& arm : arms()) {
        arm->turn_on_rope();
        // Without points `on_late_update` does not draw the support line, so it is hidden again
        // after the arm has shown it.
        if (left_line_points.empty() && arm->line_support) arm->line_support->hide();
    }
}

void rig::turn_off_rope() {
    rope_active = false;
    for (const auto& arm : arms()) arm->turn_off_rope();
}

void rig::load_prop(const gear_data& data) {
    const auto model = DataManager::instance->prop_dictionary.get(prop_name(type, data.metadata_gear->type));
    if (!model || !arm_left) return;
    model->set_color(data.profile.prop_color);
    model->secondary->set_color(data.profile.prop_color);
    arm_left->rope_controller->load(model, data.profile.prop_scale);
    // The left rope goes first: on a reload it unloads the old model, which hides that model's
    // copy too, and this line then shows the copy again.
    arm_right->rope_controller->load(model->secondary, data.profile.prop_scale);
}

void rig::unload_prop() {
    for (const auto& arm : arms())
        if (arm->rope_controller && arm->rope_controller->prop) arm->rope_controller->prop->unload();
}

void rig::set_lights(bool beams, bool flares) {
    for (const auto& light : lights) {
        light->set_enabled(beams);
        light->inner_opacity = light->outer_opacity = beam_opacity;
    }
    for (const auto& flare : lens_flare) flare->set_enabled(flares);
}

void rig::toggle_lights() {
    // The first flare stands for all the lights; a rig without flares can only be switched off
    // here.
    const bool on = !lens_flare.empty() && !lens_flare.front()->enabled();
    set_lights(on, on);
}

void rig::force_lights_on() { set_lights(SaveManager::instance->light_settings_index == volumetric_lights, true); }

void rig::on_late_update() {
    if (!rope_active) return;
    if (optional_line) draw_through(*optional_line, optional_line_points);
    if (left_line_points.empty()) return;
    draw_through(*arm_left->line_support, left_line_points, arm_left->support_point);
    draw_through(*arm_right->line_support, right_line_points, arm_right->support_point);
}

}  // namespace brinehold
