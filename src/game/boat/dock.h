#pragma once

#include <string>

#include "engine/scene/object.h"

namespace brinehold {

class boat;
class boat_point;
class customize;
class dock_navigation;
class maintenance;
class upgrade;

/// The berth screen, for `GameManager::current_boat_point`.
class dock : public Component {
public:
    Ref<brinehold::upgrade> upgrade;
    Ref<brinehold::customize> customize;
    Ref<brinehold::maintenance> maintenance;
    Ref<brinehold::dock_navigation> dock_navigation;

    /// The panel that holds the buttons below.
    Ref<Object> dock_boat;
    Ref<Object> dock_boat_button_upgrade, dock_boat_button_maintenance, dock_boat_button_customize;
    Ref<Object> dock_boat_button_deploy, dock_boat_button_shop;
    Ref<Object> dock_boat_button_quota, dock_boat_button_autosoak;
    Ref<Text> dock_boat_button_quota_cost, dock_boat_button_autosoak_cost;
    Ref<Object> dock_boat_build_pier_spot;
    Ref<Text> pier_spot_price_cash, pier_spot_price_gold;
    /// The boat classes on sale.
    Ref<Object> boat_selection;

    void load_metadata();
    void deploy();
    void toggle_reset_quota();
    void toggle_auto_soak();
    void build_pier_spot_cash();
    void build_pier_spot_gold();
    void open_selection();
    /// `type` is one of the lists of `DataManager::build_boat_list`.
    void go_to_shop(const std::string& type);
    void go_to_maintenance();
    void go_to_upgrade();
    void go_to_customize();
    /// Opens the chart over a boat of the player's that is at sea.
    void find_boat_at_sea();

private:
    void show_boat(boat& docked);
    void show_empty_berth(const boat_point& berth);
    void finish_pier_spot();
};

}  // namespace brinehold
