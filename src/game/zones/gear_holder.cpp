/*
 * Switches a mast's lamp materials and lens flares together.
 */
#include "game/zones/gear_holder.h"

#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

// The left flare can speak for the whole mast because set_lights changes both sides at once.
void gear_holder::toggle_lights() { set_lights(!flare_left->enabled()); }

void gear_holder::set_lights(bool on) {
    const ui_hud& hud = *ui_hud::instance;
    for (const auto& light : {light_left, light_right})
        light->set_material(on ? hud.material_light_on : hud.material_light_off);
    for (const auto& flare : {flare_left, flare_right}) flare->set_enabled(on);
}

}  // namespace brinehold
