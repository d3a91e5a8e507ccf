#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/fishing/fishing_gear_data.h"
#include "game/fishing/tacklebox_menu.h"

namespace brinehold {

class guage;
class guage_fish_size;
class part_info;
class tacklebox_menu_tile;
class touchbox;

/// The tacklebox: an overview of the current spot's rig, and a browser in which tackle is bought, installed and sold.
class tacklebox : public Component {
public:
    // ---- The overview

    Ref<Object> main_menu;
    /// Where the rod and the lure are laid out.
    Ref<Object> rod_target, lure_target;
    Refs<part_info> part_info_list;
    Ref<Object> lock_loadout_A, lock_loadout_B, lock_loadout_C, lock_loadout_D;
    Ref<Button> button_install_downrigger;
    Ref<touchbox> ref_TOUCHBOX_MAIN, ref_TOUCHBOX_SUB;

    // ---- The browser

    Ref<Object> sub_menu;
    Ref<Rect> sub_menu_content;
    Ref<Object> header;
    Ref<Text> header_title;

    Ref<Object> window_arrow_left, window_arrow_right;
    Ref<Text> gear_title, gear_description;
    Ref<Image> gear_stars, gear_brand;
    Ref<Text> cash, gold, unlock, sell_amount;
    Ref<Button> button_buy_cash, button_buy_gold, button_unlock_level, button_sell, button_uninstall;
    /// Holds the buttons of an item that is not a bait.
    Ref<Object> install;
    Ref<Button> button_buy_install;
    Ref<Object> incompatible;
    /// How many of a bait are in stock.
    Ref<Text> inventory;

    /// Holds the three sets of buttons that sell a bait in packs.
    Ref<Object> bait;
    Ref<Object> cash_buttons, gold_buttons, blue_chip_buttons;
    Ref<Text> bait_3_cash, bait_10_cash, bait_3_cash_gold, bait_10_cash_gold;
    Ref<Text> bait_3_gold, bait_10_gold, bait_3_blue_chip, bait_10_blue_chip;

    Ref<Object> gear_stats;
    Ref<Rect> gear_stats_content;
    Ref<guage> gear_guage_A, gear_guage_B, gear_guage_C, gear_guage_D, gear_guage_E;
    Ref<guage_fish_size> gear_guage_size;

    // ---- What is being browsed

    tacklebox_menu category = tacklebox_menu::rod;
    /// Empty in a category without tabs.
    std::string sub_category;
    int sub_category_index = 0, sub_category_index_max = 0;
    std::vector<const metadata_fishing_gear*> fishing_gear_list;
    Refs<tacklebox_menu_tile> tacklebox_menu_tiles;
    int gear_index = 0;
    /// The item in the window. It is never installed itself; a purchase stores a copy.
    brinehold::fishing_gear_data fishing_gear_data;
    /// The spot's part of this category and tab, or none.
    TacklePtr equipped_fishing_gear_data;
    bool update_spawnpoint = false;

    /// Rebuilds the screen for the current state.
    void load_metadata();
    /// Lays the display out in front of the camera at the next physics step.
    void load_spawnpoints() { update_spawnpoint = true; }
    void on_physics_step() override;
    static void CAMERA_RADIUS(OrbitCamera& camera, float low, float high);
    static void CAMERA_SCREEN(OrbitCamera& camera, float x, float y);

    void toggle_rod() { browse(tacklebox_menu::rod); }
    void toggle_reel() { browse(tacklebox_menu::reel); }
    void toggle_lure() { browse(tacklebox_menu::lure); }
    void toggle_line() { browse(tacklebox_menu::line); }
    void toggle_bait() { browse(tacklebox_menu::bait); }
    void load_sub_menu();
    /// Whether `a` is listed before `b`.
    static bool sortByLevel(const metadata_fishing_gear* a, const metadata_fishing_gear* b);
    /// Starts browsing at the installed part.
    void snap_gear_index();
    void set_gear_index(int index);
    void update_tiles();
    void toggle_header_left() { step_header(-1); }
    void toggle_header_right() { step_header(1); }
    void toggle_tier_left() { step_tier(-1); }
    void toggle_tier_right() { step_tier(1); }
    /// Between the description and the stats.
    void toggle_info();
    void load_gear_window();
    void load_gear_stats();

    void toggle_buy_cash();
    void toggle_buy_gold();
    /// A pack of 3 or 10.
    void toggle_buy_bait_cash(int quantity);
    void toggle_buy_bait_gold(int quantity);
    void toggle_buy_bait_blue_chip(int quantity);
    void toggle_sell();
    void toggle_install();
    void toggle_uninstall();
    /// Returns the whole rig to the inventory.
    void toggle_trash();
    void toggle_install_downrigger();
    void toggle_unlock_level();
    void toggle_loadout_1() { open_loadout(0); }
    void toggle_loadout_2() { open_loadout(1); }
    void toggle_loadout_3() { open_loadout(2); }
    void toggle_loadout_4() { open_loadout(3); }

private:
    void load_overview();
    void browse(tacklebox_menu chosen);
    void aim_camera();
    void load_browsed(int tier);
    void step_header(int step);
    void step_tier(int step);
    void load_item_texts();
    void load_item_buttons();
    void load_bait_buttons();
    bool browsing_bait() const;
    bool browsing_installed() const;
    bool can_deliver_item() const;
    void deliver_item();
    void deliver_bait(int quantity);
    void open_loadout(int index);
};

}  // namespace brinehold
