#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class map_menu;

/// Keeps the chart's names off each other, off the other markers, the boats' among them, and off the map's own buttons.
/// The names go in order of importance: a harbour's, a landmark's, a lighthouse's and last a region's. Each takes its
/// place above its marker, or else below it, and if neither is clear it is left out at this zoom. A marker that would
/// lie on a more important one is slid aside until it touches it.
class ChartLabels : public Component {
public:
    Ref<map_menu> chart;
    /// The buttons and hints that the names keep clear of, while they are shown.
    Refs<Object> keep_clear;

    void on_late_update() override;
};

}  // namespace brinehold
