#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/typesetter.h"
#include "engine/scene/component.h"
#include "game/core/catalogue_types.h"
#include "game/ui/menu_state.h"

namespace brinehold {

class aquarium;
class background;
class boat_controls;
class dinghy_menu;
class dock;
class drone_controls;
class fishing_controls;
class help_menu;
class info_stripe;
class main_menu;
class map_menu;
class marina_selection;
class minigame_menu;
class overlay;
class purchase;
class results;
class screenshot;
class shop;
class tacklebox;
class tools;
class top_bar;
class transfer;
class fishing_gear_data;
struct material_flag;
struct material_selection;
struct metadata_gear;

/// The root of every screen: which one is showing, the way to each of them, and the art that they share.
class ui_hud : public Component {
public:
    static inline Ref<ui_hud> instance;

    // ---- What a boat can be dressed in. Saves name these by position, so only ever append.

    std::vector<material_selection> woods, metals, fabrics, plastics;
    std::vector<material_flag> flags;
    /// Into `flags`, by name and by type.
    OrderedMap<material_flag*> flag_dictionary;
    std::vector<material_flag*> flags_country, flags_state, flags_novelty;
    /// The first is blank.
    std::vector<TexturePtr> decals;
    std::vector<Font> fonts;

    // ---- Shared art

    std::shared_ptr<Material> material_paravene, material_dredge, material_net, material_long_line;
    std::shared_ptr<Material> material_light_on, material_light_off;
    std::shared_ptr<Material> material_zone_surge, material_zone_full, material_zone_healthy, material_zone_low;

    Sprite icon_stars_1, icon_stars_2, icon_stars_3, icon_stars_4, icon_stars_5;
    Sprite icon_boat_point_locked, icon_boat_point_empty, icon_boat_point_docked;
    Sprite icon_boat_point_auto_soak, icon_boat_point_auto_soak_finished;
    Sprite icon_cash, icon_gold, icon_keys, icon_tablet, icon_repair, icon_market_average;
    Sprite icon_arrow_up_1, icon_arrow_up_2, icon_arrow_up_3, icon_arrow_down_1, icon_arrow_down_2, icon_arrow_down_3;
    Sprite icon_trap, icon_longline, icon_rig, icon_info, icon_pier, icon_chest, icon_crate, icon_check, icon_flag;
    Sprite icon_anchor, icon_lighthouse, icon_oil_derrick, icon_freezer_trawler, icon_fishing, icon_locked;
    Sprite icon_plus, icon_waypoint, icon_auto_pilot;
    Sprite icon_baitmaster, icon_superjig, icon_seaking, icon_redline, icon_excelsior;
    Sprite icon_bait, icon_lure, icon_line, icon_rod;

    // ---- Where the player is

    /// The last screen in the world, to which the map and the main menu return.
    brinehold::menu_state gameplay_menu_state{};
    /// Where the store returns to. Switching to a store page records it.
    brinehold::menu_state pre_purchase_menu_state{};
    brinehold::menu_state prev_menu_state{};
    brinehold::menu_state menu_state{};

    // ---- The screens

    Ref<brinehold::background> background;
    Ref<brinehold::boat_controls> boat_controls;
    Ref<brinehold::fishing_controls> fishing_controls;
    Ref<brinehold::main_menu> main_menu;
    Ref<brinehold::dock> dock;
    Ref<brinehold::top_bar> top_bar;
    Ref<brinehold::results> results;
    Ref<brinehold::transfer> transfer;
    Ref<brinehold::shop> shop;
    Ref<brinehold::purchase> purchase;
    Ref<brinehold::map_menu> map_menu;
    Ref<brinehold::tools> tools;
    Ref<brinehold::minigame_menu> minigame_menu;
    Ref<brinehold::tacklebox> tacklebox;
    Ref<brinehold::aquarium> aquarium;
    Ref<brinehold::info_stripe> info_stripe;
    Ref<brinehold::overlay> overlay;
    Ref<brinehold::screenshot> screenshot;
    Ref<brinehold::marina_selection> marina_selection;
    Ref<brinehold::help_menu> help_menu;
    Ref<brinehold::dinghy_menu> dinghy_menu;
    Ref<brinehold::drone_controls> drone_controls;

    ui_hud();
    ~ui_hud() override;
    void on_create() override;

    /// The only way a screen changes. When it returns, `menu_state` is the new one and the screen is up, but for the
    /// steps that wait. A later switch calls those off, so that an earlier screen is never laid over it.
    void switch_menu(brinehold::menu_state state);
    Routine switch_menu_routine(brinehold::menu_state state);
    /// How many switches there have been. A step that waits compares it, so as not to act on a later screen.
    int switches() const { return switches_; }
    /// Leaves the screen for its parent, if it has one.
    void back();

    /// None, and logged, if there is no such flag.
    material_flag* get_flag(std::string_view name) const;
    /// Puts the flag on `image`, or hides the image where the name is empty or there is no such flag.
    void show_flag(Image& image, std::string_view name) const;
    /// Each of these gives no sprite where there is no picture for the value.
    Sprite get_star(int rating) const;
    Sprite get_brand(fishing_gear_brand brand) const;
    Sprite get_icon(const metadata_gear& gear) const;
    Sprite get_icon(const fishing_gear_data& tackle) const;

    /// Remembers the boat's looks, so that a customisation can be called off.
    void TOGGLE_CUSTOMIZE();
    /// The beta testers' gift.
    void toggle_free_money();

private:
    RoutineHandle switching_;
    int switches_ = 0;

    Routine back_routine();
    /// The state itself or, if it shows a berth and there is none, the nearest that can be shown. The screenshot
    /// view is laid only over a screen `from` that it can show; over any other, that screen stays.
    brinehold::menu_state showable(brinehold::menu_state state, brinehold::menu_state from) const;
};

}  // namespace brinehold
