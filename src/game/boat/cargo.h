#pragma once

#include <boost/describe/enum.hpp>

#include "engine/scene/object.h"

namespace brinehold {

BOOST_DEFINE_ENUM_CLASS(cargo_type, crab_blue, crab_dungeness, crab_king_small, crab_king, lobster)

/// A stack on deck that shows a fill level by how many of its children are visible.
class cargo : public Component {
public:
    cargo_type type = cargo_type::crab_blue;
    Ref<MeshRenderer> floater;
    Refs<Object> list;

    /// Collects the children, once.
    void scan();
    void set_ratio(float ratio);
};

}  // namespace brinehold
