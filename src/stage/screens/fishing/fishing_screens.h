#pragma once

#include "stage/screens/kit/kit.h"

namespace brinehold {

class drag_controller;
class fishing_controls;
struct FishingSetup;

void build_fishing_hud(Stage& stage, const FishingSetup& setup);
void build_tacklebox(Stage& stage);
void build_aquarium(Stage& stage);

// ---- The parts of the fishing HUD

void build_cast_panel(Stage& stage, Panel page, const FishingSetup& setup);
void build_reel_panel(Stage& stage, Panel page, const FishingSetup& setup);
/// A drag dial in the middle of `place`.
drag_controller& add_drag_dial(Panel place, const FishingSetup& setup);
/// The stick that moves the rod, under the left thumb and on the arrow and WASD keys.
Part<Joystick> add_rod_stick(Panel panel, std::string name);
/// `words`, followed on a desktop by the key that does the same.
std::string with_key(const std::string& words, const std::string& key);

}  // namespace brinehold
