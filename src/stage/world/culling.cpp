#include "stage/world/culling.h"

#include "engine/physics/collider.h"
#include "game/boat/cull_sensor.h"
#include "game/boat/rig_camera.h"
#include "game/core/game_manager.h"
#include "stage/stage.h"

namespace brinehold {

namespace {

/// The longest of the draw distances, in metres.
constexpr float range_of_sight = 4500;

/// A warp hides all the land until the next physics step. This brings it back before a frame is drawn without it.
class Lookout : public Component {
public:
    void on_physics_step() override { in_sight_.clear(); }
    void on_trigger_stay(Collider& other) override { in_sight_.push_back(other.object().get<cull_sensor>().terrain); }
    void on_late_update() override {
        for (const Ref<Object> scenery : in_sight_) scenery->show();
    }

private:
    Refs<Object> in_sight_;
};

}  // namespace

void build_lookout(Stage& stage) {
    Object& lookout = stage.single<rig_camera>().object().add_child("lookout");
    lookout.layer = stage.scene().layer("lookout");
    lookout.add<Body>().kinematic = true;
    lookout.add<Collider>(SphereShape{1}, Solidity::trigger);
    lookout.add<Lookout>();
}

Object& add_cull_sensor(Stage& stage, Object& scenery, float radius, Vec3 centre) {
    Object& sensor = stage.single<GameManager>().cull_sensors->add_child(scenery.name);
    sensor.layer = stage.scene().layer("cull");
    sensor.set_position(scenery.to_world(centre));
    sensor.add<Collider>(SphereShape{radius + range_of_sight}, Solidity::trigger);
    sensor.add<cull_sensor>().terrain = scenery;
    return sensor;
}

}  // namespace brinehold
