#include "engine/net/rooms/ration.h"

#include <algorithm>

namespace brinehold::rooms {

std::optional<std::chrono::seconds> Ration::wait(Clock::time_point now) const {
    if (forgotten(now) || now >= next_try_) return std::nullopt;
    return std::chrono::ceil<std::chrono::seconds>(next_try_ - now);
}

void Ration::miss(Clock::time_point now, const Terms* harsher) {
    if (forgotten(now)) misses_ = 0, terms_ = usual_;
    if (harsher) terms_ = harsher;
    last_miss_ = now;
    // The last free try's miss brings the first wait.
    const int waits = ++misses_ - terms_->free_tries;
    if (waits < 0) return;
    // Doubling stops well before it could overflow.
    const auto wait = terms_->first_wait * (std::int64_t(1) << std::min(waits, 20));
    next_try_ = now + std::min(wait, terms_->longest_wait);
}

}  // namespace brinehold::rooms
