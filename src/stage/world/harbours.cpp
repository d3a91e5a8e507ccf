/*
 * Builds the working part of a harbour from its plan: berths with their piers, dock sensors and
 * mooring lines, then the marker, chest points, music and calm water. build_marina copies the plan
 * into the marina first, because later steps read its port flag, and enters it in the lists last.
 * Harbours must be built in the plans' order, since the first marina becomes the home. What
 * belongs to a berth is placed relative to its slip, so moving the slip moves it all.
 */
#include "stage/world/harbours.h"

#include <fmt/format.h>

#include <array>

#include "engine/audio/audio.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/waves.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/boat/sensor_dock.h"
#include "game/boat/wave_zone.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/zones/pin.h"
#include "stage/models/shore/berth_models.h"
#include "stage/models/shore/parts.h"
#include "stage/stage.h"
#include "stage/world/culling.h"
#include "stage/world/harbour_plan.h"
#include "stage/world/pins.h"
#include "stage/world/scenery.h"

namespace brinehold {

using namespace harbour_layout;

namespace {

/// A dock sensor runs from the quay to past the end of its pier, so that the offer to dock stands wherever a boat lies
/// in its slot, even stopped against the quay. It leaves more than a ship's beam between itself and the next.
constexpr float dock_seaward_x = pier_end_x + 12;
// From x = -34 at the quay to 18, which is 52 m long and centred on x = -8. With a pitch of 22 and
// a width of 10, 12 m stay free between neighbouring sensors.
const Vec2 dock_size{dock_seaward_x - quay_x, 10};
constexpr float dock_centre_x = (dock_seaward_x + quay_x) / 2;
constexpr float calm_radius_ashore = 170, calm_radius_offshore = 70, calm_fade = 130;

/// The bow and stern lines of whichever boat lies in a berth, made fast to the pier.
class MooringLines : public Component {
public:
    explicit MooringLines(boat_point& berth) : berth_(berth) {}

    void on_start() override {
        for (Ref<LineRenderer>& line : lines_) line = object().add_child("line").add<LineRenderer>(0.045f, shore::rope);
    }

    // The lines are laid afresh each frame while an active boat lies in the berth, so that they
    // follow its hull, and are hidden otherwise.
    void on_late_update() override {
        const bool moored = berth_->boat && berth_->boat->object().active();
        for (const Ref<LineRenderer>& line : lines_) line->set_shown(moored);
        if (!moored) return;
        // These bounds are in world space. Reading them as stern to bow along x, and towards the
        // pier along z, works because the harbour and its slips are placed without any rotation.
        const Bounds& hull = berth_->boat->object().get<Collider>().bounds();
        for (const int end : {0, 1}) {
            // End 0 is the stern line and end 1 the bow line. A hull from x = -20 to 20 gets its
            // cleats at -16.8 and 8.
            const float x = lerp(hull.min.x, hull.max.x, end ? 0.7f : 0.08f);
            const Vec3 cleat{x, lerp(hull.min.y, hull.max.y, 0.72f), lerp(hull.min.z, hull.max.z, 0.85f)};
            // The piling is sought in the pier's own space, 2 m further aft for the stern line and
            // 2 m further forward for the bow line, so that the two spread apart. The result goes
            // back to world space to match the cleat.
            sling(*lines_[end], cleat, object().to_world(piling_nearest(object().to_local(cleat).x + (end ? 2 : -2))));
        }
    }

private:
    static void sling(LineRenderer& line, Vec3 from, Vec3 to) {
        constexpr int spans = 8;
        constexpr float sag = 0.5f;
        for (int i = 0; i <= spans; ++i) {
            const float along = float(i) / spans;
            // A parabola that is zero at both ends, so the rope meets the cleat and the piling
            // exactly, and hangs the full 0.5 m at the middle: 4 * 0.5 * 0.5 * 0.5.
            line.set_point(i, lerp(from, to, along) - axis::up * (4 * sag * along * (1 - along)));
        }
    }

    Ref<boat_point> berth_;
    std::array<Ref<LineRenderer>, 2> lines_;
};

// The marker's mesh and material are built once and shared by every berth, so a change to the
// material here would show on all of them.
sensor_dock& add_dock_sensor(Object& slip) {
    static const MeshPtr marker = dock_marker_mesh(dock_size);
    static const MaterialPtr light = additive_material(Color::hex(0x58f0b0, 0.55f));
    Object& object = slip.add_child("dock sensor", {dock_centre_x, 0, 0});
    object.layer = slip.scene().layer("sensor");
    object.add<Collider>(BoxShape{on_chart(dock_size, 10)}, Solidity::trigger);
    auto& sensor = object.add<sensor_dock>();
    sensor.mesh_renderer = object.add<MeshRenderer>(marker, light);
    object.hide();
    return sensor;
}

Object& add_pier(Object& slip) {
    Object& pier = add_shore_model(slip, "pier", pier_mesh(), 600).object();
    add_night_lamps(pier, {pier_lamp_foot + axis::up * shore::lamp_height}, 2, 20);
    // The box is 6 m high and centred 3 m below the deck, so its top is the deck. Across, it
    // covers z from 5.7 to 8.3, just clear of the dock sensor, which ends at 5.
    pier.add<Collider>(BoxShape{{pier_end_x - quay_x, 6, pier_width}}, Solidity::solid,
                       Vec3{(pier_end_x + quay_x) / 2, pier_height - 3, pier_z});
    return pier;
}

boat_point& add_berth(Object& harbour, const HarbourPlan& plan, int index) {
    // The berths are centred on the harbour: three lie at z = -22, 0 and 22, four at -33, -11, 11
    // and 33.
    Object& slip = harbour.add_child(fmt::format("slip {}", index), {0, 0, berth_z(index, int(plan.berths.size()))});
    auto& berth = slip.add_child("berth").add<boat_point>();
    // The quarter turn brings the point's z axis onto the slip's x, the line along which ships
    // lie. The sensor and pier hang on the slip instead, so they are not turned.
    berth.object().set_local_euler({0, 90, 0});
    berth.sensor_dock = add_dock_sensor(slip);
    berth.pier = add_pier(slip);
    berth.pier->add<MooringLines>(berth);
    berth.cost_cash = plan.berths[index].cash;
    berth.cost_gold = plan.berths[index].gold;
    berth.locked = berth.cost_cash > 0;
    // Seen from the sea, the berths count from left to right.
    berth.side_switch_front_facing = true;
    berth.side_switch_max_angle = 180;
    return berth;
}

void describe(marina& place, const HarbourPlan& plan) {
    // Anything but a marina counts as a port, so derricks and trawlers set this flag as well as
    // their own.
    place.port = plan.kind != HarbourKind::marina;
    place.oil_derrick = plan.kind == HarbourKind::derrick;
    place.freezer_trawler = plan.kind == HarbourKind::trawler;
    place.logo = logo_texture(plan.logo);
    place.title = plan.title;
    place.location = plan.location;
    place.description = plan.description;
    place.description_perk = plan.perk;
    place.flag_country_id = plan.country;
    place.flag_state_id = plan.state;
    place.flag_repair_bonus = plan.repair_bonus;
    place.promo_link = plan.promo_link.value_or("");
    // The flag tells a price of 0 from no price at all, since both leave cash_value at 0.
    place.custom_price = plan.price.has_value();
    place.cash_value = plan.price.value_or(0);
}

AudioSource& add_speakers(Object& harbour) {
    auto& speakers = harbour.add_child("speakers", {quay_x, 4, 0}).add<AudioSource>();
    speakers.loop = speakers.spatial = speakers.play_on_enable = true;
    speakers.min_distance = 110;
    speakers.max_distance = 450;
    speakers.volume = 0.6f;
    return speakers;
}

// The wave system and the trigger get the same radius about the same point. The fade of 130 m goes
// to the waves alone, so the trigger ends where the fade begins.
void calm_the_water(Object& harbour, const HarbourPlan& plan) {
    const float radius = plan.ashore() ? calm_radius_ashore : calm_radius_offshore;
    harbour.scene().system<Waves>().calms.push_back({plan.at, radius, calm_fade});
    Object& zone = harbour.add_child("calm water");
    zone.layer = harbour.scene().layer("sensor");
    zone.add<Collider>(SphereShape{radius}, Solidity::trigger);
    zone.add<wave_zone>();
}

}  // namespace

marina& build_marina(Stage& stage, const HarbourPlan& plan) {
    auto& data = stage.single<DataManager>();
    Object& harbour = stage.single<GameManager>().world->add_child(plan.id, on_chart(plan.at));
    harbour.layer = stage.scene().layer("terrain");
    auto& place = harbour.add<marina>();
    describe(place, plan);
    // This has to be asked before the marina joins the list below, or no marina would ever be the
    // home.
    const bool is_home = !place.port && data.marina_list.empty();
    place.locked = !is_home && !place.freezer_trawler;

    // A port comes and goes as a whole. A marina's music and markers stay, and only its berths are culled.
    Object& berths = harbour.add_child("berths");
    for (int i = 0; i < std::ssize(plan.berths); ++i) place.boat_points.push_back(add_berth(berths, plan, i));
    place.cull_sensor = add_cull_sensor(stage, place.port ? harbour : berths, quay_reach);

    pin& marker = add_pin(harbour.add_child(plan.id), pin_type::location);
    marker.marina = place;
    place.marker = marker.object();
    place.chest_points = harbour.add_child("chest points");
    for (const Vec2 point : plan.chest_points) place.chest_points->add_child("chest point", on_chart(point));
    place.speakers = add_speakers(harbour);
    calm_the_water(harbour, plan);

    (place.port ? data.port_list : data.marina_list).push_back(place);
    // A derrick is in this list as well as in the port list.
    if (place.oil_derrick) data.oil_derrick_list.push_back(place);
    return place;
}

}  // namespace brinehold
