#pragma once

#include "stage/stage.h"

namespace brinehold {

class race_network;

/// Provides the networked object that every player in `network`'s room gets.
void provide_race_messenger(race_network& network);
/// The main menu's race page, wired to `network`.
void build_race_page(Stage& stage, race_network& network);

}  // namespace brinehold
