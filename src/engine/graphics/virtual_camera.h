#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/graphics/camera.h"

namespace brinehold {

struct CameraPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// A shot that a `CameraBrain` may take. It is switched on and off by showing and hiding it: of the live ones on a
/// channel, the highest priority wins, and of equals the one that was shown last.
/// This plain one stands where its object is, and turns with it unless it has something to look at.
class VirtualCamera : public Component {
public:
    int priority = 10;
    /// Which brain it serves.
    int channel = 0;
    Lens lens;
    Ref<Object> follow, look_at;
    /// In the world's axes, from `look_at` to the point that is aimed at.
    Vec3 look_offset{0};
    /// Where that point is put, in fractions of the picture from its left and from its top.
    Vec2 screen_position{0.5f};
    /// It stays at least so many metres above the waves.
    std::optional<float> sea_clearance;
    /// Seconds that it takes to catch up with its target's rise and fall.
    float heave_damping = 0;
    /// One bit for each layer that this shot leaves out of the picture while it is live.
    std::uint32_t hidden_layers = 0;

    /// Where it wants the camera, `dt` after it was last asked; `aspect` is the picture's width over its height.
    CameraPose pose(float dt, float aspect);
    /// The next pose is taken without damping.
    void snap() { snapping_ = true; }

    void on_enable() override;
    void on_disable() override;

protected:
    /// `target` is the place of `follow`, with its heave damped.
    virtual CameraPose place(Vec3 target, float dt, float aspect);
    /// The share of a gap that is closed in `dt`, for a damping time.
    float catch_up(float damping, float dt) const;
    /// From straight ahead to `screen_position`, in the camera's own space.
    Vec3 framing_direction(float aspect) const;

private:
    float damped_height_ = 0;
    bool snapping_ = true;
};

/// Trails `follow` at an offset.
class FollowCamera : public VirtualCamera {
public:
    /// Which axes the offset is in.
    enum class Binding { world, heading, whole_rotation };

    Vec3 follow_offset{0, 4, -10};
    Binding binding = Binding::heading;
    /// Seconds that it takes to swing round after the target's heading.
    float heading_damping = 0;

protected:
    CameraPose place(Vec3 target, float dt, float aspect) override;

private:
    float heading_ = 0;
};

/// Circles `follow` on a surface through three rings.
class OrbitCamera : public VirtualCamera {
public:
    struct Ring {
        float height = 0, radius = 0;
    };
    struct Axis {
        /// What the axis provider is asked for; empty takes no input.
        std::string name;
        float value = 0;
        /// How far one unit of input moves the value.
        float speed = 1;
    };

    /// Top, middle and bottom.
    std::array<Ring, 3> rings{{{10, 4}, {4, 10}, {1, 8}}};
    /// The heading along which the camera looks, in degrees; input wraps it to -180..180.
    Axis horizontal{"Mouse X", 0, 2.4f};
    /// 0 on the bottom ring to 1 on the top.
    Axis vertical{"Mouse Y", 0.5f, -0.025f};

protected:
    CameraPose place(Vec3 target, float dt, float aspect) override;
};

/// Keeps its object's rotation, and moves so that `follow` is `distance` ahead at `screen_position`.
class FramingCamera : public VirtualCamera {
public:
    float distance = 3;
    /// Seconds that it takes to reach a new distance.
    float distance_damping = 0.3f;

protected:
    CameraPose place(Vec3 target, float dt, float aspect) override;

private:
    float eased_distance_ = 0;
};

/// Moves the camera on its object to the winning virtual camera of its channel, blending when that changes.
class CameraBrain : public Component {
public:
    int channel = 0;
    /// Seconds; 0 cuts.
    float blend_time = 0.618f;
    /// Leaves the camera's own far plane alone.
    bool keeps_far_clip = false;

    Ref<VirtualCamera> live_camera() const { return live_camera_; }
    /// Takes the shot of `winner`. The scene calls this once a frame, after the late updates.
    void direct(VirtualCamera* winner, float dt);

    void on_enable() override;
    void on_disable() override;

private:
    void begin_blend(const CameraPose& goal, const Lens& lens);

    Ref<VirtualCamera> live_camera_;
    bool has_shot_ = false;
    /// The layers that the live shot has taken out of the camera's mask, to be given back when it ends.
    std::uint32_t hidden_ = 0;
    // The old shot is kept relative to the new one, so that a blend rides along with a moving target.
    Vec3 blend_offset_{0};
    Quat blend_rotation_{1, 0, 0, 0};
    float blend_field_of_view_ = 0, blend_seconds_ = 0, blend_left_ = 0;
};

}  // namespace brinehold
