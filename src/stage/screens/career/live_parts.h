#pragma once

#include <functional>
#include <string>

#include "stage/screens/kit/kit.h"

namespace brinehold {

/// Keeps a label up to date for as long as it shows.
Part<Text> live(Part<Text> label, std::function<std::string()> words);

/// Shows the part only while the condition holds.
void show_while(Panel part, std::function<bool()> condition);

}  // namespace brinehold
