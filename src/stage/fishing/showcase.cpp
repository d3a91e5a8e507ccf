/*
 * Builds the stand that lifts a landed fish into view, and the animation that raises, sways and
 * lowers it. A hoist carries three places, each with its own landing tool, and `ShowcaseFit`
 * rescales a place to suit the length of the hooked fish. The "open" state leads into the looping
 * "hang" by itself, while "close" ends by resetting the fish through `ui_util`.
 */
#include "stage/fishing/showcase.h"

#include <cmath>

#include "engine/graphics/particle_system.h"
#include "engine/scene/animator.h"
#include "game/fishing/fishing_context.h"
#include "game/ui/ui_util.h"
#include "stage/fishing/rod_effects.h"
#include "stage/models/tackle/tackle_models.h"

namespace brinehold {
namespace {

/// On a landing tool's place: scales it so that a sardine and a marlin both fill the picture.
class ShowcaseFit : public Component {
public:
    /// How long, in metres, the smallest and the largest fish appear.
    float shortest = 1, longest = 1;

    // Fits at once, so that the first picture does not show the scale left by the previous fish.
    void on_enable() override { on_update(); }
    void on_update() override {
        const float length = hooked_length();
        // Divides the wanted length by the real one, which must not be zero. With 1 and 1.25 as
        // limits, a fish of 0.25 m is scaled by 1 / 0.25 = 4, and one of 2.5 m by 1.25 / 2.5 =
        // 0.5.
        object().set_local_scale(lerp(shortest, longest, inverse_lerp(0.25f, 2 * longest, length)) / length);
    }
};

ParticleSystem& add_fish_bucks(Object& showcase) {
    static const TexturePtr note = svg_texture(64, 32, [] {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 32"><rect width="64" height="32" rx="3"
            fill="#4fd1d9"/><rect x="4" y="4" width="56" height="24" rx="2" fill="none" stroke="#e6fbfc" stroke-width="2"/>
            <path d="M18 16Q29 6 40 15L47 10V22L40 17Q29 26 18 16Z" fill="#0d5560"/></svg>)";
    });
    auto& notes = showcase.add_child("fish bucks", {0, -0.3f, 0.15f}).add<ParticleSystem>();
    notes.texture = note;
    notes.size = {0.09f, 0.12f};
    // Matches the texture, which is half as high as it is wide.
    notes.aspect = 0.5f;
    notes.cone_angle = 55;
    notes.speed = {1.2f, 2.2f};
    notes.lifetime = {1.4f, 2};
    notes.spin = {-240, 240};
    notes.gravity = 1.6f;
    notes.drag = 1.5f;
    notes.flutter = 0.08f;
    notes.local_space = true;
    notes.lit = false;
    return notes;
}

/// A landing tool, and the place where it holds a fish so that the fish looks `shortest` to `longest` metres long.
std::pair<Ref<Object>, Ref<Object>> add_tool(rig_fishing& rig, Object& hoist, MeshPtr mesh, float height,
                                             float shortest, float longest) {
    Object& place = hoist.add_child("place", {0, height, 0});
    auto& fit = place.add<ShowcaseFit>();
    fit.shortest = shortest;
    fit.longest = longest;
    auto& tool = add_model(place, "tool", std::move(mesh), fittings_material());
    // The order of the `add_tool` calls sets the index here: gripper, gaff, side gaff.
    rig.gaff_renderers.push_back(tool);
    // Hides just the model. The place stays active, and since the tool is its child, it is scaled
    // along with the fish.
    tool.hide();
    return {tool.object(), place};
}

}  // namespace

void add_showcase(Stage& stage, rig_fishing& rig, Object& eye) {
    // In the middle of the room that the results card leaves.
    Object& showcase = eye.add_child("landed fish", {-0.29f, 0, 1.3f});
    showcase.hide();
    rig.fish_results = showcase;
    Object& hoist = showcase.add_child("hoist");
    // The first of each pair is the tool and the second the place that holds the fish.
    std::tie(rig.gripper_hook_point, rig.gripper_snap_point) = add_tool(rig, hoist, gripper_mesh(), 0.52f, 1, 1.25f);
    std::tie(rig.gaff_hook_point, rig.gaff_snap_point) = add_tool(rig, hoist, gaff_mesh(), 0.6f, 1, 1.25f);
    std::tie(rig.gaff_side_hook_point, rig.gaff_side_snap_point) = add_tool(rig, hoist, gaff_mesh(), 0.1f, 1.1f, 1.27f);
    ParticleSystem& notes = add_fish_bucks(showcase);
    stage.single<FishingManager>().dollar_FX = notes;

    auto& animator = showcase.add<Animator>();
    rig.fish_results_anim = animator;
    // The hoist belongs to the scene, so the reference stays good after this function returns.
    const auto lift = animator.channel([&hoist](float height) { hoist.set_local_position({0, height, 0}); });
    const auto twist = animator.channel([&hoist](float angle) { hoist.set_local_euler({0, angle, 0}); });
    // At this depth even the highest place, 0.6 up the hoist, is a metre below the middle of the
    // showcase.
    constexpr float out_of_sight = -1.6f;
    animator.state("open", 0.8f)
        .keys(lift, {{0, out_of_sight}, {1, 0, Ease::out_back}})
        .keys(twist, {{0, 70}, {1, 0, Ease::out_quad}})
        .at(0.4f, BIND(notes, play))
        .then("hang");
    // Starts from 0 degrees, where "open" left the twist. The height is not driven here and stays
    // at 0, which is also where "close" picks it up.
    animator.state("hang", 5).drive(twist, [](float beat) { return 16 * std::sin(2 * pi * beat); }).loop();
    animator.state("close", 0.4f)
        .keys(lift, {{0, 0}, {1, out_of_sight, Ease::in_back}})
        .at_end(BIND(stage.single<ui_util>(), reset_fish));
}

}  // namespace brinehold
