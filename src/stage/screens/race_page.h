#pragma once

#include <string>
#include <string_view>

#include "stage/stage.h"

namespace brinehold {

class race_network;

/// Provides the networked object that every player in `network`'s room gets.
void provide_race_messenger(race_network& network);
/// A passcode as the host reads it out: "R, zero, R, F". Its capitals hold digits that look like letters, which
/// are spelled out.
std::string spelled_out(std::string_view passcode);
/// The main menu's race page, wired to `network`.
void build_race_page(Stage& stage, race_network& network);

}  // namespace brinehold
