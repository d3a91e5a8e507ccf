/*
 * Plays one state at a time and writes its values into the channels. Builder calls fill a state's
 * tracks, poses and events; enter() switches states by resetting the clocks and noting where the
 * channels stand. Then on_animate() advances the progress, applies the pose and fires the events
 * just passed, in that order, so an event finds the pose of its own frame. An event may itself
 * switch states, which the entry count reveals.
 */
#include "engine/scene/animator.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace brinehold {

namespace {
// Needs at least one keyframe, in ascending progress. Outside their range the nearest value is
// held. With {0, 0} and {1, 70}, progress 0.5 is halfway through the second keyframe's ease: 35
// for in_out_sine.
float sample(const std::vector<Animator::Keyframe>& keyframes, float progress) {
    const auto next = std::ranges::upper_bound(keyframes, progress, {}, &Animator::Keyframe::progress);
    if (next == keyframes.begin()) return next->value;
    const auto last = next - 1;
    if (next == keyframes.end()) return last->value;
    return std::lerp(last->value, next->value,
                     eased(next->ease, inverse_lerp(last->progress, next->progress, progress)));
}
}  // namespace

Animator::State& Animator::State::keys(Channel channel, std::vector<Keyframe> keyframes) {
    return drive(channel, [keyframes = std::move(keyframes)](float progress) { return sample(keyframes, progress); });
}

Animator::State& Animator::State::drive(Channel channel, std::function<float(float)> value) {
    tracks_.emplace_back(channel, std::move(value));
    return *this;
}

Animator::State& Animator::State::pose(std::function<void(float)> apply) {
    poses_.push_back(std::move(apply));
    return *this;
}

Animator::State& Animator::State::at(float progress, Action<> event) {
    // Keeps the events sorted by progress, and equal ones in the order they were added.
    const auto later = std::ranges::upper_bound(events_, progress, {}, [](const auto& entry) { return entry.first; });
    events_.emplace(later, progress, std::move(event));
    return *this;
}

Animator::State& Animator::State::loop() {
    loops_ = true;
    return *this;
}

Animator::State& Animator::State::then(std::string next) {
    next_ = std::move(next);
    return *this;
}

Animator::Channel Animator::channel(std::function<void(float)> apply, float rest) {
    channels_.push_back({std::move(apply), rest, rest, rest});
    return {channels_.size() - 1};
}

Animator::State& Animator::state(std::string name, float seconds) {
    State& added = states_.add(std::move(name), {});
    added.seconds_ = seconds;
    return added;
}

const std::string& Animator::current_state() const { return states_.entry(current_).first; }

std::size_t Animator::index_of(std::string_view name) const {
    for (std::size_t index = 0; index < states_.size(); ++index)
        if (states_.entry(index).first == name) return index;
    throw std::out_of_range(object().path() + " has no animation state '" + std::string(name) + "'");
}

void Animator::restart(std::string_view name) { enter(index_of(name), 0); }

void Animator::cross_fade(std::string_view name, float seconds) {
    const std::size_t index = index_of(name);
    // A looping state does not finish, so playing it again changes nothing. A state of zero length
    // finishes in its first frame; the fade test keeps repeated calls from restarting its fade.
    const bool running = index == current_ && (!finished_ || faded_ < fade_seconds_);
    if (!running) enter(index, seconds);
}

void Animator::enter(std::size_t index, float fade_seconds) {
    current_ = index;
    ++entries_;
    progress_ = faded_ = 0;
    fade_seconds_ = fade_seconds;
    begun_ = finished_ = false;
    // The present value may itself be mid-fade; starting from it avoids a jump.
    for (ChannelState& channel : channels_) channel.fade_from = channel.value;
}

void Animator::on_enable() {
    // So that an object shown late in a frame is not drawn in the pose that it was hidden in.
    if (!states_.empty()) apply_pose();
}

void Animator::on_disable() {
    if (!object().active()) enter(0, 0);
}

void Animator::on_animate() {
    if (states_.empty()) return;
    const State& state = states_.entry(current_).second;
    const float dt = speed * (unscaled ? scene().unscaled_frame_time() : scene().frame_time());
    // Events at or before `from` are skipped, so -1 lets one at progress 0 fire in the first
    // frame.
    const float from = begun_ ? progress_ : -1;
    const float reached = state.seconds_ > 0 ? progress_ + dt / state.seconds_ : 1;
    begun_ = true;
    faded_ += dt;
    progress_ = state.loops_ ? repeat(reached, 1) : std::min(reached, 1.0f);
    apply_pose();
    if (finished_) return;

    // Set before the events fire, so that one which plays this same state can start it again
    // without its reset being overwritten.
    finished_ = reached >= 1 && !state.loops_;
    if (!fire_events(from, reached) || reached < 1) return;
    // Going from 0.9 to 1.05 wraps to 0.05: the call above fired events up to 1, and this one
    // fires those from 0 to 0.05.
    if (state.loops_)
        fire_events(-1, progress_);
    else if (!state.next_.empty())
        restart(state.next_);
}

void Animator::apply_pose() {
    const State& state = states_.entry(current_).second;
    const float blend = fade_seconds_ > 0 ? smooth_step(0, fade_seconds_, faded_) : 1;
    // Channels that this state has no track for are left at rest.
    for (ChannelState& channel : channels_) channel.value = channel.rest;
    for (const auto& [channel, value] : state.tracks_) channels_[channel.index].value = value(progress_);
    for (ChannelState& channel : channels_) {
        channel.value = std::lerp(channel.fade_from, channel.value, blend);
        channel.apply(channel.value);
    }
    for (const auto& pose : state.poses_) pose(progress_);
}

bool Animator::fire_events(float from, float to) {
    // Counting entries also notices a restart of the same state, which comparing `current_` would
    // miss.
    const unsigned entry = entries_;
    for (const auto& [progress, event] : states_.entry(current_).second.events_) {
        if (progress <= from || progress > to) continue;
        guarded(event.name, event);
        if (entries_ != entry) return false;
    }
    return true;
}

}  // namespace brinehold
