#pragma once

#include <functional>
#include <string>

#include "stage/screens/kit/kit.h"

namespace brinehold {

class touchbox;

/// Keeps a label up to date for as long as it shows.
Part<Text> live(Part<Text> label, std::function<std::string()> words);

/// Shows the part only while the condition holds.
void show_while(Panel part, std::function<bool()> condition);

/// An area behind the page in which a drag turns the camera.
touchbox& add_orbit_area(Panel page);

}  // namespace brinehold
