/*
 * Dresses a boat that already has its physics, hanging meshes, materials, lamps and lettering on
 * its object and storing references to them in the boat's own fields. add_boat_looks is the way
 * in: it works out the hull lines once and passes them to the steps that must follow the hull's
 * shape. The ship in built.controller has to exist beforehand, because the propulsion step ties
 * each outboard to one of its rudders. Materials that are the same for every boat are function
 * statics, made at first use and shared.
 */
#include <algorithm>
#include <cmath>

#include "engine/graphics/light.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/ship.h"
#include "engine/scene/scene.h"
#include "game/boat/boat.h"
#include "game/zones/gear_holder.h"
#include "stage/models/boats/boat_template.h"
#include "stage/models/boats/shipwright.h"
#include "stage/world/effects.h"

namespace brinehold {
namespace {

/// Turns its object as fast as the ship's engines run.
class PaddleWheel : public Component {
public:
    // Must be set as soon as the component is added, since on_update uses it without a check.
    Ref<Ship> ship;

    void on_update() override {
        constexpr float degrees_a_second = 170;
        // Frame time keeps the turn independent of the frame rate: at revs of 0.5, a frame of 0.02
        // seconds turns the wheel 170 * 0.5 * 0.02 = 1.7 degrees. Negative revs turn it backwards.
        object().rotate(axis::right, degrees_a_second * ship->revs() * scene().frame_time());
    }
};

/// Dark by day and lamplit by night.
const MaterialPtr& window_material() {
    static const MaterialPtr material = [] {
        MaterialPtr window = lit_material(Color::hex(0x1b3345), 0.9f);
        window->emission = Color::hex(0xf2c574);
        window->glows_at_night = true;
        return window;
    }();
    return material;
}

const MaterialPtr& glass_material() {
    static const MaterialPtr material = [] {
        MaterialPtr glass = transparent_material(Color::hex(0x3f7791, 0.3f));
        glass->two_sided = true;
        return glass;
    }();
    return material;
}

void add_paint_groups(boat& built, const BoatPlan& plan) {
    const BoatPaint& paint = plan.design.model.paint;
    const std::tuple<const char*, Surface, PaintDesign> parts[]{{"Hull", Surface::hull, paint.hull},
                                                                {"Cabin", Surface::cabin, paint.cabin},
                                                                {"Deck", Surface::deck, paint.deck},
                                                                {"Trim", Surface::trim, paint.trim}};
    for (const auto& [name, surface, coat] : parts) {
        material_group& group = built.material_groups.emplace_back();
        group.name = name;
        group.material_type = coat.material;
        group.color = coat.color;
        group.decal_enabled = surface == Surface::hull;
        // The mesh comes from the plan, which all boats of this model share, while the colour is
        // set through the material of this boat's own renderer.
        group.mesh_renderers = {add_model(built.object(), name, plan.meshes[surface], lit_material(coat.color))};
    }
}

void add_unpainted_parts(boat& built, const BoatPlan& plan) {
    static const MaterialPtr fittings = lit_material(Color::white, 0.4f), mask = water_mask_material();
    Object& object = built.object();
    add_model(object, "fittings", plan.meshes[Surface::fixed], fittings);
    add_model(object, "windows", plan.meshes[Surface::window], window_material());
    add_model(object, "glass", plan.meshes[Surface::glass], glass_material());
    if (plan.design.model.hull.deck < 1) add_model(object, "dry well", plan.meshes[Surface::water_mask], mask);
}

void add_propulsion(boat& built, const BoatModel& model, const HullLines& lines) {
    static const MaterialPtr enamel = lit_material(Color::white, 0.7f);
    const Vec3 stern = lines.rail(0);
    // The motor mesh is at its true size on a hull of 6.2 metres. The clamp stops it growing with
    // the ship: 12 metres would give 1.94 and gets 1.15.
    const float scale = std::clamp(model.hull.length / 6.2f, 0.6f, 1.15f);
    for (int i = 0; i < model.outboards; ++i) {
        // Spreads the motors evenly about the centreline: at scale 1, two sit at x = -0.31 and
        // 0.31, and three at -0.62, 0 and 0.62.
        const float x = (float(i) - float(model.outboards - 1) / 2) * 0.62f * scale;
        Object& motor =
            add_model(built.object(), "outboard", outboard_mesh(), enamel, {x, stern.y - 0.05f, stern.z}).object();
        motor.set_local_scale(scale);
        // The index is in range only because add_ship sized the rudders to the larger of 1 and
        // this same outboard count.
        built.controller->rudders[std::size_t(i)].blade = motor;
    }
    if (const auto radius = model.paddle_wheel) {
        // The wheel's radius is 1 before scaling, so 1.08 radii leave a gap of 0.08 radii behind
        // the stern rail, and 0.62 radii of height let the lowest 0.38 dip below y = 0. With a
        // radius of 2 the axle is 1.24 up and 2.16 behind the rail.
        const Vec3 axle{0, *radius * 0.62f, stern.z - *radius * 1.08f};
        Object& wheel = add_model(built.object(), "paddle wheel", paddle_wheel_mesh(), enamel, axle).object();
        // The mesh is one metre wide and stern.x is half the breadth at the rail, so 1.6 times it
        // covers 80 percent of the stern.
        wheel.set_local_scale({stern.x * 1.6f, *radius, *radius});
        wheel.add<PaddleWheel>().ship = built.controller;
    }
}

void add_wake(boat& built, const HullLines& lines) {
    const float stem = lines.skin(1, 0).z, stern = lines.skin(0, 0).z;
    // Centred between the ends of the waterline rather than on the boat's origin, which need not
    // be midway.
    Object& waterline = built.object().add_child("waterline", {0, 0, (stem + stern) / 2});
    add_wake_and_spray(waterline, stem - stern, 2 * lines.skin(0.3f, 0).x);
}

/// On each quarter, where the side is nearly flat, and across the stern unless something hangs there.
void add_name_labels(boat& built, const BoatDesign& design, const HullLines& lines) {
    const HullDesign& hull = design.model.hull;
    Object& names = built.object().add_child("names");
    const auto label = [&](Vec3 place, Vec3 outward, float height, float width) {
        // The small gap keeps the letters from sinking into the hull or flickering against it. It
        // grows with the boat: 0.04 metres at a length of 10.
        Object& object = names.add_child("name", place + outward * (0.02f + hull.length * 0.002f));
        object.set_local_rotation(look_rotation(-outward));
        object.add<WorldText>(height, width).draw_distance = 60 + 4 * hull.length;
    };
    const float t = 0.26f, height = hull.freeboard * 0.5f, y = hull.freeboard * 0.53f;
    for (const float side : {-1.0f, 1.0f}) {
        // Only the position and the normal are mirrored, never the text object's scale, so the
        // name reads the right way round on both sides.
        const Vec3 flip{side, 1, 1};
        label(lines.skin(t, y) * flip, lines.normal(t, y) * flip, height, hull.length * 0.26f);
    }
    if (design.model.outboards == 0 && !design.model.paddle_wheel) {
        // Swapping the two parts of the slope gives a vector square to the stern that points aft:
        // for an upright stern, where up.z is 0 and up.y is 1, it is {0, 0, -1}. A raked stern
        // tilts the label with it.
        const Vec3 corner = lines.skin(0, lines.sheer(0) * 0.55f), up = lines.rail(0) - corner;
        label({0, corner.y, corner.z}, normalized(Vec3{0, up.z, -up.y}), height, corner.x * 1.6f);
    }
    built.names_container = names;
    built.boat_name = design.name;
    // Weighs green most, as the eye does, to choose dark letters for a pale hull and light ones
    // otherwise: white scores 1.0 and gets dark letters, pure red scores 0.3 and gets light ones.
    const bool pale = glm::dot(design.model.paint.hull.color.rgb(), Vec3{0.3f, 0.6f, 0.1f}) > 0.55f;
    built.boat_name_color = Color::hex(pale ? 0x16283c : 0xf7f2e2);
}

void add_work_light(boat& built, Object& mast, Vec3 place, Vec3 euler, float reach, float width, float lit_range) {
    Object& lamp = mast.add_child("lamp", place);
    lamp.set_local_euler(euler);
    built.lights.push_back(lamp.add<LightBeam>(reach, width));
    built.lens_flare.push_back(lamp.add<LensFlare>(Color::hex(0xfff1cf), 0.5f + reach * 0.02f, lit_range));
    // The beam and its flare start switched off together, and stand at the same index in their two
    // lists.
    built.lights.back()->set_enabled(false);
    built.lens_flare.back()->set_enabled(false);
}

void add_mast(boat& built, const BoatModel& model) {
    const MastLayout layout = mast_layout(model);
    Object& mast = built.object().add_child("mast", model.mast.at);
    const auto mount = [&](const char* name, Vec3 place) -> Object& {
        Object& object = mast.add_child(name, place);
        object.set_local_scale(layout.scale);
        return object;
    };
    // Writes the new renderer and flare straight into the holder's fields through the last two
    // parameters.
    const auto side_light = [&](Vec3 place, Color color, Ref<MeshRenderer>& lamp, Ref<LensFlare>& flare) {
        Object& object = mount("side light", place);
        lamp = object.add<MeshRenderer>(lamp_mesh(color), plain_material());
        flare = object.add<LensFlare>(color, 0.7f * layout.scale, 0.0f);
    };
    // The layout gives starboard places only; this mirrors them across the centreline.
    const Vec3 to_port{-1, 1, 1};
    gear_holder& holder = mast.add<gear_holder>();
    holder.radar_spawnpoint = mount("radar mount", layout.radar);
    holder.antenna_spawnpoint_left = mount("antenna mount", layout.starboard_antenna * to_port);
    holder.antenna_spawnpoint_right = mount("antenna mount", layout.starboard_antenna);
    side_light(layout.starboard_light * to_port, Color::hex(0xff4a3c), holder.light_left, holder.flare_left);
    side_light(layout.starboard_light, Color::hex(0x3cf08a), holder.light_right, holder.flare_right);
    built.gear_holder = holder;

    // Despite its name, above_deck is measured from the boat's origin: a mast standing at y = 2
    // and 3 metres tall gives 5, and so a floodlight reach of 6.
    const float length = model.hull.length, above_deck = model.mast.at.y + model.mast.height;
    add_work_light(built, mast, layout.searchlight, {9, 0, 0}, 14 + length, 24, 0);
    add_work_light(built, mast, layout.floodlight, {42, 180, 0}, 1.2f * above_deck, 60, 4 + 1.1f * length);
}

}  // namespace

void add_boat_looks(boat& built, const BoatPlan& plan) {
    const BoatModel& model = plan.design.model;
    const HullLines lines{model.hull};
    add_paint_groups(built, plan);
    add_unpainted_parts(built, plan);
    add_propulsion(built, model, lines);
    add_wake(built, lines);
    add_name_labels(built, plan.design, lines);
    add_mast(built, model);
}

}  // namespace brinehold
