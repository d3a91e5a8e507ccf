#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brinehold {

/// What animation events call.
class ui_util : public Component {
public:
    /// May be none.
    Ref<Object> go;

    void turn_on_go();
    void turn_off_go();
    void play(const std::string& name);
    /// The auto soak's clock has run round.
    void show_payout();
    /// The card of a landed fish has closed.
    void reset_fish();
};

}  // namespace brinehold
