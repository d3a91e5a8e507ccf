#pragma once

#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/fwd.h"
#include "engine/scene/ref.h"

// What a player can see on the screen, and reach. Pixels, origin bottom left.
namespace brinehold {

struct SeenText {
    std::string text;
    Area area;
    Ref<Text> label;
};

struct SeenControl {
    /// With "#2", "#3" for later controls of the same name.
    std::string name;
    Area area;
    Ref<Control> control;
};

/// Back to front.
std::vector<SeenText> visible_texts(Scene& scene);
std::vector<SeenControl> reachable_controls(Scene& scene);

/// One line for each text that spills out of its room or off the screen, and for each control that is partly off the
/// screen, overlapping another, shown but lying under a panel or control of its own layer where a finger aims at it,
/// or too small for a finger: under 48 by 48 pixels on a screen of 960 by 540, as it is drawn, or through its middle
/// where something over a part of it or the edge of a panel that clips it leaves a finger less. A margin that takes
/// fingers beyond what is drawn does not count, since a finger aims at what it sees. Also each control or text that
/// the panel or list holding it cuts short where no scrolling brings the rest into view. A control that is off for
/// now counts as well, where a finger would reach it.
std::vector<std::string> layout_faults(Scene& scene);
/// One line for each text that is set smaller than 15 pixels would be on a screen of 960 by 540, shrunk or scaled
/// down as it shows.
std::vector<std::string> small_texts(Scene& scene);
/// One line for each pair of texts whose letters run into each other, and for each text whose letters lie under a
/// control that it is no part of.
std::vector<std::string> crowded_texts(Scene& scene);
/// One line for each marker on the map, drawn or in reach, that lies under one of the screen's own controls, hints
/// or bars: those always win a finger, and a marker half hidden under them is neither seen nor reliably tapped.
std::vector<std::string> markers_under_controls(Scene& scene);
/// One line for each pair of markers on the map that overlap: a disc, a stalk, a picture or a name of one lying on
/// a part of the other, where both are drawn. Discs count by their circles. Floats, waypoints, a route's points and
/// catches lie where the player put them and are left out; the harbours, landmarks, chests, boats and names that the
/// chart lays out are not.
std::vector<std::string> overlapping_markers(Scene& scene);
/// One line for each text whose contrast with what lies under it can fall below 4.5 to 1, over a white sky or a
/// black one. Disabled controls, and lettering that carries its own shadow, are left out.
std::vector<std::string> faint_texts(Scene& scene);
/// All of the above.
std::vector<std::string> audit(Scene& scene);

}  // namespace brinehold
