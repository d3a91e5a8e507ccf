/*
 * Fills one achievement row from its metadata, colours the medal by the unlock state and passes a
 * tap on to the info stripe.
 */
#include "game/career/achievement_tile.h"

#include <string>

#include "engine/widgets/widgets.h"
#include "game/career/career_manager.h"
#include "game/career/metadata_achievement.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

void achievement_tile::load_metadata(brinehold::metadata_achievement& a) {
    // Keeps a pointer, not a copy, so the metadata must outlive the tile. It is set first because
    // update_medal reads it.
    metadata_achievement = &a;
    update_medal();
    title->text = a.title;
    description->text = a.description_short;
    cash->text = std::to_string(a.reward_cash);
    gold->text = std::to_string(a.reward_gold);
    exp->text = std::to_string(a.reward_exp);
}

void achievement_tile::update_medal() {
    // The unlock state lives in CareerManager, so the medal must be refreshed after an unlock.
    const bool unlocked = CareerManager::instance->achievement_dictionary.get(metadata_achievement->achievement_id);
    medal->color = unlocked ? Color::white : Color::grey;
}

void achievement_tile::toggle_achievement_tile() { ui_hud::instance->info_stripe->send_message(*metadata_achievement); }

}  // namespace brinehold
