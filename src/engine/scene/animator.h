#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace brinehold {

/// Named animation states with cross-fades, float parameters and events.
///
///     auto tilt = animator.channel([&arm](float angle) { arm.set_local_euler({0, 0, angle}); });
///     animator.state("idle");
///     animator.state("lower", 2).keys(tilt, {{0, 0}, {1, 70}}).at_end(BIND(rig_arm, gear_lowered));
///
/// The first state added is the default. Deactivating the object rewinds to it, but a state that is played while the
/// object is hidden is the one that runs once it shows. Disabling the component pauses. An interrupted state fires
/// none of its remaining events.
class Animator : public Component {
public:
    /// One animated number.
    struct Channel {
        std::size_t index;
    };
    struct Keyframe {
        /// 0..1 of the state's length.
        float progress;
        float value;
        /// How the value arrives here from the keyframe before.
        Ease ease = Ease::in_out_sine;
    };

    class State {
    public:
        State& keys(Channel channel, std::vector<Keyframe> keyframes);
        State& hold(Channel channel, float value) { return keys(channel, {{0, value}}); }
        /// Gives the channel's value from the progress, 0..1; the way to follow a parameter.
        State& drive(Channel channel, std::function<float(float)> value);
        /// Poses anything from the progress, 0..1. Unlike a channel it is not cross-faded.
        State& pose(std::function<void(float)> apply);
        State& at(float progress, Action<> event);
        State& at_end(Action<> event) { return at(1, std::move(event)); }
        State& loop();
        /// The state that follows; without one the last pose is held.
        State& then(std::string next);

    private:
        friend class Animator;
        float seconds_ = 0;
        bool loops_ = false;
        std::string next_;
        std::vector<std::pair<Channel, std::function<float(float)>>> tracks_;
        std::vector<std::function<void(float)>> poses_;
        std::vector<std::pair<float, Action<>>> events_;
    };

    /// `rest` is its value in the states that do not mention it.
    Channel channel(std::function<void(float)> apply, float rest = 0);
    State& state(std::string name, float seconds = 0);

    /// Starts the state, unless it is already running.
    void play(std::string_view name) { cross_fade(name, 0); }
    /// Starts the state from its beginning.
    void restart(std::string_view name);
    /// As `play`, with the channels easing over from where they are.
    void cross_fade(std::string_view name, float seconds);
    const std::string& current_state() const;

    void set_float(std::string_view parameter, float value) { parameters_[parameter] = value; }
    float get_float(std::string_view parameter) const { return parameters_.get(parameter); }

    float speed = 1;
    /// Runs on while game time is paused.
    bool unscaled = false;

    void on_enable() override;
    void on_disable() override;
    void on_animate() override;

private:
    struct ChannelState {
        std::function<void(float)> apply;
        float rest, value, fade_from;
    };

    std::size_t index_of(std::string_view name) const;
    void enter(std::size_t index, float fade_seconds);
    void apply_pose();
    /// False if an event moved the animator on.
    bool fire_events(float from, float to);

    OrderedMap<State> states_;
    OrderedMap<float> parameters_;
    std::vector<ChannelState> channels_;
    std::size_t current_ = 0;
    /// Counts entries into states, so that an event that plays another can be noticed.
    unsigned entries_ = 0;
    float progress_ = 0, fade_seconds_ = 0, faded_ = 0;
    bool begun_ = false, finished_ = false;
};

}  // namespace brinehold
