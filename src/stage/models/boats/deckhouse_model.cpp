/*
 * Builds the mesh of a deckhouse from rings of six corners, worked out afresh for whatever height
 * is asked for. The glazing decides between a closed shell with windows laid on its faces and an
 * open one with glass, posts and a sill, and a roof follows unless the house is a mere windscreen.
 * Places on a wall are given as shares of its length and height, so sizes in metres are divided by
 * the house's own before use. Both kinds of house take their window heights from one function.
 */
#include <algorithm>
#include <cmath>

#include "stage/models/boats/shipwright.h"

namespace brinehold {
namespace {

/// A house's walls are flat faces between corners that run from the port quarter round the front to starboard.
class Walls {
public:
    // Face i runs from corner i to the next: 0 is the port side, 1 and 3 the cheeks, 2 the front,
    // 4 the starboard side. Face 5, the back, closes the ring from starboard to port, hence the
    // remainders by `count`.
    static constexpr int count = 6, back = count - 1;

    Walls(const Deckhouse& house, const HullLines& lines) : house_(house), lines_(lines) {}

    /// The corners at a share of the height, pushed out by `margin`.
    Path ring(float up, float margin = 0) const {
        // The walls lean in by 7% at the top, but from a width of 3 m on by no more than 0.105 m a
        // side. A house 6 m wide goes from a half of 3 m to 2.895 m.
        const float half = house_.width / 2 * (1 - 0.07f * up * std::min(1.0f, 3 / house_.width)) + margin;
        const float front = half * house_.taper.value_or(1), y = house_.floor + house_.height * up;
        const float aft = house_.aft - margin, fore = house_.fore - house_.rake * up + margin;
        const float cheek = fore - std::min(house_.width * 0.16f, (fore - aft) * 0.4f);
        return {{-half, y, aft},         {-front, y, cheek}, {-front * 0.5f, y, fore},
                {front * 0.5f, y, fore}, {front, y, cheek},  {half, y, aft}};
    }

    /// The foot of the walls. Where the foredeck is higher than the floor, they start from there.
    Path foot(float below) const {
        Path corners = ring(0);
        for (int i = 0; i < count; ++i) {
            // The 0.15 m sinks the foot into the deck so that no gap shows. With the floor at 0.5,
            // a height of 2 and the deck at 1.05, the corner starts at a share of 0.2. The limit
            // `below` keeps it under whatever stands on top.
            const float buried = (lines_.deck_height(corners[i].z) - 0.15f - house_.floor) / house_.height;
            corners[i] = ring(std::clamp(buried, 0.0f, below))[i];
        }
        return corners;
    }

    /// A point on one face, `along` it and `up` it as shares, `proud` metres off it.
    Vec3 on(int face, float along, float up, float proud = 0) const {
        const Path corners = ring(up);
        return lerp(corners[face], corners[(face + 1) % count], along) + outward(face) * proud;
    }
    Vec3 outward(int face) const {
        const Path corners = ring(0.5f);
        // The edge is level, so the normal is too, whatever the rake. It points outwards only
        // because the corners run from port round the front to starboard.
        return normalized(glm::cross(corners[(face + 1) % count] - corners[face], axis::up));
    }
    float length(int face) const { return glm::distance(on(face, 0, 0.6f), on(face, 1, 0.6f)); }
    int panes(int face, float width) const { return std::max(1, int(std::round(length(face) / width))); }

    void panel(MeshBuilder& m, int face, Vec2 along, Vec2 up, float proud) const {
        m.polygon({on(face, along.x, up.x, proud), on(face, along.x, up.y, proud), on(face, along.y, up.y, proud),
                   on(face, along.y, up.x, proud)},
                  outward(face));
    }

private:
    // Both are references, so the house and the hull lines must outlive the walls.
    const Deckhouse& house_;
    const HullLines& lines_;
};

/// Between which shares of the height the windows lie.
Vec2 window_heights(const Deckhouse& house) {
    // The glass takes the top 0.42 m, or 80% of a very low screen. At a height of 1.2 m it runs
    // from 0.65 to 1.
    if (house.glazing == Glazing::windscreen) return {1 - std::min(0.42f, house.height * 0.8f) / house.height, 1};
    const float lintel = std::min(0.2f, house.height * 0.15f), tall = std::min(0.78f, house.height * 0.42f);
    // The helmsman must see the deck ahead of him.
    if (house.glazing >= Glazing::wheelhouse) return {0.95f / house.height, 1 - lintel / house.height};
    // A house 2 m high has a lintel of 0.2 m and panes of 0.78 m, which gives 0.51 to 0.9.
    return {1 - (lintel + tall) / house.height, 1 - lintel / house.height};
}

void model_roof(MeshBuilder& m, const Deckhouse& house, const Walls& walls) {
    const float eaves = house.height > 1.5f ? 0.1f + house.width * 0.02f : 0.02f, thick = 0.05f + eaves * 0.3f;
    const float awning = house.awning.value_or(0);
    const auto ring = [&](float margin, float rise) {
        Path corners = walls.ring(1, margin);
        for (Vec3& corner : corners) corner.y += rise;
        // Only the two after corners move, and both end at the same z, so the awning is the roof
        // drawn out aft.
        corners.front().z = corners.back().z -= awning;
        return corners;
    };
    const Path top = ring(eaves - 2 * thick, thick * 1.5f);
    use(m, house.height > 1.5f ? Surface::trim : Surface::cabin).loft({ring(eaves, 0), ring(eaves, thick)}, false);
    use(m, house.roof.value_or(Surface::cabin)).map_uv([](Vec3 p) { return Vec2{p.z, p.x}; });
    // The mapping from above is cleared again at the end, or it would carry over to the faces that
    // follow.
    m.loft({ring(eaves, thick), top}, false).polygon(top, axis::up).map_uv({});
    use(m, Surface::cabin, 0.8f).polygon(ring(eaves, 0), -axis::up);

    // An awning of 4 m gets two pairs of posts, 2 m and 4 m behind the house; one of 0 gets none.
    const int posts = int(std::ceil(awning / 2.5f));
    for (int i = 1; i <= posts; ++i) {
        const Vec3 head = walls.ring(1).back() - axis::forward * (awning * float(i) / float(posts));
        m.mirrored([&] { use(m, boat_colors::steel).tube({{head.x, house.floor, head.z}, head}, 0.035f, 4); });
    }
}

void model_windows(MeshBuilder& m, const Deckhouse& house, const Walls& walls, int face) {
    const Vec2 heights = window_heights(house);
    const float proud = 0.015f + house.width * 0.003f;
    use(m, Surface::window);
    if (house.glazing == Glazing::band) {
        // One ribbon round the front, which stops short of the after corners.
        const Vec2 along{face == 0 || face == Walls::back ? 0.12f : 0, face >= Walls::back - 1 ? 0.88f : 1};
        walls.panel(m, face, along, heights, proud);
        return;
    }
    const int panes = walls.panes(face, house.glazing == Glazing::portholes ? 1.2f : 1.05f);
    for (int i = 0; i < panes; ++i) {
        const auto at = [&](float share) { return (float(i) + share) / float(panes); };
        if (house.glazing == Glazing::panes) {
            walls.panel(m, face, {at(0.18f), at(0.82f)}, heights, proud);
        } else if (face % 2 == 0) {
            // Even faces are the two sides and the front, so the narrow cheeks stay without
            // portholes. The radius is held to 0.42 of the window's height, which keeps it clear
            // of both edges.
            const float radius = std::min(0.2f, house.height * (heights.y - heights.x) * 0.42f);
            m.disc(walls.on(face, at(0.5f), (heights.x + heights.y) / 2, proud * 2), walls.outward(face), radius, 8);
        }
    }
}

void model_closed_house(MeshBuilder& m, const Deckhouse& house, const Walls& walls) {
    use(m, Surface::cabin).smooth(25).loft({walls.foot(0.9f), walls.ring(1)}, false).smooth();
    if (house.glazing != Glazing::none)
        for (int face = 0; face < Walls::back; ++face) model_windows(m, house, walls, face);
    if (house.height < 1.7f) return;
    // The door is 0.72 m wide. On a back of 3 m this is 0.12, so it spans 0.23 to 0.47, counted
    // from the starboard corner.
    const float half_door = 0.36f / house.width;
    if (house.glazing == Glazing::band) {
        walls.panel(use(m, Surface::window), Walls::back, {0.2f, 0.8f}, {0.08f, 0.88f}, 0.02f);
    } else {
        const Vec2 heights{0.04f, std::min(0.92f, 1.9f / house.height)};
        walls.panel(use(m, Surface::trim, 0.9f), Walls::back, {0.35f - half_door, 0.35f + half_door}, heights, 0.02f);
        use(m, Surface::window).disc(walls.on(Walls::back, 0.35f, heights.y * 0.78f, 0.04f), -axis::forward, 0.15f, 8);
    }
}

/// Walls with real openings, so that the captain can be seen and can see out.
void model_open_house(MeshBuilder& m, const Deckhouse& house, const Walls& walls) {
    const Vec2 heights = window_heights(house);
    const bool roofed = house.glazing != Glazing::windscreen;
    const int faces = house.glazing == Glazing::wheelhouse ? Walls::count : Walls::back;
    // The foot stops a hundredth short of the sill, so that the wall below the glass never shrinks
    // to nothing or turns over where the deck is high.
    const Path foot = walls.foot(heights.x - 0.01f), sill = walls.ring(heights.x);
    const float post = roofed ? 0.05f : 0.018f;
    for (int face = 0; face < faces; ++face) {
        const int next = (face + 1) % Walls::count;
        use(m, Surface::cabin).two_sided([&] {
            m.polygon({foot[face], sill[face], sill[next], foot[next]}, walls.outward(face));
            if (roofed) walls.panel(m, face, {0, 1}, {heights.y, 1}, 0);
        });
        walls.panel(use(m, Surface::glass), face, {0, 1}, heights, 0);

        roofed ? use(m, Surface::cabin) : use(m, boat_colors::steel);
        // The last bit makes the count on the front odd, so that no post stands on the centreline
        // before the helmsman. A front of 4 m rounds to 2 and becomes 3, with posts at a third and
        // two thirds.
        const int panes = roofed ? walls.panes(face, face == 2 ? 2.2f : 1.1f) | (face == 2) : 1;
        // Each face leaves out its first post, which is the last one of the face before; face 0
        // comes first and sets its own.
        for (int i = face == 0 ? 0 : 1; i <= panes; ++i) {
            const float along = float(i) / float(panes);
            m.tube({walls.on(face, along, heights.x), walls.on(face, along, heights.y)}, post, 4);
        }
    }
    if (!roofed) use(m, boat_colors::steel).tube(walls.ring(1), post, 4);
}

}  // namespace

void model_deckhouse(MeshBuilder& m, const Deckhouse& house, const HullLines& lines) {
    const Walls walls{house, lines};
    const bool open = house.glazing >= Glazing::wheelhouse;
    open ? model_open_house(m, house, walls) : model_closed_house(m, house, walls);
    if (house.glazing != Glazing::windscreen) model_roof(m, house, walls);
}

}  // namespace brinehold
