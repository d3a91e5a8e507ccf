/*
 * Shows the rig as an overview or as a tackle browser, depending on the menu state that
 * load_metadata reads. Choosing a category fetches its records; the tab then filters and sorts
 * them into tiles, a tile index and a tier pick fishing_gear_data, and load_gear_window draws that
 * item. Arrows and tiles re-enter this chain at the step they change. The index refers to the
 * current tiles, so these have to be rebuilt before it is used.
 */
#include "game/fishing/tacklebox.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>
#include <utility>

#include "engine/graphics/virtual_camera.h"
#include "engine/physics/body.h"
#include "engine/widgets/widgets.h"
#include "game/boat/rig_camera.h"
#include "game/boat/touchbox.h"
#include "game/core/object_manager.h"
#include "game/fishing/fishing_context.h"
#include "game/fishing/part_info.h"
#include "game/fishing/pole.h"
#include "game/fishing/tacklebox_menu_tile.h"
#include "game/ui/overlay.h"
#include "game/ui/row_stack.h"

namespace brinehold {

using namespace angling;

namespace {

struct Tab {
    const char* title;
    const char* key;
};
constexpr std::array<Tab, 2> reel_tabs{{{"Casting", "casting"}, {"Spinning", "spinning"}}};
constexpr std::array<Tab, 5> lure_tabs{
    {{"Floaters", "floater"}, {"Flukes", "fluke"}, {"Spoons", "spoon"}, {"Jigs", "jig"}, {"Hooks", "hook"}}};

// Rod, line and bait have no tabs and yield an empty span, for which load_sub_menu hides the
// header. The spans view constant arrays, so they stay valid.
std::span<const Tab> tabs_of(tacklebox_menu category) {
    if (category == tacklebox_menu::reel) return reel_tabs;
    if (category == tacklebox_menu::lure) return lure_tabs;
    return {};
}

constexpr float first_tile_y = -37.5f, tile_step = 73, list_margin = 2.5f, shortest_list = 525;

void point_camera(Ref<Object> target, bool close_up) {
    rig_fishing& rig = rod_rig();
    // An absent part gives a null target; the camera then falls back to the rig's centre instead
    // of following nothing.
    rig.vcam_gear->look_at = rig.vcam_gear->follow = target ? target : rig.ref_CENTER_TARGET;
    tacklebox::CAMERA_RADIUS(*rig.vcam_gear, close_up ? 0.4f : 0.6f, close_up ? 0.6f : 1);
}

}  // namespace

void tacklebox::CAMERA_RADIUS(OrbitCamera& camera, float low, float high) {
    camera.rings = {{{low, low}, {0, high}, {-low, low}}};
}

void tacklebox::CAMERA_SCREEN(OrbitCamera& camera, float x, float y) { camera.screen_position = {x, y}; }

void tacklebox::load_metadata() {
    show();
    main_menu->set_shown(on_screen(menu_state::tacklebox));
    sub_menu->set_shown(on_screen(menu_state::tacklebox_selection));
    const std::array locks{lock_loadout_A, lock_loadout_B, lock_loadout_C, lock_loadout_D};
    for (int i = 0; i < FishingManager::loadout_count; ++i) locks[i]->set_shown(!manager().loadout_unlocked(i));
    button_install_downrigger->hide();

    if (main_menu->shown()) load_overview();
    if (sub_menu->shown()) {
        GameManager::instance->rig_camera->register_touchbox(ref_TOUCHBOX_SUB);
        CAMERA_SCREEN(*rod_rig().vcam_gear, 0.35f, 0.35f);
        load_gear_window();
    }
}

void tacklebox::load_overview() {
    rig_fishing& rig = rod_rig();
    fishing_profile& tackle = spot();
    ui_hud::instance->overlay->open_tacklebox_menu();
    ui_hud::instance->overlay->tacklebox_toggle_trash->show();
    button_install_downrigger->set_shown(tackle.troll_enabled && !tackle.downrigger_enabled);

    rig.fishing_pole->attach_to(*rod_target);
    rig.fishing_pole->set_local_euler({40, 0, 0});
    // Kinematic, so that physics does not pull the lure away from the target it hangs on.
    rig.rb_lure_static->kinematic = true;
    rig.rb_lure_static->object().attach_to(*lure_target);
    rig.rb_lure_static->object().set_local_euler({-90, 0, 0});
    tackle.load_props();
    rig.rb_lure_static->set_shown(bool(rig.lure_prop_static));
    for (const Ref<part_info>& call_out : part_info_list) call_out->load_metadata(tackle);

    GameManager::instance->rig_camera->register_touchbox(ref_TOUCHBOX_MAIN);
    rig.vcam_gear->show();
    point_camera(rig.ref_CENTER_TARGET, false);
    CAMERA_SCREEN(*rig.vcam_gear, 0.5f, 0.4f);
}

void tacklebox::on_physics_step() {
    // Clears the request as it is read, so one load_spawnpoints call moves the three points once.
    if (!std::exchange(update_spawnpoint, false)) return;
    const rig_fishing& rig = rod_rig();
    const Camera& camera = *GameManager::instance->rig_camera->root_cam;
    const auto lay_out = [&](Object& point, float across) {
        point.set_position(rig.ref_RIG_GEAR->position() + camera.viewport_ray({across, 0.65f}).direction);
    };
    lay_out(*rod_target, 0.33f);
    lay_out(*lure_target, 0.66f);
    lay_out(*rig.ref_CENTER_TARGET, 0.5f);
}

// The item is picked before the menu switches, because the selection screen is drawn from
// fishing_gear_data.
void tacklebox::browse(tacklebox_menu chosen) {
    category = chosen;
    sub_category_index = 0;
    fishing_gear_list = manager().get_category(category);
    snap_gear_index();
    ui_hud::instance->switch_menu(menu_state::tacklebox_selection);
}

void tacklebox::aim_camera() {
    const rig_fishing& rig = rod_rig();
    switch (category) {
        case tacklebox_menu::rod: return point_camera(rig.fishing_pole_root, false);
        case tacklebox_menu::reel: return point_camera(spot().reel ? spot().reel->line_spool : nullptr, true);
        case tacklebox_menu::lure: return point_camera(rig.lure_prop_static, true);
        case tacklebox_menu::line: return point_camera(rig.fishing_end_pt ? rig.end_pt : nullptr, false);
        case tacklebox_menu::bait: return point_camera(rig.static_lure_pt, true);
    }
}

// Records whose first tier is not gold_only lead, by level; gold_only ones follow, by brand
// number. Level 30 ranks as (false, 30) and brand 2 as (true, 2), so the former comes first. A
// record needs at least one tier, or at(0) throws.
bool tacklebox::sortByLevel(const metadata_fishing_gear* a, const metadata_fishing_gear* b) {
    const auto rank = [](const metadata_fishing_gear* record) {
        const fishing_gear_profile& first = record->tier_list.at(0);
        return std::tuple(first.gold_only, first.gold_only ? int(record->brand) : first.level_requirement);
    };
    return rank(a) < rank(b);
}

void tacklebox::load_sub_menu() {
    const std::span<const Tab> tabs = tabs_of(category);
    header->set_shown(!tabs.empty());
    sub_category.clear();
    if (!tabs.empty()) {
        sub_category_index_max = int(tabs.size());
        header_title->text = tabs[sub_category_index].title;
        sub_category = tabs[sub_category_index].key;
    }

    // Works on a copy, since fishing_gear_list has to keep the whole category for the other tabs.
    std::vector<const metadata_fishing_gear*> listed = fishing_gear_list;
    std::erase_if(listed, [&](const metadata_fishing_gear* record) { return record->sub_category != sub_category; });
    std::stable_sort(listed.begin(), listed.end(), sortByLevel);

    release_rows(tacklebox_menu_tiles);
    RowStack rows(*sub_menu_content, first_tile_y, tile_step);
    for (const metadata_fishing_gear* record : listed) {
        tacklebox_menu_tile& tile = rows.add(*ObjectManager::instance->tacklebox_menu_tile, tacklebox_menu_tiles);
        // The tile is already in the list here, so its index is its position, which load_browsed
        // later uses to look it up.
        tile.index = int(tacklebox_menu_tiles.size()) - 1;
        tile.load_metadata(*record);
    }
    // Seven rows need 2.5 + 73 * 7 = 513.5 and get the minimum of 525; eight get 586.5.
    set_list_height(*sub_menu_content, std::max(list_margin + tile_step * float(listed.size()), shortest_list));
}

// Selects the installed part's tab first, as load_sub_menu builds tiles for the current tab only,
// then finds its tile by metadata address. With nothing installed, the tab stays and its first
// tile is browsed at tier 0.
void tacklebox::snap_gear_index() {
    const TacklePtr installed = spot().get_data(category);
    const std::span<const Tab> tabs = tabs_of(category);
    for (std::size_t i = 0; installed && i < tabs.size(); ++i)
        if (installed->metadata->sub_category == tabs[i].key) sub_category_index = int(i);
    load_sub_menu();

    gear_index = 0;
    int tier = 0;
    for (const Ref<tacklebox_menu_tile>& tile : tacklebox_menu_tiles) {
        if (!installed || tile->metadata != installed->metadata) continue;
        gear_index = tile->index;
        tier = installed->tier_index;
    }
    load_browsed(tier);
}

void tacklebox::load_browsed(int tier) {
    if (tacklebox_menu_tiles.empty()) return;
    // The index may come from a longer tab: 6 in a list of four tiles becomes 3.
    gear_index = std::clamp(gear_index, 0, int(tacklebox_menu_tiles.size()) - 1);
    // The qualified name is needed because the member of the same name hides the type inside the
    // class.
    fishing_gear_data = brinehold::fishing_gear_data(*tacklebox_menu_tiles[gear_index]->metadata, tier);
    update_tiles();
}

void tacklebox::update_tiles() {
    for (const Ref<tacklebox_menu_tile>& tile : tacklebox_menu_tiles) tile->update_color();
}

void tacklebox::set_gear_index(int index) {
    gear_index = index;
    load_browsed(0);
    load_gear_window();
}

void tacklebox::step_header(int step) {
    // Adding the tab count keeps the left operand from going negative: with five tabs, 0 and step
    // -1 give 4. The count has to be above zero, so this is for categories with tabs.
    sub_category_index = (sub_category_index + step + sub_category_index_max) % sub_category_index_max;
    load_sub_menu();
    set_gear_index(gear_index);
}

void tacklebox::step_tier(int step) {
    const int tier = fishing_gear_data.tier_index + step;
    // A tier the record lacks leaves the item unchanged, though the window is still reloaded and
    // the click played.
    if (fishing_gear_data.metadata->has_tier(tier)) fishing_gear_data.load(*fishing_gear_data.metadata, tier);
    load_gear_window();
    play("fx_click");
}

}  // namespace brinehold
