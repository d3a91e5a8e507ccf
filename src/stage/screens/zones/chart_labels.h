#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class map_menu;

/// Lays out the chart's markers every frame, after they have followed their pins:
/// - boats that lie so close together that their markers would cover each other are gathered on one stalk, as a bunch
///   of markers that each answer for their own boat;
/// - a marker that would lie on a more important one is slid aside until it touches it;
/// - a boat at a harbour, or so near one that her marker would stand on it, has her disc set beside the harbour's,
///   clear of it and of its name;
/// - the names keep off each other, off the other markers, the boats' among them, off the route's fuel tag and off
///   the map's own buttons. They go in order of importance: a harbour's, a landmark's, a lighthouse's and last a
///   region's. Each takes its place above its marker, or else below it, and if neither is clear it is left out at this
///   zoom. The fuel tag likewise goes below its pin where a boat's marker stands above;
/// - a marker fades out as it nears the map's buttons, hints or top bar, and under them answers no finger, so that
///   the buttons always win and nothing sits half hidden.
class ChartLabels : public Component {
public:
    /// How far the route's fuel tag stands above its pin, in the pin's units, when it has room there.
    static constexpr float fuel_tag_rise = 88;

    Ref<map_menu> chart;
    /// The buttons and hints that the markers keep clear of, while they are shown.
    Refs<Object> keep_clear;

    /// Lays out the markers as they lie now. Pins that come into sight are given pop-ups once the cameras have moved,
    /// after this frame's layout, so those are laid out at once, before they are drawn.
    void lay_out();

    void on_start() override;
    void on_late_update() override { lay_out(); }
    void on_disable() override;
};

}  // namespace brinehold
