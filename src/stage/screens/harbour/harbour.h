#pragma once

#include "engine/widgets/icons.h"
#include "stage/screens/kit/kit.h"

// The screens from which a boat is driven and looked after.
namespace brinehold {

void build_helm(Stage& stage);
/// The helm's gear cards, prompt, hold, sonar and GPS. The buttons that open the last three join `buttons`.
void build_helm_panels(Stage& stage, Panel page, Panel buttons);
void build_berth(Stage& stage);
void build_maintenance(Stage& stage, Panel berth_page);
void build_customize(Stage& stage, Panel berth_page);
void build_dinghy_menu(Stage& stage);
void build_drone_controls(Stage& stage);
void build_marina_page(Stage& stage);

}  // namespace brinehold
