/*
 * Lets the player restyle the current boat and pay for it in gold. Edits to the name show on the
 * boat at once. customization_cost prices what is in use but not yet unlocked, and toggle_buy_gold
 * charges that sum and unlocks it. The rows of flags and finishes are filled from the HUD's lists
 * with pooled buttons, and the panels take turns on screen.
 */
#include "game/boat/customize.h"

#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/customize_buttons.h"
#include "game/core/game_manager.h"
#include "game/core/object_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/payment.h"
#include "game/ui/top_bar.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {

// In gold.
constexpr int name_price = 5, colors_price = 10, flag_price = 25, decal_price = 25, finish_price = 25;

/// Lays out one pooled button for each item. `item_of` gives what a button is filled with.
template <class Tile>
void fill_row(Rect& row, auto& items, objectPooler& pool, Refs<Tile>& built, auto item_of) {
    float x = customize::first_button;
    for (auto& item : items) {
        Tile& button = pool.take<Tile>();
        button.object().set_parent(row.object());
        button.rt->position = {x, 0};
        button.load_metadata(item_of(item));
        // Appended to what is there, so filling the same row again would add a second set of
        // buttons.
        built.push_back(button);
        x += customize::button_pitch;
    }
    // x now lies one pitch past the last button. A narrower row is widened to that, and a wider
    // one is kept.
    if (x > row.size.x) row.size.x = row.position.x = x;
}

bool has_new_finish(const material_group& group) { return group.material_index != group.default_material_index; }

}  // namespace

// An item is charged for as long as its unlock mark is unset. A locked flag, a changed name, and a
// group with two decals and a new finish cost 25 + 5 + 2 * 25 + 25 = 105.
int customization_cost(const boat& styled, bool name_changed, bool color_changed) {
    int gold = 0;
    if (!styled.material_flag->unlocked) gold += flag_price;
    if (name_changed && !styled.name_change_enabled) gold += name_price;
    if (color_changed && !styled.color_change_enabled) gold += colors_price;
    for (const material_group& group : styled.material_groups) {
        // Index 0 stands for no decal and costs nothing. Each group pays for its own layers.
        if (group.decal_index_A != 0 && !group.decal_layer_A_unlocked) gold += decal_price;
        if (group.decal_index_B != 0 && !group.decal_layer_B_unlocked) gold += decal_price;
        if (has_new_finish(group) && !group.materials_unlocked) gold += finish_price;
    }
    return gold;
}

void customize::load_flags() {
    const auto fill = [&](Rect& row, const std::vector<material_flag*>& flags) {
        // The design itself is passed on, not a copy, because update_flag_tiles later reads its
        // unlocked mark through the button.
        fill_row(row, flags, *ObjectManager::instance->button_flag, flag_buttons,
                 [](material_flag* design) -> material_flag& { return *design; });
    };
    const ui_hud& hud = *ui_hud::instance;
    fill(*flag_bar_national_content, hud.flags_country);
    fill(*flag_bar_regional_content, hud.flags_state);
    fill(*flag_bar_novelty_content, hud.flags_novelty);
}

void customize::load_materials() {
    const auto fill = [&](Rect& row, const std::vector<material_selection>& finishes) {
        fill_row(row, finishes, *ObjectManager::instance->button_material, material_buttons, std::identity{});
    };
    const ui_hud& hud = *ui_hud::instance;
    fill(*paint_bar_material_fabric_content, hud.fabrics);
    fill(*paint_bar_material_metal_content, hud.metals);
    fill(*paint_bar_material_plastic_content, hud.plastics);
    fill(*paint_bar_material_wood_content, hud.woods);
}

void customize::load_metadata() {
    show_only(*main);
    calculate_mod_cost();
}

void customize::show_only(Object& panel) {
    // The panel must be one of these; any other object would leave them all hidden.
    for (Ref<Object> candidate : {main, name, paint, decal, flag}) candidate->set_shown(candidate.get() == &panel);
}

void customize::open_detail(Object& panel) {
    show_only(panel);
    ui_hud::instance->switch_menu(menu_state::dock_customize_selection);
}

void customize::calculate_mod_cost() {
    // toggle_buy_gold charges this stored total, so it has to be recalculated after a change of
    // style and before the purchase.
    total_gold = customization_cost(*GameManager::instance->current_boat, name_changed, color_changed);
    total_gold_text->text = std::to_string(total_gold);
    button_buy_gold->set_shown(total_gold != 0);
}

void customize::toggle_info() {
    ui_hud::instance->info_stripe->send_message(
        "Pricing:\nDecal Layer: 25 SP\nAll Materials: 50 SP\nFlags: 25 SP\nColors and Boat Names: Free");
}

void customize::toggle_buy_gold() {
    // Without payment nothing is unlocked, and the unpaid changes stay as they are.
    if (!pay(Currency::gold, total_gold)) return ui_hud::instance->top_bar->hide_shortcuts();

    boat& styled = *GameManager::instance->current_boat;
    styled.name_change_enabled |= name_changed;
    styled.color_change_enabled |= color_changed;
    styled.material_flag->unlocked = true;
    // These tests must match those in customization_cost, or a paid item would stay locked or an
    // unpaid one open. Or-ing keeps earlier purchases even when the item is no longer in use.
    for (material_group& group : styled.material_groups) {
        group.decal_layer_A_unlocked |= group.decal_index_A != 0;
        group.decal_layer_B_unlocked |= group.decal_index_B != 0;
        group.materials_unlocked |= has_new_finish(group);
    }
    // What has been paid for is what a later discard returns to.
    styled.save_visual_state();
    // Has to follow the unlocks above, which still read name_changed and color_changed.
    forget_changes();
    SaveManager::instance->save_progress();
    // Everything in use is unlocked by now, so the total comes to 0 and the buy button goes away.
    calculate_mod_cost();
}

void customize::toggle_name() {
    // A boat without name labels has nowhere to show a name, so the panel does not open.
    if (GameManager::instance->current_boat->name_labels.empty()) return;
    open_detail(*name);
    toggle_tab_name();
}

void customize::toggle_tab_name() {
    const boat& styled = *GameManager::instance->current_boat;
    // The widgets start from the boat's present name and color, so that editing continues from
    // what is on the hull.
    name_input_field->set_text(styled.boat_name);
    name_color->color = styled.boat_name_color;
    name_color_picker->set_color(styled.boat_name_color);
    name_color_picker->hide();
    name_bar_text->show();
}

void customize::update_name(const std::string& text) {
    GameManager::instance->current_boat->set_name(text);
    // Text, color and font share this one mark, so changing all three is charged once.
    name_changed = true;
}

void customize::update_name_color(Color color) {
    paint_tile->color = color;
    GameManager::instance->current_boat->set_name_color(color);
    name_changed = true;
}

void customize::update_name_font(int index) {
    GameManager::instance->current_boat->set_name_font(index);
    name_changed = true;
}

void customize::toggle_flag() {
    open_detail(*flag);
    toggle_tab_flag_national();
    // Designs may have been bought since the last visit, so the gold icons are refreshed on
    // opening.
    update_flag_tiles();
}

void customize::show_flags(flag_type type) {
    // Each bar is switched together with its background, so at most one pair is on screen.
    for (Ref<Object> part : {flag_bar_national, flag_bg_national}) part->set_shown(type == flag_type::country);
    for (Ref<Object> part : {flag_bar_regional, flag_bg_regional}) part->set_shown(type == flag_type::state);
    for (Ref<Object> part : {flag_bar_novelty, flag_bg_novelty}) part->set_shown(type == flag_type::novelty);
}

void customize::update_flag_tiles() {
    for (Ref<button_flag> button : flag_buttons) button->icon_gold->set_shown(!button->flag_material->unlocked);
}

}  // namespace brinehold
