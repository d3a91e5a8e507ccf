#pragma once

#include "engine/scene/object.h"

namespace brinehold {

/// Lights its lamp at night and under cloud.
class lighthouse : public Component {
public:
    /// The turning light.
    Ref<Object> anim;

    void on_enable() override;
};

}  // namespace brinehold
