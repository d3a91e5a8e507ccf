#pragma once

#include "engine/graphics/drawable.h"

namespace brinehold {

/// Lights what a camera sees, if that camera sees the light's layer. It shines along its object's +z.
/// One directional light counts (the brightest), and for each mesh the nearest few others. Nothing casts shadows.
class Light : public Drawable {
public:
    static constexpr Kind kind = Kind::light;
    enum class Type { directional, point, spot };

    explicit Light(Type shape = Type::point, Color tint = Color::white, float reach = 10)
        : Drawable(kind), type(shape), color(tint), range(reach) {}

    Type type;
    Color color;
    float intensity = 1;
    /// Metres at which a point or spot light has faded out.
    float range;
    /// The whole width of a spot's cone.
    float spot_angle = 45;
};

/// A cone of lit air along its object's +z.
class LightBeam : public Drawable {
public:
    static constexpr Kind kind = Kind::beam;

    explicit LightBeam(float reach = 12, float width = 35, Color tint = Color::hex(0xfff1cf))
        : Drawable(kind), length(reach), angle(width), color(tint) {}

    /// Metres, and the whole width of the cone in degrees.
    float length, angle;
    Color color;
    /// Seen from within the cone, and from outside it.
    float inner_opacity = 0.16f, outer_opacity = 0.16f;
};

/// The glare round a lamp.
class LensFlare : public Drawable {
public:
    static constexpr Kind kind = Kind::flare;

    explicit LensFlare(Color tint = Color::hex(0xfff1cf), float metres = 1.2f, float lights_within = 6)
        : Drawable(kind), color(tint), size(metres), light_range(lights_within) {}

    Color color;
    /// Metres across. From afar it shrinks no further than a spark.
    float size;
    /// It also lights what is within so many metres, like a point light; 0 for glare alone.
    float light_range;
    /// It is the sun's: infinitely far along its object's -z, with ghosts across the picture.
    bool distant = false;
};

}  // namespace brinehold
