#pragma once

#include <deque>
#include <functional>

#include "engine/graphics/drawable.h"

namespace brinehold {

/// Draws the scene's `Waves`, out to the horizon, for each camera that sees its layer. Hiding it stops only that.
class Ocean : public Drawable {
public:
    static constexpr Kind kind = Kind::ocean;
    Ocean() : Drawable(kind) {}

    /// The deep water, and the light that comes through crests and off shallows.
    Color water_color = Color::hex(0x0a4a73), surface_color = Color::hex(0x2aa5b0);
    /// The height of the ground at a point (x, z) relative to `Graphics::world_origin`; negative under the sea.
    /// Shallows show where it is within some ten metres of the surface. None is deep everywhere.
    std::function<float(Vec2)> sea_bed;

    /// Its four wave numbers and its calm circles are here.
    Waves& waves() const;
    /// Of the surface, at a point in the world.
    float height(float x, float z) const;
};

/// The foam round a hull and the trail that it leaves. Its object is at the waterline amidships, with the bow to +z.
class Wake : public Drawable {
public:
    static constexpr Kind kind = Kind::wake;
    /// Seconds.
    static constexpr float trail_life = 9;

    /// Where the stern has been, relative to `Graphics::world_origin`.
    struct Mark {
        Vec2 position, heading;
        /// Metres a second, and seconds.
        float speed, age;
    };

    /// At the waterline, in metres.
    Wake(float hull_length, float hull_beam) : Drawable(kind), length(hull_length), beam(hull_beam) {}

    float length, beam;

    /// Over the ground, in metres a second, smoothed.
    Vec3 velocity() const { return velocity_; }
    /// Newest first. The first is where the stern is now.
    const std::deque<Mark>& trail() const { return trail_; }

    void on_enable() override;
    void on_late_update() override;

private:
    std::deque<Mark> trail_;
    Vec3 last_place_{0}, velocity_{0};
};

}  // namespace brinehold
