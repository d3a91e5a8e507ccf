#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace brinehold {

/// A saved number under an id: a metric, a price, a count, or a flag as 0 or 1.
struct DATA_metric {
    std::string ID;
    float VALUE = 0;

    /// The value as a count: truncated, not negative, and small enough to add up.
    int count() const { return VALUE > 0 ? int(VALUE < 1e9f ? VALUE : 1e9f) : 0; }
};
BOOST_DESCRIBE_STRUCT(DATA_metric, (), (ID, VALUE))

}  // namespace brinehold
