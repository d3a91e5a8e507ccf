/*
 * Fills the pooled finish and flag buttons and applies their choice when they are tapped.
 * `load_metadata` has to come before a tap, which uses what it stored. The choice goes straight
 * into the current boat, and no payment is taken here.
 */
#include "game/boat/customize_buttons.h"

#include "engine/graphics/material.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/customize.h"
#include "game/boat/dock.h"
#include "game/boat/flag.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

void button_material::load_metadata(const material_selection& selection) {
    material = selection;
    texture->sprite = selection.material_decal->texture;
    label->text = selection.name;
}

void button_material::toggle_material() {
    AudioManager::instance->Random("fx_metal");
    material_group& group = ui_hud::instance->dock->customize->painted_group();
    group.material_index = material.index;
    group.load();
}

// Keeps a pointer, not a copy, so the offered flag must outlive its use here and on the boat.
void button_flag::load_metadata(material_flag& offered) {
    flag_material = &offered;
    texture->sprite = offered.texture;
    icon_gold->set_shown(!offered.unlocked);
}

void button_flag::toggle_flag() {
    AudioManager::instance->Play("fx_flag");
    GameManager::instance->current_boat->material_flag = flag_material;
    GameManager::instance->flag->load(flag_material);
}

}  // namespace brinehold
