#pragma once

#include <chrono>
#include <optional>

namespace brinehold::rooms {

/// Rations tries that can guess at something: a few go free, then a miss brings a wait before the next try, and
/// each further miss doubles it.
class Ration {
public:
    using Clock = std::chrono::steady_clock;

    struct Terms {
        int free_tries;
        std::chrono::seconds first_wait, longest_wait;
        /// Misses older than this are forgotten.
        std::chrono::seconds memory;
    };

    explicit Ration(const Terms& terms) : usual_(&terms), terms_(&terms) {}

    /// None if a try may be made now, or else the whole seconds until one may.
    std::optional<std::chrono::seconds> wait(Clock::time_point now) const;
    /// With `harsher`, this miss and the later ones are counted on those terms until all are forgotten.
    void miss(Clock::time_point now, const Terms* harsher = nullptr);
    /// It remembers no miss.
    bool forgotten(Clock::time_point now) const { return misses_ == 0 || now - last_miss_ >= terms_->memory; }

private:
    const Terms *usual_, *terms_;
    int misses_ = 0;
    Clock::time_point last_miss_, next_try_;
};

}  // namespace brinehold::rooms
