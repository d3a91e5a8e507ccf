/*
 * Each builder here takes the whole stage and makes one part of the interface, while
 * `fill_hud_icons` works on a `ui_hud` that its caller already holds.
 */
#pragma once

#include "stage/screens/kit/kit.h"

// The pieces of `build_hud`.
namespace brinehold {

class ui_hud;

void fill_hud_icons(ui_hud& hud);
void build_background(Stage& stage);
void build_top_bar(Stage& stage);
void build_main_menu(Stage& stage);
void build_home(Stage& stage);
void build_settings(Stage& stage);
void build_help(Stage& stage);
void build_overlay(Stage& stage);
void build_screenshot_mode(Stage& stage);
void build_message_strip(Stage& stage);
void build_hud_pools(Stage& stage);

}  // namespace brinehold
