/*
 * Builds spinning and casting reels as trees of parts and fills in the `reel` component that names
 * the moving ones. `build_reel` adds the component and its two animators first, because
 * `build_spinning` and `build_casting` add states to them. Both kinds fill the same fields and
 * offer the same state names, "lay" on the guide and "lock" and "popped" on the arc, although the
 * parts behind them differ. The rod's seat is the origin, with a spinning reel on the +z side and
 * a casting reel on the -z side.
 */
#include "engine/scene/animator.h"
#include "stage/models/tackle/tackle_models.h"

namespace brinehold {

using namespace tackle_colors;

namespace {

/// Where the shaft of a spinning reel's rotor runs, below the rod; and the axle of a casting reel's spool, above it.
constexpr float rotor_z = 0.088f, axle_z = -0.046f;

// `side` is 1 or -1 and sets which way the foot is shifted along z. It ends by going back to slot
// 0 and white because both callers carry straight on with the painted body.
void model_foot(MeshBuilder& m, float side) {
    m.slot(1).color(steel).bevelled_box({0, 0, 0.002f * side}, {0.014f, 0.075f, 0.005f}, 0.0015f).slot(0).color(white);
}

void model_crank(MeshBuilder& m) {
    m.slot(1).color(steel).cylinder({0, 0, 0}, {0.022f, 0, 0}, 0.005f, 6);
    m.tube({{0.02f, 0.008f, 0}, {0.022f, -0.02f, 0}, {0.032f, -0.055f, 0}}, 0.004f);
    m.cylinder({0.03f, -0.055f, 0}, {0.045f, -0.055f, 0}, 0.003f, 5);
    // The knob's place comes from the shared `crank_knob`, but the spindle above is written in
    // plain numbers, so the two must be moved together.
    m.slot(0).color(white).ellipsoid(crank_knob, {0.018f, 0.013f, 0.013f}, 8);
}

// ---- Spinning

void model_spinning_body(MeshBuilder& m) {
    model_foot(m, 1);
    m.tube(spline({{0, 0, 0.002f}, {0, -0.008f, 0.03f}, {0, -0.028f, 0.068f}}, 3), 0.0065f, 6);
    m.ellipsoid({0, -0.036f, rotor_z}, {0.02f, 0.037f, 0.03f}, 12);
    // The boss ends at x = 0.021 and the crank is placed at 0.018 on the same line, so the crank's
    // shaft starts inside it.
    m.slot(1).color(steel).cylinder({-0.021f, -0.036f, rotor_z}, {0.021f, -0.036f, rotor_z}, 0.011f, 10);
}

void model_rotor(MeshBuilder& m) {
    m.lathe({{0, -0.008f}, {0.02f, -0.006f}, {0.028f, 0.008f}, {0.027f, 0.02f}, {0, 0.02f}}, 12);
    // The arms end at x = ±0.038, y = 0.045. The bail is hung at that height and its wire ends at
    // the same x, so these numbers must agree.
    m.mirrored([&] { m.beam({0.026f, 0.004f, 0}, {0.038f, 0.045f, 0}, {0.011f, 0.006f}); });
}

void model_bail(MeshBuilder& m) {
    // Both ends lie on the x axis, which is the line the bail flips about, so they stay on the
    // rotor's arms at any angle.
    const Path wire{
        {-0.038f, 0, 0}, {-0.029f, 0.008f, 0.03f}, {0, 0.012f, 0.043f}, {0.029f, 0.008f, 0.03f}, {0.038f, 0, 0}};
    m.slot(1).color(steel).tube(spline(wire, 3), 0.0017f, 4).sphere({0.038f, 0, 0}, 0.005f, 6);
}

// Profile points are radius and height. The narrow waist of 0.02 between lips of 0.029 is where
// the line goes; its cylinder has a radius of 0.0255 and so fills the waist without passing the
// lips.
void model_spinning_spool(MeshBuilder& m) {
    m.lathe({{0, 0},
             {0.029f, 0},
             {0.029f, 0.014f},
             {0.02f, 0.016f},
             {0.02f, 0.04f},
             {0.029f, 0.042f},
             {0.027f, 0.046f},
             {0, 0.047f}},
            14);
    m.slot(1)
        .color(rubber)
        .cylinder({0, 0.046f, 0}, {0, 0.052f, 0}, 0.017f, 10)
        .box({0, 0.056f, 0}, {0.028f, 0.009f, 0.006f});
}

void build_spinning(reel& model, Object& root) {
    auto& body = add_tackle_part(root, "spinning body", model_spinning_body);
    auto& rotor = add_tackle_part(root, "rotor", model_rotor, {0, 0, rotor_z});
    auto& spool = add_tackle_part(root, "spinning spool", model_spinning_spool, {0, 0.018f, rotor_z});
    auto& crank = add_tackle_part(root, "crank", model_crank, {0.018f, -0.036f, rotor_z});
    // The bail is a child of the rotor, so it goes round with it. The spool hangs from the root
    // instead and is not carried by the rotor's turning.
    Object& bail = add_tackle_part(rotor.object(), "bail", model_bail, {0, 0.045f, 0}).object();
    add_paint_group(model, material_type::plastic, {body, rotor});
    add_paint_group(model, material_type::plastic, {spool, crank});
    // The line is a part of its own and is left out of the paint groups, apart from the spool's
    // colours.
    model.line_spool_renderer = add_tackle_part(spool.object(), "spun line", [](MeshBuilder& m) {
        m.cylinder({0, 0.015f, 0}, {0, 0.041f, 0}, 0.0255f, 14);
    });

    model.handle = crank.object();
    model.spinner = rotor.object();
    model.spool = model.line_spool = model.drag = spool.object();
    model.line_pts = {rotor.object().add_child("lay", {0.024f, 0.045f, 0}), bail.add_child("roller", {0.038f, 0, 0})};
    model.cast_spin = root.add_child("open spool", {0, 0.062f, rotor_z});
    model.cast_spin_line_pt = model.cast_spin->add_child("lip", {0, 0, -0.026f});
    model.cast_spin->hide();

    // `spool` is itself a reference, so the closure refers to the component and not to a local
    // variable, and still works after this function returns. The stroke is added to the rest
    // height of 0.018, so the spool moves between 0.018 and 0.027.
    const auto stroke = model.guide->channel([&spool](float y) {
        spool.object().set_local_position({0, 0.018f + y, rotor_z});
    });
    // The first and last keys are equal, so the loop has no jump.
    model.guide->state("lay", 4).keys(stroke, {{0, 0}, {0.5f, 0.009f}, {1, 0}}).loop();
    const auto flip = model.arc->channel([&bail](float angle) { bail.set_local_euler({angle, 0, 0}); });
    model.arc->state("lock", 0.1f).hold(flip, 0);
    model.arc->state("popped", 0.12f).keys(flip, {{0, 0}, {1, -140}});
}

// ---- Casting

void model_side_plates(MeshBuilder& m) {
    model_foot(m, -1);
    m.box({0, 0, -0.009f}, {0.062f, 0.03f, 0.01f});
    m.mirrored([&] {
        // The lathe's axis is y, so the plate is rolled by -90 degrees to point outwards along x,
        // covering 0.026 to 0.047; the mirror makes the other side.
        m.at({0.026f, 0, axle_z}, {0, 0, -90}, [&] {
            m.lathe({{0, 0}, {0.038f, 0}, {0.038f, 0.012f}, {0.03f, 0.019f}, {0, 0.021f}}, 16);
        });
    });
    m.slot(1).color(steel);
    // Here a bar's x is its height and its y is an offset along z from the axle. The three bars
    // stand about 0.033 from the axle, outside the wound line's radius of 0.026 and within the
    // plates' 0.038.
    for (Vec2 bar : {Vec2{0.031f, -0.012f}, Vec2{-0.028f, -0.018f}, Vec2{0.028f, 0.018f}})
        m.cylinder({-0.027f, bar.x, axle_z + bar.y}, {0.027f, bar.x, axle_z + bar.y}, 0.003f, 5);
}

void model_casting_trim(MeshBuilder& m) {
    m.mirrored([&] { m.torus({0.032f, 0, axle_z}, axis::right, 0.038f, 0.0028f, 16, 4); });
    m.at({0.052f, -0.008f, axle_z}, [&] {
        m.radial(
            5,
            [&] {
                m.cone({0, 0, 0}, {0, 0.022f, 0}, 0.005f, 0.0025f, 5);
            },
            axis::right);
    });
}

void build_casting(reel& model, Object& root) {
    auto& plates = add_tackle_part(root, "side plates", model_side_plates);
    auto& trim = add_tackle_part(root, "casting trim", model_casting_trim);
    auto& crank = add_tackle_part(root, "crank", model_crank, {0.042f, -0.008f, axle_z});
    add_paint_group(model, material_type::plastic, {plates});
    add_paint_group(model, material_type::plastic, {trim, crank});

    // The spool turns about its own y, like a rotor, so its axle is laid on its side.
    Object& axle = root.add_child("axle", {0, 0, axle_z});
    axle.set_local_euler({0, 0, 90});
    model.line_spool_renderer = add_tackle_part(axle, "wound line", [](MeshBuilder& m) {
        m.flat().cylinder({0, -0.026f, 0}, {0, 0.026f, 0}, 0.026f, 12);
    });
    Object& pawl = add_tackle_part(root, "level wind", [](MeshBuilder& m) {
                       m.slot(1).color(steel).torus({0, 0, 0}, axis::up, 0.006f, 0.0018f, 8, 4);
                   }).object();

    model.handle = crank.object();
    // This reads `line_spool_renderer`, so it must come after the line part is made. The wound
    // line is what turns, while `line_spool` is the tilted axle that holds it.
    model.spinner = model.spool = model.line_spool_renderer->object();
    model.line_spool = axle;
    model.drag = trim.object();
    model.line_pts = {root.add_child("lay", {0, 0.004f, axle_z - 0.026f}), pawl};

    // The pawl was made at the root's origin, and this channel also supplies its y and z. It may
    // capture `pawl` by reference for the same reason as the spinning stroke.
    const auto travel = model.guide->channel([&pawl](float x) {
        pawl.set_local_position({x, 0.036f, axle_z - 0.02f});
    });
    // The key times match the distances, 0.018 in a quarter and 0.036 in a half, so the average
    // speed is the same on each leg. The travel stays inside the line's half width of 0.026.
    model.guide->state("lay", 6).keys(travel, {{0, 0}, {0.25f, 0.018f}, {0.75f, -0.018f}, {1, 0}}).loop();
    // These two states move nothing, as there is no bail to flip, but the names exist as on a
    // spinning reel.
    model.arc->state("lock");
    model.arc->state("popped");
}

}  // namespace

Object& build_reel(Object& parent, const metadata_fishing_gear& record) {
    Object& root = parent.add_child(record.name);
    auto& model = root.add<reel>();
    model.guide = root.add<Animator>();
    model.arc = root.add<Animator>();
    // Any value other than "casting" gives a spinning reel.
    if (record.sub_category == "casting")
        build_casting(model, root);
    else
        build_spinning(model, root);
    return root;
}

}  // namespace brinehold
