/*
 * Builds the first-person fishing rig as a tree of scene objects and stores its parts in
 * `rig_fishing`, `GameManager`, `RodEffects` and `AnglerFigure`. The helpers run in a fixed order
 * because later ones read fields that earlier ones filled, such as the hanging lure's body, which
 * the resting line carries. The rod, the rod hand and the bend body hang from the arms' pivot, so
 * one pose of the arms moves them together. That pose comes from animator channels that stay
 * behind after building and read the animator's floats and the rig's tilts.
 */
#include "stage/fishing/rod_rig.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/preloaded.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/floating_body.h"
#include "engine/physics/rope.h"
#include "engine/physics/spring_follow.h"
#include "engine/scene/animator.h"
#include "game/core/game_manager.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/fishing_rules.h"
#include "game/fishing/lure.h"
#include "game/fishing/rig_fishing.h"
#include "game/zones/rope_controller.h"
#include "stage/fishing/angler_figure.h"
#include "stage/fishing/rod_effects.h"
#include "stage/fishing/showcase.h"
#include "stage/models/gear/gear_props.h"
#include "stage/models/tackle/tackle_models.h"
#include "stage/world/cameras.h"

// The rig's origin is the angler's feet, and it faces +z over the water.
namespace brinehold {
namespace {

const Vec3 eye_position{0.1f, 1.62f, 0.05f};
// The near plane is close because the hands and the reel are within arm's reach of the eye.
const Lens first_person{.field_of_view = 64, .near_clip = 0.1f};

/// Where the rod's pivot is, and how it is turned so that the rod stands clear of its line and is seen to bend.
const Vec3 arms_position{-0.26f, 0.7f, 0.3f}, arms_angles{10, -7, 0};
/// How they turn against a fish, and to make way for a landed one.
const Vec3 braced{-2, -15, 3}, set_aside{4, -26, 10};
/// Keeps the braced hands in the middle of the picture.
const Vec3 braced_shift{0.19f, 0.02f, 0.06f};
/// From the pivot to the reel seat.
constexpr float arm_length = 0.75f;

/// Heavy for a lure, so that a full cast with the plainest rod carries about 30 m.
constexpr float lure_mass = 2.4f;
/// Degrees above the horizon.
constexpr float cast_elevation = 28;
// The line out and the resting line use this width. The line on the rod takes 0.6 of it, which is
// 0.0018.
constexpr float line_width = 0.003f;

// Only prepares the loop and starts nothing. The caller keeps the source to play it later, or sets
// `play_on_enable` as `add_sounds` does for the fish.
AudioSource& add_loop(Object& object, const std::string& name, float volume) {
    auto& source = object.add<AudioSource>();
    source.clip = resources().load<AudioClip>("loops", name);
    source.loop = true;
    source.volume = volume;
    return source;
}

// Only rank 0 starts out shown. The others have a higher priority, so the first-person view can
// stay shown beneath them while one of them is in use.
template <class Shot>
Shot& add_shot(Object& eye, const std::string& name, int rank) {
    auto& shot = eye.add_child(name).add<Shot>();
    shot.lens = first_person;
    shot.priority = camera_priority::set + rank;
    shot.set_shown(rank == 0);
    return shot;
}

void add_cameras(rig_fishing& rig, Object& eye) {
    rig.vcam_pov = add_shot<VirtualCamera>(eye, "first person", 0);
    rig.vcam_lure = add_shot<VirtualCamera>(eye, "on the lure", 1);
    // Sits on the rig and not on the eye, so turning the eye does not drag the target along.
    rig.look_at = rig.object().add_child("look at");

    rig.vcam_gear = add_shot<OrbitCamera>(eye, "tacklebox", 2);
    // Has to follow `add_shot`, which overwrites the whole lens with the first-person one.
    rig.vcam_gear->lens.field_of_view = 52;
    rig.vcam_gear->object().add<TackleFraming>();
    // A float dropped beside the boat would stand taller than the rod in the picture, and behind the tackle's cards.
    for (VirtualCamera* shot :
         {rig.vcam_pov.get(), rig.vcam_lure.get(), static_cast<VirtualCamera*>(rig.vcam_gear.get())})
        shot->hidden_layers = rig.scene().layer_mask({float_layer});
    rig.ref_RIG_GEAR = eye.add_child("tackle display", {0, 0.1f, 1.4f});
    rig.ref_CENTER_TARGET = rig.ref_RIG_GEAR->add_child("centre");
}

// Sets up two states, a looping "land" and a one-off "cast" that falls back into it. The channels
// keep references to the rig, the arms and the animator, so all three must live as long as the
// animation runs.
void animate_arms(const rig_fishing& rig, Object& arms) {
    Animator& animator = *rig.tension_controller;
    // Sums the base angles, the channel's own pitch and two weighted offsets. With "braced" at 1,
    // "aside" at 0 and a pitch of 0, the arms stand at {10 - 2, -7 - 15, 0 + 3} = {8, -22, 3}.
    const auto lean = animator.channel([&arms, &animator](float angle) {
        arms.set_local_euler(arms_angles + Vec3{angle, 0, 0} + braced * animator.get_float("braced") +
                             set_aside * animator.get_float("aside"));
    });
    // The pitch for "land": a steady part plus a sway that grows with tension. With a long rod, a
    // tension of 1 and no cast it is 11 - 4 = 7 degrees, swaying by 0.35 * 2 = 0.7 either way. The
    // sine ends a whole beat where it began, so the loop has no jump.
    const auto follow_line = [&animator](float beat) {
        const float tension = animator.get_float("tension");
        // A long rod is held lower, so that its tip stays in the picture.
        const float held_low = 11 * animator.get_float("long rod");
        return held_low - 4 * tension - 6 * animator.get_float("cast") +
               0.35f * std::sin(2 * pi * beat) * (1 + tension);
    };
    // The arms reach out as the rod is drawn back, and lift as it is lowered, so that it never leaves the picture.
    const auto reach = [&rig, &arms, &animator](float) {
        // The sign picks the direction: above zero the rod is drawn back, otherwise it is lowered.
        // At -0.5 the shift is {0, 0.25, -0.05}. Forward tilt lifts the arms by its size,
        // whichever way it goes.
        const float drawn = rig.side_tilt / tilt_limit;
        const Vec3 shift = drawn > 0 ? Vec3{-0.05f, -0.24f, 0.62f} * drawn : Vec3{0, 0.5f, -0.1f} * -drawn;
        const Vec3 lift = axis::up * (0.2f * std::abs(rig.forward_tilt) / tilt_limit);
        arms.set_local_position(arms_position + shift + lift + braced_shift * animator.get_float("braced"));
    };
    // Both states pose with `reach`, so the arms keep following the tilts through a cast.
    animator.state("land", 2.6f).drive(lean, follow_line).pose(reach).loop();
    // Key times are shares of the state's length: the pitch peaks at 9 degrees after a quarter of
    // 0.55, and is back at 0 when "land" takes over.
    animator.state("cast", 0.55f).keys(lean, {{0, 0}, {0.25f, 9, Ease::out_quad}, {1, 0}}).pose(reach).then("land");
}

// One body serves all three rod lengths. It rests at the 9 ft tip, and the points for 6 and 12 ft
// are its children, offset so that `arm_length` cancels out and each starts exactly on its "at
// rest" twin. The twins stay fixed to the pivot, so the gap between a pair is how far the body has
// been pulled.
void add_bend_body(rig_fishing& rig, AnglerFigure& angler) {
    const auto tip = [](int feet) { return Vec3{0, arm_length + pole_reach(feet), 0}; };
    Object& tip_body = rig.pivot->add_child("bend", tip(9));
    rig.bend_rb = tip_body.add<Body>();
    rig.bend_rb->mass = 28;
    // Otherwise the body's own mass of 28 would drag the tip down with no fish on the line.
    rig.bend_rb->use_gravity = false;
    // The 6 and 12 ft points lie away from the body's centre, so a turning body would swing them
    // off the rod.
    rig.bend_rb->constraints = freeze::rotation;
    angler.tip_spring = tip_body.add<BodySpring>();
    angler.tip_spring->damping = 0.35f;
    angler.tip_spring->max_offset = 1.3f;

    rig.bend_rb_pole_6 = tip_body.add_child("6 ft", tip(6) - tip(9));
    rig.bend_rb_pole_9 = tip_body.add_child("9 ft");
    rig.bend_rb_pole_12 = tip_body.add_child("12 ft", tip(12) - tip(9));
    rig.normal_pole_6 = rig.pivot->add_child("6 ft at rest", tip(6));
    rig.normal_pole_9 = rig.pivot->add_child("9 ft at rest", tip(9));
    rig.normal_pole_12 = rig.pivot->add_child("12 ft at rest", tip(12));
}

void add_hands(rig_fishing& rig, AnglerFigure& angler) {
    const auto add_part = [](Object& parent, const char* name, MeshPtr mesh, Vec3 position) -> Object& {
        return add_model(parent, name, std::move(mesh), plain_material(), position).object();
    };
    // The hand closes 0.125 below the reel seat, at 0.625 from the pivot.
    angler.rod_hand = add_part(*rig.pivot, "rod hand", rod_hand_mesh(), {0, arm_length - 0.125f, 0});
    angler.rod_hand->set_local_euler({0, -90, 0});
    angler.rod_forearm = add_part(*angler.rod_hand, "forearm", forearm_mesh(), {-0.03f, -0.022f, -0.022f});
    // A child of the angler and not of the pivot, so the arms' pose does not carry it as it does
    // the rod hand.
    angler.crank_hand = add_part(angler.object(), "crank hand", crank_hand_mesh(), Vec3{0});
    angler.crank_forearm = add_part(*angler.crank_hand, "forearm", forearm_mesh(), {0.055f, -0.02f, -0.035f});
}

void add_rod(rig_fishing& rig, AnglerFigure& angler) {
    Object& arms = angler.object().add_child("arms", arms_position);
    // Must be set before `animate_arms`, which dereferences it. Likewise `pivot` must exist before
    // the hands and the bend body are added.
    rig.tension_controller = rig.object().add<Animator>();
    animate_arms(rig, arms);
    rig.pivot = arms.add_child("pivot");
    rig.fishing_pole = rig.pivot->add_child("rod");
    rig.fishing_pole_root = rig.fishing_pole->add_child("reel seat");
    // Rolled a little, so that the reel is not hidden behind the grip.
    rig.fishing_pole_root->set_local_euler({0, 32, 0});
    add_hands(rig, angler);
    add_bend_body(rig, angler);

    rig.lure_starting_position = angler.object().add_child("aim");
    rig.lure_firing_direction = rig.lure_starting_position->add_child("throw");
    // The throw is a child of the aim, so turning the aim swings the cast round while its
    // elevation stays as set here.
    rig.lure_firing_direction->set_local_euler({0, -90, cast_elevation});
}

// Needs `game.boat`, since the cast lure and the hooked fish are its children. The lure that hangs
// from the rod goes into the scene itself.
void add_lures(rig_fishing& rig, RodEffects& effects, GameManager& game) {
    Scene& scene = rig.scene();
    Object& thrown = game.boat->add_child("cast lure");
    thrown.hide();
    thrown.tag = lure::tag;
    thrown.layer = scene.layer("lure");
    rig.rb_lure_active = thrown.add<Body>();
    rig.rb_lure_active->mass = lure_mass;
    rig.rb_lure_active->drag = 0.25f;
    rig.rb_lure_active->angular_drag = 4;
    rig.water_object_lure_active = thrown.add<FloatingBody>();
    rig.water_object_lure_active->max_lift = 0.6f;
    rig.water_object_lure_active->water_drag = 2;
    // Two colliders of the same size, one solid and one a trigger. `RodEffects` holds both, so
    // that it can tell the lure in flight from the lure in the water.
    effects.flying_lure = thrown.add<Collider>(SphereShape{0.08f});
    effects.swimming_lure = thrown.add<Collider>(SphereShape{0.08f}, Solidity::trigger);
    thrown.add<lure>();
    rig.lure_pt = thrown.add_child("knot");

    Object& hanging = scene.add_object("hanging lure");
    hanging.hide();
    rig.rb_lure_static = hanging.add<Body>();
    rig.rb_lure_static->drag = 1.6f;
    rig.static_lure_pt = hanging.add_child("knot");

    rig.lure_trigger = rig.object().add_child("take-back");
    rig.lure_trigger->hide();
    // Collision rules let this layer meet "lure" alone, so boats, fish and land cannot set off the
    // take-back.
    rig.lure_trigger->layer = scene.layer("take_back");
    rig.lure_trigger->add<Collider>(SphereShape{1.5f}, Solidity::trigger);
    rig.lure_trigger->add<lure_trigger>();

    // `add_sounds` puts the fish's loop on this object, so it has to exist by then.
    rig.fish_pivot = game.boat->add_child("hooked fish");
    rig.fish_pivot->hide();
    rig.fish_pivot->add<FishAntics>().effects = effects;
}

// Runs after `add_lures`, because the resting line takes `rb_lure_static` as its load.
void add_lines(rig_fishing& rig, GameManager& game) {
    rig.end_pt = rig.object().add_child("rod tip");
    rig.sag_pt = rig.object().add_child("sag");
    rig.fishing_line = rig.object().add_child("line on the rod").add<LineRenderer>(line_width * 0.6f);
    // One point more than the count, as a curve cut into 20 pieces has 21 ends.
    rig.bezier_line =
        rig.object().add_child("line out").add<LineRenderer>(line_width, Color::white, rig.bezier_vertex_count + 1);
    rig.bezier_line->hide();

    Object& resting = rig.object().add_child("resting line");
    resting.hide();
    auto& rope = resting.add<Rope>();
    // The rope hangs from the same rod tip that the controller follows below, so the two must be
    // changed together.
    rope.top = rig.end_pt;
    rope.load = rig.rb_lure_static;
    rope.load_axis = axis::forward;
    rope.rest_length = 0.38f;
    rope.line = resting.add<LineRenderer>(line_width);
    game.rope_fishing = resting.add<rope_controller>();
    game.rope_fishing->rope = rope;
    game.rope_fishing->follow_target = rig.end_pt;
}

// Gives the settings that the single splash and the steady spray share. Both systems sit on one
// object, so moving it moves both.
ParticleSystem& add_droplets(Object& parent) {
    auto& droplets = parent.add<ParticleSystem>();
    droplets.box = {0.25f, 0, 0.25f};
    droplets.cone_angle = 32;
    droplets.speed = {1, 2.8f};
    droplets.lifetime = {0.5f, 0.95f};
    droplets.gravity = 8;
    droplets.growth = 1.8f;
    return droplets;
}

ParticleSystem& add_rings(Object& parent) {
    static const TexturePtr ring = svg_texture(128, 128, [] {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
            <circle cx="32" cy="32" r="27" fill="none" stroke="#fff" stroke-width="7"/></svg>)";
    });
    auto& rings = parent.add_child("rings").add<ParticleSystem>();
    rings.texture = ring;
    rings.speed = {0, 0};
    rings.lifetime = {1.3f, 1.3f};
    rings.growth = 5;
    // With no speed of their own and in local space, the rings spread about the object and travel
    // with it.
    rings.local_space = rings.loop = rings.play_on_enable = true;
    return rings;
}

void add_spray(rig_fishing& rig, RodEffects& effects) {
    Object& water = rig.object().add_child("spray");
    effects.splash = add_droplets(water);
    effects.spray = add_droplets(water);
    effects.spray->loop = effects.spray->play_on_enable = true;
    effects.rings = add_rings(rig.object());
}

void add_sounds(Stage& stage, rig_fishing& rig) {
    rig.audio_reel = add_loop(rig.object(), "reel", 0.7f);
    rig.audio_drag = add_loop(rig.object(), "drag", 0.8f);
    rig.audio_cast = add_loop(rig.object(), "cast", 0.6f);
    AudioSource& thrashing = add_loop(*rig.fish_pivot, "fish", 1);
    // The source sits on the hooked fish, which starts hidden, so the sound begins when the fish
    // is shown.
    thrashing.play_on_enable = true;
    stage.single<FishingManager>().fish_audio = thrashing;
}

}  // namespace

// `GameManager::boat` must be set before this is called.
void build_rod_rig(Stage& stage) {
    auto& game = stage.single<GameManager>();
    auto& rig = stage.single<rig_fishing>();
    game.rig_fishing = rig;
    // Hidden before the parts go on, since the spray and the rings start playing as soon as they
    // are enabled.
    rig.hide();
    rig.object().add<Preloaded>();
    auto& effects = rig.object().add<RodEffects>();
    effects.rig = rig;

    auto& angler = rig.object().add_child("angler").add<AnglerFigure>();
    angler.rig = rig;

    Object& eye = angler.object().add_child("eye", eye_position);
    // The cameras, the torch, the tackle display and the landed fish are children of the eye, so
    // this pitch tilts them all alike.
    eye.set_local_euler({AnglerFigure::gaze, 0, 0});
    // So that the tackle and the catch show their colours by night and against the sun.
    eye.add_child("head torch", {0.3f, 0.3f, 0.2f}).add<Light>(Light::Type::point, Color::hex(0xfff1dc), 7).intensity =
        0.4f;
    add_cameras(rig, eye);
    add_rod(rig, angler);
    add_lures(rig, effects, game);
    add_lines(rig, game);
    add_spray(rig, effects);
    add_showcase(stage, rig, eye);
    add_sounds(stage, rig);
}

}  // namespace brinehold
