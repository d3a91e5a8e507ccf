#pragma once

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

#include "engine/fwd.h"

namespace brinehold {

/// How one of the boats' engines performs and sounds.
struct engine_profile {
    std::string id;  ///< The asset name of the engine's gear record.
    float speed = 0;
    float acceleration = 0;
    float reliability = 1;  ///< Below 1 it can break down.
    float efficiency = 0;
    std::shared_ptr<AudioClip> fx_idle, fx_startup;
};

BOOST_DESCRIBE_STRUCT(engine_profile, (), (id, speed, acceleration, reliability, efficiency))

}  // namespace brinehold
