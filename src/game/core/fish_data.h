#pragma once

#include <memory>

namespace brinehold {

struct metadata;

/// A stack of one species in a hold or in a piece of gear.
struct fish_data {
    brinehold::metadata* metadata = nullptr;
    int quantity = 0;  ///< Pounds.

    fish_data(brinehold::metadata* species, int pounds) : metadata(species), quantity(pounds) {}
    fish_data(brinehold::metadata& species, int pounds) : fish_data(&species, pounds) {}
};
using FishPtr = std::shared_ptr<fish_data>;

}  // namespace brinehold
