#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class map_menu;

/// Slides the result cards of an auto soak off each other, each to the free place nearest to its pin.
class ResultSpreader : public Component {
public:
    Ref<map_menu> chart;

    void on_update() override;
};

}  // namespace brinehold
