/*
 * Fills the rod selector from the current boat's fishing spots and passes a tap on a slot to the
 * rig or to the purchase prompt. rod_holder picks the layout by the number of spots, refreshes
 * each spot and hands it to its slot, which keeps it for toggle.
 */
#include "game/fishing/rod_holder.h"

#include "engine/widgets/image.h"
#include "game/boat/boat.h"
#include "game/fishing/fishing_context.h"
#include "game/ui/info_stripe.h"

namespace brinehold {

void rod_slot::load_metadata(ProfilePtr spot) {
    const ui_hud& hud = *ui_hud::instance;
    fishing_profile = spot;
    arrow->set_shown(spot->is_current());
    // A locked spot shows the lock even if it is also empty.
    icon->sprite = spot->locked ? hud.icon_locked : spot->isEmpty ? hud.icon_plus : hud.icon_fishing;
    // A spot that is ready and not trolling shows no icon, so icon_fishing appears only while
    // trolling.
    icon->set_shown(spot->locked || spot->isEmpty || spot->trolling);
}

void rod_slot::toggle() {
    if (fishing_profile->locked)
        ui_hud::instance->info_stripe->open_purchase_fishing_slot(fishing_profile);
    else
        angling::rod_rig().switch_fishing_spot(fishing_profile);
}

void rod_holder::load_metadata() {
    const std::vector<ProfilePtr>& spots = GameManager::instance->current_boat->fishing_spots;
    const std::size_t count = spots.size();
    slots_2_root->set_shown(count == 2);
    slots_4_root->set_shown(count == 4);
    slots_6_root->set_shown(count == 6);
    // The count is tested first, so front() is not reached with an empty list.
    set_shown((count == 2 || count == 4 || count == 6) && spots.front()->rod_cylinder);
    if (!shown()) return;

    const Refs<rod_slot>& slots = count == 2 ? slots_2 : count == 4 ? slots_4 : slots_6;
    for (std::size_t i = 0; i < count; ++i) {
        // A spot that has not been visited since its boat was loaded does not yet know whether it is ready.
        spots[i]->update_isEmpty();
        slots[i]->load_metadata(spots[i]);
    }
}

}  // namespace brinehold
