/*
 * Fills the career page from CareerManager and SaveManager and switches between its four panels.
 * The texts and markers are copies of the saved state, so load_metadata must run again after a
 * change, as rank_up does. Achievement tiles are built separately by load_achievements; opening
 * their panel only refreshes the medals.
 */
#include "game/career/career.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "game/career/achievement_tile.h"
#include "game/career/career_manager.h"
#include "game/career/contract_tile.h"
#include "game/career/exp_bar.h"
#include "game/career/exp_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/object_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/payment.h"
#include "game/ui/row_stack.h"
#include "game/ui/top_bar.h"
#include "game/ui/ui_hud.h"

namespace brinehold {
namespace {

void show_marker(bool reached, Image& marker, Image& outline, Image& line) {
    marker.sprite = reached ? ui_hud::instance->icon_check : ui_hud::instance->icon_crate;
    marker.color = outline.color = line.color = reached ? Color::green : Color::white;
}

}  // namespace

// Each unit is used only above one whole unit, and the count is rounded up: 25 hours gives "2
// DAYS", exactly 24 hours gives "24 HOURS", and 61 minutes gives "2 HOURS".
std::string time_left_text(TimeSpan left) {
    if (left > TimeSpan::from_days(1)) return fmt::format("{} DAYS", int(std::ceil(left.total_days())));
    if (left > TimeSpan::from_hours(1)) return fmt::format("{} HOURS", int(std::ceil(left.total_hours())));
    return fmt::format("{} MIN", int(std::ceil(left.total_minutes())));
}

void career::load_metadata() {
    // Every reload returns to the main panel, also the one after a rank up.
    show_panel(main);
    contract_A->load_metadata(CareerManager::instance->contract_A);
    contract_B->load_metadata(CareerManager::instance->contract_B);
    contract_C->load_metadata(CareerManager::instance->contract_C);
    load_reward_track();

    exp_commericial->flush();
    exp_sport->flush();
    cash_commericial->text = format_grouped(SaveManager::instance->cash);
    cash_sport->text = format_grouped(SaveManager::instance->cash_sport_fishing);
}

void career::load_reward_track() {
    const ui_hud& hud = *ui_hud::instance;
    const int steps = SaveManager::instance->weekly_reward_count;
    for (int i = 0; i < std::ssize(circles); ++i)
        circles[i]->sprite = i < steps ? hud.icon_boat_point_docked : hud.icon_boat_point_empty;
    contracts_completed->text = fmt::format("{}/{} Completed", steps, CareerManager::reward_track_steps);

    // Whole division counts only finished chests. At three steps a chest, 7 steps give 2, so A and
    // B turn green and C stays white.
    const int chests = steps / CareerManager::steps_per_chest;
    show_marker(chests >= 1, *reward_A, *reward_A_outline, *reward_A_line);
    show_marker(chests >= 2, *reward_B, *reward_B_outline, *reward_B_line);
    show_marker(chests >= 3, *reward_C, *reward_C_outline, *reward_C_line);
    reset_date->text = time_left_text(SaveManager::instance->weekly_reward_time_stamp - now());
}

void career::load_achievements() {
    RowStack rows(*achievements_content, -30, 55);
    // Each row is added to achievement_tiles, which toggle_achievements walks later.
    for (metadata_achievement* achievement : CareerManager::instance->achievement_list)
        rows.add(*ObjectManager::instance->achievement_tile, achievement_tiles).load_metadata(*achievement);
    rows.finish(400);
}

void career::show_panel(Ref<Object> panel) {
    // Shows the given panel and hides the others among these four.
    for (const auto& each : {main, contracts, achievements, events}) each->set_shown(each == panel);
}

void career::toggle_contracts() {
    ui_hud::instance->switch_menu(menu_state::main_menu_career_selection);
    show_panel(contracts);
}

void career::toggle_achievements() {
    ui_hud::instance->switch_menu(menu_state::main_menu_career_selection);
    show_panel(achievements);
    // Achievements may have been unlocked since the tiles were filled.
    for (const auto& tile : achievement_tiles) tile->update_medal();
}

void career::toggle_aquarium() { ui_hud::instance->switch_menu(menu_state::aquarium); }

// Buys one level with gold on the sport track, or on the commercial one if false, and adds a basic
// chest. If the payment fails, nothing here changes.
void career::rank_up(bool sport_fishing) {
    if (!pay(Currency::gold, rank_up_gold)) return;
    AudioManager::instance->Play("fx_power_drill");
    // Raises the stored level through the returned reference. This comes before the tier update
    // and the save, so that both follow the new level.
    ++exp_manager::level_of(sport_fishing);
    ++SaveManager::instance->chest_basic_count;
    exp_manager::instance->update_tier_index();
    SaveManager::instance->save_user_data();
    ui_hud::instance->top_bar->load_metadata();
    load_metadata();
}

}  // namespace brinehold
