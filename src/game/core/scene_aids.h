#pragma once

#include <functional>

#include "engine/fwd.h"
#include "engine/scene/component.h"

// Aids for whoever sets up a scene. The first three act on their object's children when `apply` is called; the game
// itself uses none of them.

namespace brinehold {

/// Turns every fishing spot of each child boat to face the port side.
class boat_editor_script : public Component {
public:
    bool editor_refresh = false;  ///< Arms `apply`.

    void apply();
};

/// Replaces each child, a placement marker, with a zone at sea level.
class zone_editor_script : public Component {
public:
    bool editor_refresh = false;  ///< Arms `apply`.
    std::function<Object&(Object& parent)> zone_template;

    void apply();
};

/// Makes each quota that a child boat has as large as its hold.
class temp : public Component {
public:
    void apply();
};

/// A probe that follows the water's height under its object.
class test : public Component {
public:
    Ref<Ocean> ocean;
    Ref<Object> projected_point;  ///< Kept on the water there.
    float result = 0;

    void on_update() override;
};

}  // namespace brinehold
