/*
 * Gives each pin in view at most one pop-up and decides which pins get one. Pins enter
 * pins_in_view_ as they come into view, and one that the filters refuse stays listed, so a later
 * change of filter can try it again. An existing pop-up is not dropped when a filter changes;
 * apply_filters hides or shows its content instead. The pop_ups list is kept sorted by pin type.
 */
#include <algorithm>

#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/ui/overlay.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"
#include "game/zones/pop_up_pin.h"
#include "game/zones/tile_visibility.h"
#include "game/zones/zone_manager.h"

namespace brinehold {

namespace {

bool gps_open() { return ui_hud::instance->boat_controls->gps->shown(); }

// Matches by address against the current boat's own pin_list, so without a current boat nothing
// passes.
bool shows_on_gps(const pin& marked) {
    const auto current = GameManager::instance->current_boat;
    return marked.type == pin_type::trap && current &&
           std::ranges::any_of(current->pin_list, [&](const Ref<pin>& own) { return own.get() == &marked; });
}

}  // namespace

void map_menu::pin_came_into_view(pin& seen) {
    pins_in_view_.push_back(seen);
    register_pin(seen);
}

void map_menu::pin_left_view(pin& gone) {
    std::erase(pins_in_view_, Ref(gone));
    deregister(gone);
}

void map_menu::register_pins_in_view() {
    // Told once for the lot, so that the pop-ups are laid out once and not again for each.
    bool added = false;
    for (const auto& seen : pins_in_view_)
        if (seen) added |= add_pop_up(*seen);
    if (added) on_pop_up_added();
}

bool map_menu::passes_filters(const pin& marked) const {
    if (gps_open()) return shows_on_gps(marked);
    switch (marked.type) {
        case pin_type::trap:
            // A pin can have the trap type and yet carry another tag; it then gets no pop-up.
            if (marked.object().tag != pin_tag::trap || trap_toggle_label->text == no_traps) return false;
            return trap_toggle_label->text != boat_traps || marked.boat == GameManager::instance->current_boat;
        case pin_type::boat: return marked.boat && marked.boat->deployed && !marked.boat->stored;
        case pin_type::lighthouse:
        case pin_type::region: return marked.discovered;
        default: return true;
    }
}

// With the GPS open the label and trap buttons have no say, just as in passes_filters.
void map_menu::apply_filters(pop_up_pin& pop_up) const {
    if (gps_open()) return;
    if (!button_labels->is_on()) pop_up.hide(pin_type::region);
    if (trap_toggle_label->text == no_traps)
        pop_up.hide(pin_type::trap);
    else
        pop_up.show(pin_type::trap, trap_toggle_label->text == boat_traps);
}

void map_menu::register_pin(pin& marked) {
    if (add_pop_up(marked)) on_pop_up_added();
}

// Returns false when the pin already has a pop-up, so callers may offer the same pin repeatedly.
// Reporting the addition is left to the caller, which lets register_pins_in_view do it once.
bool map_menu::add_pop_up(pin& marked) {
    if (marked.pop_up || !passes_filters(marked)) return false;
    auto& pop_up = ObjectManager::instance->pop_up_pin->take<pop_up_pin>();
    // The link must be set before stack_pop_ups runs, since the sort reads the type through
    // pop_up.pin.
    pop_up.pin = marked;
    marked.pop_up = pop_up;
    pop_up.object().set_parent(ui_hud::instance->overlay->pop_up->object());
    pop_up.object().set_local_scale(zoom);
    pop_up.load_metadata();
    apply_filters(pop_up);
    pop_up.update_position();

    pop_ups.push_back(pop_up);
    stack_pop_ups();
    return true;
}

int map_menu::sort_popup(const pop_up_pin& first, const pop_up_pin& second) {
    return int(first.pin->type) - int(second.pin->type);
}

void map_menu::stack_pop_ups() {
    const Object& container = ui_hud::instance->overlay->pop_up->object();
    // The sort is stable, so pop-ups of the same type keep the order in which they were added.
    std::ranges::stable_sort(pop_ups, [](const auto& a, const auto& b) { return sort_popup(*a, *b) < 0; });
    // Sending each one to the end in turn leaves the siblings in list order. Pop-ups parented
    // elsewhere are left where they are.
    for (const auto& each : pop_ups)
        if (each->object().parent() == &container) each->object().set_sibling_index(int(container.children().size()));
}

void map_menu::deregister(pin& marked) {
    if (!marked.pop_up) return;
    // The entry is found by comparing with marked.pop_up, so it is erased before the release.
    std::erase(pop_ups, marked.pop_up);
    marked.pop_up->release();
}

void map_menu::show(pin_type type, bool current_boat_only) {
    for (const auto& pop_up : pop_ups) pop_up->show(type, current_boat_only);
}

void map_menu::hide(pin_type type) {
    for (const auto& pop_up : pop_ups) pop_up->hide(type);
}

void map_menu::update_pins() {
    register_pins_in_view();
    for (const auto& pop_up : pop_ups) {
        pop_up->load_metadata();
        apply_filters(*pop_up);
    }
}

void map_menu::flush_pins() {
    for (const auto& pop_up : pop_ups) pop_up->release();
    pop_ups.clear();
}

void map_menu::toggle_labels(bool value) { value ? show(pin_type::region, false) : hide(pin_type::region); }

void map_menu::toggle_traps() {
    // The button's text is itself the filter state, and the comparisons elsewhere need exactly
    // these strings. It cycles from all traps to the boat's traps, to none, and back to all.
    std::string& filter = trap_toggle_label->text;
    filter = filter == all_traps ? boat_traps : filter == boat_traps ? no_traps : all_traps;
    // Traps refused under the old text may pass now, so they get their pop-ups before the filters
    // run over the whole list.
    register_pins_in_view();
    for (const auto& pop_up : pop_ups) apply_filters(*pop_up);
}

void map_menu::toggle_hide_all() {
    ZoneManager::instance->toggle_hide_all();
    for (const auto& tile : visibility_tiles) tile->toggle->set_on(false);
    button_labels->set_on(false);
    trap_toggle_label->text = no_traps;
    hide(pin_type::trap);
}

}  // namespace brinehold
