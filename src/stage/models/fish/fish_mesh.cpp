/*
 * Builds a fish out of sheets, lathed rings and cones, placing each part on the body's own
 * sections so that fins, eyes and headgear follow whatever shape the look describes. The fins,
 * tail included, share one routine that stretches a web over rays, and differ only in the function
 * that places its points. The flanks are laid out on the same grid as the skin's texture, so the
 * two must change together. Each part sets its own slot and colour, because both carry over from
 * one call to the next.
 */
#include "stage/models/fish/fish_mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace brinehold {
namespace {

constexpr int body_rows = 24, flank_steps = 8, ray_steps = 3;
constexpr Color pupil = Color::hex(0x07090c), gullet = Color::hex(0x7a3038), blind_side = Color::hex(0xf1eee4);

/// The side view of a kind of fin.
struct FinCut {
    /// The lengths of its rays from front to back, as shares of the longest.
    std::vector<float> rays;
    /// Degrees that the first and the last ray lean aft, and that each bends further towards its tip.
    Vec2 rake;
    float bend = 10;
    /// How deeply the web is cut away between the rays, and how far apart they stand.
    float notch = 0, spacing = 1.5f;
};

// Each row gives the rays' lengths, the rake and, where they differ from the defaults, the bend,
// notch and spacing. A notch of 0.95 cuts finlets almost to the root between rays, while 0 leaves
// an unbroken web.
FinCut cut_of(FinShape shape) {
    switch (shape) {
        case FinShape::soft: return {{1, 0.85f, 0.65f, 0.5f, 0.35f}, {28, 55}};
        case FinShape::round: return {{0.65f, 0.95f, 1, 0.9f, 0.55f}, {22, 62}};
        case FinShape::ribbon: return {{0.3f, 0.7f, 0.9f, 1, 1, 0.8f, 0.3f}, {0, 45}};
        case FinShape::spiny: return {{0.45f, 1, 0.95f, 0.75f, 0.5f}, {15, 45}, 8, 0.24f, 2.8f};
        case FinShape::sickle: return {{1, 0.52f, 0.27f, 0.19f, 0.16f, 0.14f, 0.13f}, {26, 50}, 20, 0, 1.1f};
        case FinShape::pointed: return {{1, 0.7f, 0.42f, 0.22f, 0.16f}, {26, 62}, 15};
        case FinShape::sail: return {{0.7f, 0.86f, 1, 0.98f, 0.8f, 0.5f, 0.12f}, {4, 42}, 10, 0.06f, 2.4f};
        case FinShape::finlets: return {{1, 0.8f}, {50, 55}, 10, 0.95f, 4};
        case FinShape::plumes: return {{0.8f, 1, 0.9f, 0.55f}, {5, 35}, 22, 0.6f, 3.4f};
    }
    return {};
}

/// Aft, turned towards +y by so many degrees.
Vec3 aft_and_up(float angle) { return {0, std::sin(radians(angle)), -std::cos(radians(angle))}; }

/// Stretches a web over `rays` + 1 rays. `point` is asked for the share across them and the share out along one.
void add_fin(MeshBuilder& m, const FishLook& look, std::optional<Color> own_color, int rays, int rows_per_ray,
             const std::function<Vec3(float across, float out)>& point) {
    // With two rows to a ray, the odd rows fall midway between rays, where a notch is deepest.
    // With one row the web has no points there to cut.
    const int last_row = rays * rows_per_ray;
    const Color color = own_color.value_or(look.fin_color);
    // Only a shark's fins have any thickness.
    const float thickness = look.shark ? 0.05f * glm::distance(point(0, 0), point(0, 1)) : 0;
    // A web is two sheets, one facing each way. Where there is no thickness they lie in the same
    // place.
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Path> rows(std::size_t(last_row) + 1);
        for (int row = 0; row <= last_row; ++row)
            for (int step = 0; step <= ray_steps; ++step) {
                const float across = float(row) / float(last_row), out = float(step) / ray_steps;
                // The bulge is greatest at the middle of the root and falls to nothing at the tip
                // and at the front and rear edges, so that the two sheets meet there.
                const float bulge = side * thickness * std::sin(pi * across) * (1 - out);
                rows[std::size_t(row)].push_back(point(across, out) + axis::right * bulge);
            }
        // The mesh already holds other parts, so only the vertices from here on belong to this
        // sheet.
        const std::size_t first = m.geometry().vertices.size();
        m.slot(look.shark ? fish_slot::plain : fish_slot::fins).color(color).sheet(rows, axis::right * side);
        for (std::size_t i = first; i < m.geometry().vertices.size(); ++i) {
            Vertex& vertex = m.geometry().vertices[i];
            // The texture draws one ray per unit of u, so a web of 20 rays must run from 0 to 20.
            vertex.uv.x *= float(rays);
            // Light comes through a web where it thins.
            vertex.color = color.scaled(look.shark ? lerp(1.05f, 0.85f, vertex.uv.y) : lerp(0.85f, 1.22f, vertex.uv.y));
        }
    }
}

/// `up` is 1 on the back and -1 on the belly.
void add_ridge_fin(MeshBuilder& m, const FishLook& look, const RidgeFin& fin, float up) {
    const FinCut cut = cut_of(fin.shape);
    // A soft fin from x = 30 to 60 gets 30 / 1.5 = 20 rays, and a very short one still gets four.
    const int rays = std::max(4, int((fin.along.y - fin.along.x) / cut.spacing));
    add_fin(m, look, fin.color, rays, cut.notch > 0 ? 2 : 1, [&](float across, float out) {
        const float x = lerp(fin.along.x, fin.along.y, across);
        // The sine is 0 on a ray and 1 midway to the next, so a finlet's web keeps 0.05 of its
        // reach there.
        const float web = 1 - cut.notch * std::abs(std::sin(pi * across * float(rays)));
        const float reach = sample_curve(cut.rays, across) * web * out;
        // 90 is straight out from the body. A soft fin's first ray leaves at 90 - 28 = 62 degrees
        // and has bent to 52 at full reach; `up` turns the same angle downwards for a belly fin.
        const Vec3 ray = aft_and_up(up * (90 - lerp(cut.rake.x, cut.rake.y, across) - cut.bend * reach));
        // Rooted a little inside the ridge, at level 0.96, so that no gap opens between fin and
        // skin.
        return Vec3{0, look.girth(x).y_at(up * 0.96f), -x} + ray * (fin.height * reach);
    });
}

// Builds the right flank's fin only; the caller mirrors it for the left.
void add_paired_fin(MeshBuilder& m, const FishLook& look, const PairedFin& fin) {
    constexpr int rays = 7;
    const FinCut cut = cut_of(fin.shape);
    const bool fan = fin.shape == FinShape::round;
    const float spread = fan ? 50 : look.shark ? 0 : 22, flare = look.shark ? 0.6f : 0.36f;
    const Vec3 root = look.skin_point(fin.at.x, fin.at.y);
    // A shark's fin leads with its front edge, and any other's with its upper.
    const Vec3 base = look.shark ? -axis::forward * (fin.length * 0.42f)
                                 : aft_and_up(-fin.droop - 90) * std::min(3.2f, fin.length * 0.22f);
    add_fin(m, look, fin.color, rays, 1, [&](float across, float out) {
        const float reach = sample_curve(cut.rays, across) * out;
        // The ray 0.4 of the way across follows the droop, and the others fan out from it. The
        // bend is shared about the middle of the reach, so the web curves without changing its
        // general direction.
        const Vec3 ray = aft_and_up(-fin.droop - spread * (across - 0.4f) + cut.bend * (reach - 0.5f));
        // The flare carries the tips away from the flank, which a web pointing straight aft would
        // otherwise lie against.
        return root + base * (across - 0.3f) + (ray + axis::right * flare) * (fin.length * reach);
    });
}

/// The length of the tail's ray as a share of the whole, from its middle (0) to the tip of a lobe (1).
float tail_reach(TailShape shape, float outward) {
    // Halfway out to a lobe's tip, a forked tail has about 0.68 of its full length and a crescent
    // about 0.58, so the crescent's hollow is broader. A round tail is the reverse, longest in the
    // middle.
    switch (shape) {
        case TailShape::forked: return lerp(0.4f, 1, std::pow(outward, 1.1f));
        case TailShape::crescent: return lerp(0.42f, 1, std::pow(outward, 1.9f));
        case TailShape::square: return lerp(0.86f, 1, outward * outward);
        case TailShape::round: return lerp(1, 0.68f, std::pow(outward, 2.6f));
    }
    return 1;
}

void add_tail(MeshBuilder& m, const FishLook& look) {
    // The tail starts inside the body, at 96 of its 100 units, which hides the joint. The missing
    // 4 are added to its length below, so an upper lobe of full size ends at 100 + `tail.length`,
    // as `whole_length` counts it.
    constexpr float root_x = 96;
    const Tail& tail = look.tail;
    const Girth root = look.girth(root_x);
    add_fin(m, look, tail.color, 16, 1, [&](float across, float out) {
        const float level = 2 * across - 1;
        const float lobe = lerp(1, tail.lower_lobe.value_or(1), -level);
        const float length = (FishLook::body_length - root_x + tail.length) * tail_reach(tail.shape, std::abs(level));
        // The root's half depth is taken off because the ray already starts that far out; the tip
        // then stands about `tail.height` from the middle.
        const float rise = (tail.height * lobe - root.half_depth()) * level;
        return Vec3{0, root.y_at(level * 0.95f) + rise * out,
                    -root_x - length * lobe * std::pow(out, 0.9f + 0.3f * std::abs(level))};
    });
}

/// The first rows of the flank on one `side`.
std::vector<Path> flank(const FishLook& look, float side, int last_row = body_rows) {
    std::vector<Path> rows(std::size_t(last_row) + 1);
    for (int row = 0; row <= last_row; ++row)
        for (int step = 0; step <= flank_steps; ++step) {
            // Equal steps of angle, not of level, space the points evenly round the section and
            // crowd them towards ridge and belly. `skin_color` turns v into a level by the same
            // curve, which keeps paint and skin in register.
            const float level = -std::cos(pi * float(step) / flank_steps);
            // The share is of `body_rows` even when fewer rows are asked for, so a short flank
            // coincides with the front of a whole one.
            rows[std::size_t(row)].push_back(look.skin_point(station_x(float(row) / body_rows), level) *
                                             Vec3{side, 1, 1});
        }
    return rows;
}

void add_body(MeshBuilder& m, const FishLook& look) {
    m.slot(fish_slot::skin).color(Color::white).sheet(flank(look, -1), -axis::right);
    // Without this the right flank goes on in the skin's slot, as the left one did.
    if (look.flatfish) m.slot(fish_slot::plain).color(blind_side);
    m.sheet(flank(look, 1), axis::right);

    // The inside of the head, which shows between the jaws.
    constexpr int head_rows = body_rows / 3;
    const std::size_t first = m.geometry().vertices.size();
    m.slot(fish_slot::skin).color(gullet).mirrored([&] { m.sheet(flank(look, 1, head_rows), -axis::right); });
    // The lining spans 8 of the 24 rows, so its u must stop at 1/3. Left at 1, the whole fish's
    // texture would be squeezed into the head and the mouth's opening would fall in the wrong
    // place.
    for (std::size_t i = first; i < m.geometry().vertices.size(); ++i)
        m.geometry().vertices[i].uv.x *= float(head_rows) / body_rows;
    const Girth throat = look.girth(look.mouth.corner.x);
    m.slot(fish_slot::plain).color(gullet.scaled(0.4f));
    // A dark plug just inside the skin at the corner of the mouth, which stops the view through
    // the jaws from running on down the hollow body.
    m.ellipsoid({0, throat.middle(), -look.mouth.corner.x}, Vec3{throat.half_width, throat.half_depth(), 1} * 0.9f, 8);
}

/// A shallow dome of rings that looks along `outward`.
void add_eye(MeshBuilder& m, const FishLook& look, Vec3 centre, Vec3 outward) {
    // The rings are built about the y axis and in eye radii, then scaled, turned and moved into
    // place. Each ring begins where the last one ended, so the dome has no gaps.
    const Mat4 place = glm::translate(Mat4{1}, centre) * glm::mat4_cast(from_to_rotation(axis::up, outward));
    m.transformed(glm::scale(place, Vec3{look.eye.radius}), [&] {
        m.slot(fish_slot::plain).color(look.coat.back.scaled(0.7f)).lathe({{1.2f, -0.3f}, {1, 0.16f}}, 12);
        m.color(look.eye.iris).lathe({{1, 0.16f}, {0.62f, 0.34f}}, 12);
        m.color(pupil).lathe({{0.62f, 0.34f}, {0.35f, 0.43f}, {0, 0.46f}}, 12);
        // The glint lies at 0.47, just clear of the pupil's top at 0.46.
        m.color(Color::white).disc({-0.26f, 0.47f, 0.2f}, axis::up, 0.16f, 6);
    });
}

void add_eye_on_flank(MeshBuilder& m, const FishLook& look, Vec2 at) {
    const Vec3 centre = look.skin_point(at.x, at.y);
    // A step aft crossed with a step up points out of the right flank; in the other order the eye
    // would look inwards.
    const Vec3 outward =
        glm::cross(look.skin_point(at.x + 1, at.y) - centre, look.skin_point(at.x, at.y + 0.05f) - centre);
    add_eye(m, look, centre, normalized(outward));
}

void add_hammer(MeshBuilder& m, const FishLook& look, float half_span) {
    std::vector<Path> sections;
    for (const float out : {-1.0f, -0.93f, -0.55f, 0.0f, 0.55f, 0.93f, 1.0f}) {
        // The tips and the sections at 0.93 stand close together, which rounds off the ends of the
        // head.
        const float far = std::abs(out), chord = far == 1 ? 1.7f : lerp(4.4f, 2.6f, far);
        Path& section = sections.emplace_back(ellipse({0, 0, 0}, {chord, lerp(2, 1, far)}, 8));
        // The ellipse is drawn in x and y, then its x is laid along the fish and swept back by up
        // to 1.6 at the tips.
        for (Vec3& point : section) point = {out * half_span, point.y + 0.3f, point.x - 3 - 1.6f * far * far};
    }
    m.slot(fish_slot::plain).paint([&](Vec3, Vec3 normal) {
        // The belly's colour is reached where the normal's y is -0.6 and the back's at -0.1, so
        // only the underside is pale.
        return lerp(look.coat.belly, look.coat.back, normal.y * 2 + 1.2f);
    });
    m.loft(sections);
    m.mirrored([&] { add_eye(m, look, {half_span, 0.3f, -4.2f}, axis::right); });
}

void add_eyes(MeshBuilder& m, const FishLook& look) {
    // A hammer brings its own eyes at its tips, and the look's eye position is then not used.
    if (look.hammer) return add_hammer(m, look, *look.hammer);
    if (!look.flatfish) {
        m.mirrored([&] { add_eye_on_flank(m, look, look.eye.at); });
        return;
    }
    // `skin_point` knows only the right flank, so the negative x scale puts both eyes on the left,
    // the second 1.5 further aft and 0.45 of a level higher.
    m.at(Vec3{0}, Vec3{0}, {-1, 1, 1}, [&] {
        add_eye_on_flank(m, look, look.eye.at);
        add_eye_on_flank(m, look, look.eye.at + Vec2{1.5f, 0.45f});
    });
}

void add_headgear(MeshBuilder& m, const FishLook& look) {
    m.slot(fish_slot::plain);
    if (look.bill) {
        constexpr float root_x = 7;
        const Girth root = look.girth(root_x);
        // The cone is rooted inside the head but ends `bill` beyond the snout, which is the length
        // that `whole_length` adds.
        m.color(look.coat.back).cone({0, root.top * 0.5f, -root_x}, {0, 0.9f, *look.bill}, root.top * 0.42f, 0.15f, 6);
    }
    if (look.barbel) {
        const Vec3 chin = look.skin_point(3, -1);
        m.color(look.coat.belly).cone(chin + axis::up * 0.4f, chin + aft_and_up(-70) * *look.barbel, 0.45f, 0.12f, 4);
    }
    if (look.lure) {
        const Vec3 brow = look.skin_point(9, 1), bait = brow + Vec3{0, 0.75f, 0.6f} * *look.lure;
        m.color(look.coat.back).tube(spline({brow, brow + Vec3{0, 0.8f, 0.15f} * *look.lure, bait}, 3), 0.35f, 4);
        m.color(look.coat.belly).sphere(bait, 1.4f, 6);
    }
}

}  // namespace

void model_fish(MeshBuilder& m, const FishLook& look) {
    m.smooth(80);
    add_body(m, look);
    for (const RidgeFin& fin : look.dorsal_fins) add_ridge_fin(m, look, fin, 1);
    for (const RidgeFin& fin : look.anal_fins) add_ridge_fin(m, look, fin, -1);
    // Each paired fin is described once and built on both flanks.
    for (const PairedFin& fin : look.paired_fins) m.mirrored([&] { add_paired_fin(m, look, fin); });
    add_tail(m, look);
    add_eyes(m, look);
    add_headgear(m, look);
}

}  // namespace brinehold
