#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace brinehold {

/// One figure, as it came out each time.
struct Sample {
    std::vector<float> values;

    void add(float value) { values.push_back(value); }
    float mean() const { return std::accumulate(values.begin(), values.end(), 0.0f) / float(values.size()); }

    float median() const {
        std::vector<float> sorted = values;
        std::ranges::sort(sorted);
        return (sorted.at((sorted.size() - 1) / 2) + sorted.at(sorted.size() / 2)) / 2;
    }

    /// Three cells of a table: `typical`, the least and the most.
    std::string cells(float typical, int decimals) const {
        const auto [least, most] = std::ranges::minmax(values);
        return fmt::format("{1:.{0}f} | {2:.{0}f} | {3:.{0}f}", decimals, typical, least, most);
    }
};

}  // namespace brinehold
