/*
 * Shows the light for `night` and the weather types ordered after it, judged on enabling.
 */
#include "game/boat/lighthouse.h"

#include "engine/scene/animator.h"
#include "game/core/game_manager.h"

namespace brinehold {

void lighthouse::on_enable() { anim->set_shown(GameManager::instance->weather_type >= weather_type::night); }

}  // namespace brinehold
