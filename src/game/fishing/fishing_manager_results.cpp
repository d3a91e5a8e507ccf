/*
 * Presents a landed fish and books everything it earns. load_results reads the fish from the
 * current spot, shows its model or icon, fills the panel, then has register_fish compare it with
 * the aquarium record before cash, career log and experience are credited and progress is saved.
 * Gold and blue chips take another path: they go out as messages.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/format.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/animator.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/career/career_manager.h"
#include "game/career/exp_manager.h"
#include "game/core/metadata.h"
#include "game/fishing/fish.h"
#include "game/fishing/fishing_context.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/reward_card.h"

namespace brinehold {

using namespace angling;

namespace {

// The messages in register_fish spell these amounts out in words, so a change here needs the same
// change there.
constexpr int discovery_gold = 3, trophy_gold = 1, legend_blue_chips = 1;
constexpr int fish_bucks_per_note = 100, fewest_notes = 5, most_notes = 50;

/// A message that pays when the player taps it.
void announce_reward(const metadata& species, const std::string& text, int gold, int blue_chips = 0) {
    ui_hud::instance->info_stripe->send_reward(
        {.shows = species.id, .message = text, .gold = gold, .blue_chips = blue_chips});
}

// Both limits must hold, and filling one exactly is allowed: with 90 used of a capacity of 100, 10
// lbs fits and 10.5 does not, however much quota is left.
bool has_room_for(const boat& vessel, float weight) {
    return weight + float(vessel.current_fish_value) <= float(vessel.fish_capacity) &&
           weight + float(vessel.current_fish_quota) <= float(vessel.fish_quota);
}

std::string catch_title(const handline_fishing_data& caught) {
    if (caught.distribution_type == fish_distribution_type::trophy) return "Trophy " + caught.metadata->name;
    if (caught.distribution_type == fish_distribution_type::legend) return "Legendary " + caught.metadata->name;
    return caught.metadata->name;
}

// The flat icon stands in for a species that has no model, so exactly one of the two is on show.
void show_off(const handline_fishing_data& caught) {
    fishing_controls& panel = controls();
    const Ref<fish> model = manager().current_fish;
    panel.fish_icon->sprite = caught.metadata->sprite;
    panel.fish_icon->set_shown(!model);
    if (!model) return;
    model->gaff();
    rod_rig().fish_results->show();
    rod_rig().fish_results_anim->restart("open");
}

void fill_results_panel(const handline_fishing_data& caught) {
    fishing_controls& panel = controls();
    panel.results_title->text = catch_title(caught);
    panel.results_lbs->text = format_fixed(caught.weight, 3) + " lbs";
    panel.results_size->text = format_fixed(caught.size, 3) + " inches";
    panel.results_fish_bucks->text = fmt::format("+${} FISH BUCKS", caught.fish_bucks);
    // Compared by the order of the enum, so the stars also show for types that come after trophy.
    panel.results_stars->set_shown(caught.distribution_type >= fish_distribution_type::trophy);
    panel.results_legend->set_shown(caught.distribution_type == fish_distribution_type::legend);
    panel.button_keep->interactable = has_room_for(*GameManager::instance->current_boat, caught.weight);
}

void credit_career(const handline_fishing_data& caught) {
    const boat& vessel = *GameManager::instance->current_boat;
    // Tests for trophy alone: a legendary fish raises the record's trophy flag but does not add to
    // this count.
    if (caught.distribution_type == fish_distribution_type::trophy)
        CareerManager::instance->add("total_trophy_count", 1);
    CareerManager::instance->add_log(fmt::format("{}- Caught a {}({} lbs, {} inches)", vessel.boat_name,
                                                 catch_title(caught), format_fixed(caught.weight, 3),
                                                 format_fixed(caught.size, 3)));
    exp_manager::instance->add_exp(caught.exp_reward * (vessel.perk_2x_recreational_bonus ? 2 : 1), true);
}

}  // namespace

void FishingManager::load_results() {
    rig_fishing& rig = rod_rig();
    // Refers to the spot's own data, not to a copy, so the spot must keep this fish until the last
    // step below has read it.
    const handline_fishing_data& caught = spot().fish_data;
    rig.check_gear_health();
    if (rig.joystick) rig.joystick->set_value(Vec2{0});

    show_off(caught);
    ui_hud::instance->switch_menu(menu_state::fishing_results);
    fill_results_panel(caught);
    controls().results_new_record->set_shown(register_fish(caught));

    SaveManager::instance->apply_fish_cash_profit(float(caught.fish_bucks), true);
    // Whole hundreds, kept within 5 and 50: 1234 bucks give 12 notes, 80 give 0 and so 5, and 9000
    // give 90 and so 50.
    dollar_FX->burst_count = std::clamp(caught.fish_bucks / fish_bucks_per_note, fewest_notes, most_notes);
    if (caught.distribution_type != fish_distribution_type::q1)
        AudioManager::instance->vo(caught.distribution_type >= fish_distribution_type::trophy ? "trophy" : "keeper");
    credit_career(caught);
    SaveManager::instance->save_progress();
}

// Rewards hang on the weight record: a trophy no heavier than the recorded fish earns no gold
// here, and an equal weight is not a record. A species without an aquarium entry gives false. A
// first catch that is legendary sends two messages, for 3 gold and for 1 gold with 1 blue chip.
bool FishingManager::register_fish(const handline_fishing_data& caught) {
    const metadata& species = *caught.metadata;
    aquarium_data* record = aquarium_dictionary.find(species.id);
    if (!record || caught.weight <= record->weight) return false;

    if (!record->discovered) {
        record->discovered = true;
        announce_reward(species, species.name + " has been added to the aquarium. You earned 3 gold!", discovery_gold);
    }
    if (caught.distribution_type == fish_distribution_type::trophy) {
        record->trophy = true;
        announce_reward(species, "You caught a Trophy " + species.name + "! You earned 1 gold!", trophy_gold);
    } else if (caught.distribution_type == fish_distribution_type::legend) {
        record->trophy = record->legend = true;
        announce_reward(species,
                        "You caught a Legendary " + species.name + "! You earned 1 gold and 1 Blue Chip Token!",
                        trophy_gold, legend_blue_chips);
    }

    // These describe the heaviest fish so far. The trophy and legend flags are only ever raised in
    // this method, so a heavier ordinary fish replaces the weight and date but leaves the flags.
    // The tackle is read from the current spot, which must still be the one that landed the fish.
    record->date = now().long_date();
    record->weight = caught.weight;
    record->length = caught.size;
    record->reel_id = spot().data_reel->get_title();
    record->rod_id = spot().data_rod->get_title();
    record->line_id = spot().data_line->get_title();
    record->lure_id = spot().get_lure_setup();
    SaveManager::instance->save_core_data();
    return true;
}

}  // namespace brinehold
