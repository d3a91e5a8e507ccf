#pragma once

#include "engine/graphics/drawable.h"

namespace brinehold {

/// The colours of one kind of sky.
struct SkyLook {
    Color zenith = Color::hex(0x2f74c9), horizon = Color::hex(0xbfe0f2);
    /// The light that gathers round the sun and along the horizon under it.
    Color glow = Color::hex(0xfff4d6);
    /// The sun's disc, or the moon's; its alpha fades it out.
    Color disc = Color::white;
    Color cloud_light = Color::white, cloud_shade = Color::hex(0xaec3d9);
    /// 0..1.
    float cloud_cover = 0.35f, stars = 0;
    bool moon = false;
};

/// The sky behind everything, for each camera that sees its layer. The sun or moon stands where the directional light
/// comes from.
class Sky : public Drawable {
public:
    static constexpr Kind kind = Kind::sky;
    Sky() : Drawable(kind) {}

    const SkyLook& look() const { return look_; }
    /// Also takes the look's cover as `cloud_coverage`.
    void set_look(const SkyLook& look) { look_ = look, cloud_coverage = look.cloud_cover; }

    // What changing weather may drive, on top of the look.
    float cloud_opacity = 1, cloud_coverage = SkyLook{}.cloud_cover, cloud_brightness = 1;
    float atmosphere_brightness = 1;
    /// 0..1: how far up the horizon's colour reaches.
    float fogginess = 0;
    /// Scales the directional light; `full_daylight` leaves it as it is.
    float daylight_intensity = full_daylight;
    static constexpr float full_daylight = 8;
    /// Of the clouds: degrees about the vertical, and metres a second.
    float wind_direction = 60, wind_speed = 12;

    /// Metres that the clouds have drifted.
    Vec2 drift() const { return drift_; }
    void on_update() override;

private:
    SkyLook look_;
    Vec2 drift_{0};
};

}  // namespace brinehold
