#pragma once

#include "engine/base/date_time.h"

namespace brinehold {

/// The local wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime now() const override;
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start = {2026, 6, 1, 12}) : now_(start) {}
    DateTime now() const override { return now_; }
    void set(DateTime time) { now_ = time; }
    void advance(TimeSpan span) { now_ = now_ + span; }

private:
    DateTime now_;
};

}  // namespace brinehold
