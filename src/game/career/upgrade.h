#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/career/upgrade_menu_tile.h"
#include "game/core/catalogue_types.h"

namespace brinehold {

class boat;
class guage;
class inventory_tile;
class touchbox;
class upgrade_menu;
struct gear_data;

/// The upgrade screen of the docked boat: its gear viewer, its levels, its captain and its gear inventory.
class upgrade : public Component {
public:
    using GearList = std::vector<std::shared_ptr<brinehold::gear_data>>;

    /// The viewed engine's sound, and the "rev" that plays with its pitch.
    Ref<AudioSource> audio;
    Ref<Animator> audio_anim;

    Ref<Object> main_menu;
    Ref<brinehold::upgrade_menu> upgrade_menu;
    Ref<Object> captain_menu, viewer;
    Ref<Button> button_traps, button_rigs, button_extras, button_upgrade, button_engine, button_captains;

    Ref<Image> gear_rating;
    Ref<Text> gear_title, gear_description, gear_price, gear_perks;
    Ref<Object> button_left, button_right;
    /// The viewed item's place in `gear_data`.
    int gear_index = 0;
    Ref<Object> button_buy_cash;
    Ref<Text> cash;
    Ref<Object> button_buy_gold;
    Ref<Text> gold;
    Ref<Object> button_install, button_installed;
    /// Stands in for the buy buttons while the item lacks its rig.
    Ref<Object> requirement;
    Ref<Text> requirement_text;

    Ref<Object> inventory;
    Ref<Rect> inventory_content;
    /// Shown while there is nothing to list.
    Ref<Object> inventory_empty;
    Ref<brinehold::touchbox> touchbox;
    Ref<Object> prop_window_center, prop_window_side;
    Ref<Object> info_gear;
    Ref<brinehold::guage> guage_deterioration_rate, guage_max_yield;
    Ref<Object> info_engine;
    Ref<brinehold::guage> guage_speed, guage_reliability, guage_efficiency;
    Refs<inventory_tile> inventory_tiles;
    /// The boat's items that the viewer steps through.
    GearList gear_data;
    /// The gear load against the boat's capacity.
    Ref<brinehold::guage> guage;

    // The pages.
    void load_metadata();
    /// `type` is "traps", "rigs", "engine" or "extras".
    void load_gear_menu(const std::string& type);
    void load_upgrade_menu();
    void load_inventory();
    void load_captains_menu();
    void unload();
    /// Fills the open page again, after a visit to the store or the settings has unloaded it.
    void resume();

    // The viewer.
    void load_viewer();
    static int get_equipped_index(const GearList& data);
    void toggle_gear_left();
    void toggle_gear_right();
    void toggle_requirement();
    void load_requirement_rig(gear_type requirement);

    // Buying and fitting the viewed item.
    void toggle_buy_cash();
    void toggle_buy_gold();
    /// False when the boat cannot take the item, which is then not paid for.
    bool add_gear();
    void toggle_install();
    void toggle_uninstall();

    void update_gear_capacity();
    void snap_gear_capacity();

private:
    static boat& docked_boat();
    const std::shared_ptr<brinehold::gear_data>& viewed() const { return gear_data.at(gear_index); }
    void show_page(Ref<Object> page);
    void open_page(Ref<Object> page, bool with_capacity);
    void clear_viewer();
    void show_engine_stats();
    void show_passive_gear_stats();
    void show_actions();
    void show_model();
    void refuse_for_capacity();
    void refit(bool installed);
    float label_gear_capacity();
    void list_inventory();

    /// Which of the boat's lists `gear_data` is.
    upgrade_menu_state browsing_ = upgrade_menu_state::main;
};

}  // namespace brinehold
