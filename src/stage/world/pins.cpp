#include "stage/world/pins.h"

#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/boat/waypoint.h"
#include "game/zones/pin.h"

namespace brinehold {

namespace {

/// A pin counts as in view from this many metres outside it, so that its pop-up slides in from the edge.
constexpr float view_margin = 250;

/// The pin's stand-in on the chart's layer; the pin itself may need another.
class ChartMark : public Component {
public:
    Ref<pin> marked;

    void on_became_visible() override { marked->on_became_visible(); }
    void on_became_invisible() override {
        if (marked) marked->on_became_invisible();
    }
};

/// Has bounds, and nothing to draw.
MeshPtr mark_mesh() {
    static const MeshPtr mesh = std::make_shared<Mesh>(
        Geometry{{{.position = {-view_margin, 0, -view_margin}}, {.position = {view_margin, 1, view_margin}}}, {}});
    return mesh;
}

MeshPtr beacon_mesh() {
    static const MeshPtr mesh = make_mesh([](MeshBuilder& m) {
        m.paint([](Vec3 at, Vec3) { return Color::white.with_alpha(at.y < 500 ? 1 : 0); });
        m.lathe({{1.5f, -3}, {9, 250}, {16, 700}}, 8);
    });
    return mesh;
}

}  // namespace

pin& add_pin(Object& object, pin_type type) {
    auto& added = object.add<pin>();
    added.type = type;
    Object& mark = object.add_child("chart mark");
    mark.layer = object.scene().layer("chart");
    mark.add<ChartMark>().marked = added;
    mark.add<MeshRenderer>(mark_mesh()).report_visibility();
    return added;
}

void make_reachable(pin& marked) {
    marked.object().tag = pin_tag::trap;
    marked.object().layer = marked.scene().layer("pin");
    marked.object().add<Collider>(SphereShape{2}, Solidity::trigger);
}

Object& build_gear_pin(Object& parent) {
    pin& gear = add_pin(parent.add_child("pin"), pin_type::trap);
    make_reachable(gear);
    return gear.object();
}

Object& build_boat_marker(Object& parent) { return add_pin(parent.add_child("boat marker"), pin_type::boat).object(); }

Object& build_waypoint_beacon(Object& parent) {
    const MaterialPtr light = unlit_material(Color::white.with_alpha(0.5f));
    light->fogged = false;
    MeshRenderer& beacon = add_model(parent, "waypoint", beacon_mesh(), light);
    beacon.object().add<waypoint>().mesh_renderer = beacon;
    return beacon.object();
}

}  // namespace brinehold
