/*
 * Draws the gear viewer of the upgrade screen: title, stats, price or install buttons, and the 3D
 * model of the selected item. `gear_index` picks the item from `gear_data`, and the browsing
 * methods change it and then call `load_viewer`. That method hides everything optional first and
 * shows again only what suits the item and the page in `browsing_`. Stats, actions and model
 * therefore rely on `clear_viewer` having run before them.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/base/format.h"
#include "engine/scene/animator.h"
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/rig_camera.h"
#include "game/boat/touchbox.h"
#include "game/career/upgrade.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/gear_data.h"
#include "game/core/metadata_gear.h"
#include "game/ui/guage.h"
#include "game/ui/ui_hud.h"
#include "game/zones/prop.h"
#include "game/zones/rig.h"

namespace brinehold {
namespace {

/// The wear for each payout that fills its gauge.
constexpr float heaviest_wear = 0.05f;

/// The pounds that fill the yield gauge.
float yield_scale(gear_type type) {
    // The scale depends on the type, so 50 pounds fill a fifth of the gauge for a trap, while a
    // net needs 2000 pounds for the same fill.
    if (type == gear_type::trap) return 250;
    return type == gear_type::net || type == gear_type::dredge ? 10000 : 5000;
}

const char* missing_rig_text(gear_type type) {
    switch (type) {
        case gear_type::net: return "NET RIG REQUIRED";
        case gear_type::dredge: return "DREDGE RIG REQUIRED";
        case gear_type::long_line: return "LONG LINE RIG REQUIRED";
        case gear_type::gill_net: return "GILL NET RIG REQUIRED";
        default: return "CRAB RIG REQUIRED";
    }
}

std::string with_line_breaks(std::string text) {
    const std::string_view mark = "<br>";
    // The search resumes at the replaced spot, since the inserted line break cannot form a new
    // mark.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.replace(at, mark.size(), "\n");
    return text;
}

void show_stat(guage& gauge, float fill, std::string value = {}) {
    gauge.guage_ratio->text = std::move(value);
    gauge.set_target(fill);
}

/// A net or a dredge is shown on the rig too, if the installed one can tow it.
void hang_on_rig(const boat& owned, const gear_data& item) {
    const metadata_gear& record = *item.metadata_gear;
    if ((record.type != gear_type::net && record.type != gear_type::dredge) || !owned.primary_rig_equipped) return;
    const gear_type installed = owned.primary_rig->metadata_gear->type;
    // The micro dragger takes both nets and dredges; another rig must be the very type that the
    // item requires.
    if (installed != gear_type::rig_micro_dragger && installed != record.required_gear_type) return;
    if (const Ref<rig> model = owned.primary_rig->rig) model->load_prop(item);
}

}  // namespace

// Falls back to the first entry when nothing is equipped, and takes the first match if several
// are.
int upgrade::get_equipped_index(const GearList& data) {
    const auto equipped = std::ranges::find_if(data, [](const GearPtr& item) { return item->equipped; });
    return equipped == data.end() ? 0 : int(equipped - data.begin());
}

void upgrade::toggle_gear_left() {
    // The index is clamped rather than wrapped, so browsing stops at either end of the list.
    gear_index = std::max(gear_index - 1, 0);
    load_viewer();
}

void upgrade::toggle_gear_right() {
    gear_index = std::min(gear_index + 1, int(gear_data.size()) - 1);
    load_viewer();
}

void upgrade::toggle_requirement() {
    if (const metadata_gear* record = viewed()->metadata_gear) load_requirement_rig(record->required_gear_type);
}

// Jumps from an item to the rig it needs by opening the rigs page and selecting the matching
// entry. A boat without rigs stays on the present page.
void upgrade::load_requirement_rig(gear_type requirement) {
    if (docked_boat().rigs.empty()) return;
    load_gear_menu("rigs");
    // Entries without a record are skipped. If no rig matches, the index stays as it was after
    // `load_gear_menu`.
    for (int i = 0; i < std::ssize(gear_data); ++i)
        if (gear_data[i]->metadata_gear && gear_data[i]->metadata_gear->type == requirement) gear_index = i;
    load_viewer();
}

// Rebuilds the whole viewer for the current index, so it must run after a change of index, list or
// ownership.
void upgrade::load_viewer() {
    clear_viewer();
    docked_boat().load();
    // With three items, index 0 shows only the right arrow, index 1 both, and index 2 only the
    // left.
    button_left->set_shown(gear_index > 0);
    button_right->set_shown(gear_index < std::ssize(gear_data) - 1);

    const metadata_gear* record = viewed()->metadata_gear;
    gear_title->text = record ? viewed()->get_title() : "NONE";
    gear_description->text = record ? with_line_breaks(record->description) : "";
    gear_perks->text = record ? record->get_perks() : "";
    // An entry without a record is the "NONE" choice. It stops here with its buttons, stats and
    // model still hidden, and the calls below may rely on a record.
    if (!record) return;

    gear_rating->sprite = ui_hud::instance->get_star(record->star_rating);
    gear_rating->show();
    if (browsing_ == upgrade_menu_state::engine) show_engine_stats();
    if (browsing_ == upgrade_menu_state::traps) show_passive_gear_stats();
    show_actions();
    show_model();
}

// Hides whatever the previous item may have shown, because the later steps mostly show parts and
// do not hide the ones they skip.
void upgrade::clear_viewer() {
    for (const auto& part : {button_install, button_installed, button_buy_cash, button_buy_gold, prop_window_center,
                             prop_window_side, info_gear, info_engine, requirement, GameManager::instance->prop_scene})
        part->hide();
    gear_price->hide();
    gear_rating->hide();
    audio->hide();
    viewer->show();

    rig_camera& camera = *GameManager::instance->rig_camera;
    // Orbiting is the starting state; `show_model` turns it off again when the item has a prop to
    // display.
    camera.enable_orbit_cam();
    camera.register_touchbox(touchbox);
}

void upgrade::show_engine_stats() {
    // The gear's name is also the engine's key, so it must equal the `id` of an entry in
    // `engine_profiles`.
    const engine_profile& engine = *DataManager::instance->engine_dictionary.at(viewed()->metadata_gear->name);
    info_engine->show();
    show_stat(*guage_speed, engine.speed);
    show_stat(*guage_reliability, engine.reliability);
    show_stat(*guage_efficiency, engine.efficiency);

    audio->show();
    audio->clip = engine.fx_idle;
    audio->play();
    audio_anim->restart("rev");
}

void upgrade::show_passive_gear_stats() {
    const metadata_gear& record = *viewed()->metadata_gear;
    const int max_yield = viewed()->profile.max_yield;
    info_gear->show();
    // The fill is relative to the heaviest wear: a rate of 0.02 gives 0.02 / 0.05 = 0.4 of the
    // gauge, while the text shows the rate itself as a percentage.
    show_stat(*guage_deterioration_rate, record.deterioration_rate / heaviest_wear,
              format_float(record.deterioration_rate * 100) + "%");
    show_stat(*guage_max_yield, float(max_yield) / yield_scale(record.type), fmt::format("{}lbs", max_yield));
    hang_on_rig(docked_boat(), *viewed());
}

// Ends in one of three states: a missing-rig notice, an install or installed button, or prices.
// Passive gear that fits goes straight to the prices, whether or not it is unlocked, and so can be
// bought repeatedly.
void upgrade::show_actions() {
    const brinehold::gear_data& item = *viewed();
    const bool passive = browsing_ == upgrade_menu_state::traps;
    if (passive && !docked_boat().equipment_fit(item)) {
        requirement_text->text = missing_rig_text(item.metadata_gear->type);
        requirement->show();
    } else if (!passive && item.unlocked) {
        (docked_boat().gear_equipped(item) ? button_installed : button_install)->show();
    } else {
        gold->text = std::to_string(item.profile.gold_value);
        cash->text = fmt::format("${}", item.profile.monetary_value);
        button_buy_gold->show();
        // Gold can buy every item offered here, but a gold-only one hides the cash button.
        button_buy_cash->set_shown(!item.profile.gold_only);
    }
}

void upgrade::show_model() {
    DataManager& catalogue = *DataManager::instance;
    // Clears the model of the item viewed before; without this, two props could stand in the scene
    // together.
    catalogue.turn_off_props();
    const Ref<prop> model = catalogue.prop_dictionary.get(viewed()->profile.prop_id);
    // Without a prop the scene stays hidden and the orbit camera set by `clear_viewer` stays on.
    if (!model) return;

    model->set_color(viewed()->profile.prop_color);
    model->show();
    GameManager::instance->prop_scene->show();
    GameManager::instance->rig_camera->disable_orbit_cam();
    // Extras use the centre window, traps and engines the side one, and other pages neither.
    prop_window_center->set_shown(browsing_ == upgrade_menu_state::extras);
    prop_window_side->set_shown(browsing_ == upgrade_menu_state::traps || browsing_ == upgrade_menu_state::engine);
}

}  // namespace brinehold
