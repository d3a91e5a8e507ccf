/*
 * Edits the paint groups of the current boat in place, through a paint panel and a decal panel
 * that each keep their own group index. Stepping or opening a panel loads the group's values into
 * the widgets, and the widgets' handlers write back into that same group and refresh it. Decal
 * edits also depend on `layer_A`, which picks one of the two layers. Both panels need a current
 * boat with at least one group, so opening them does nothing when there is none.
 */
#include "engine/widgets/widgets.h"
#include "game/boat/boat.h"
#include "game/boat/customize.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {

std::vector<material_group>& groups() { return GameManager::instance->current_boat->material_groups; }

/// One step beyond either end comes round to the other.
int wrapped(int index, std::size_t count) {
    // With 5 entries, -1 becomes 4, 5 becomes 0 and 3 stays 3. The count must not be 0, as no
    // index would then be valid.
    if (index < 0) return int(count) - 1;
    return index < int(count) ? index : 0;
}

}  // namespace

// `at` throws on an index out of range, so `load_paint_layer` has to wrap a stepped index before
// this is called.
material_group& customize::painted_group() const { return groups().at(paint_layer_index); }

void customize::toggle_paint() {
    if (groups().empty()) return;
    open_detail(*paint);
    paint_color_picker->hide();
    toggle_tab_paint_color();
    load_paint_layer();
}

void customize::show_paint_tab(bool colors) {
    for (Ref<Object> part : {paint_bar_color, paint_bg_color}) part->set_shown(colors);
    for (Ref<Object> part : {paint_bar_material, paint_bg_material}) part->set_shown(!colors);
}

void customize::step_paint_layer(int step) {
    AudioManager::instance->Play("fx_metal");
    paint_layer_index += step;
    load_paint_layer();
}

void customize::load_paint_layer() {
    paint_layer_index = wrapped(paint_layer_index, groups().size());
    const material_group& group = painted_group();
    paint_part_title->text = group.name;
    paint_color_picker->set_color(group.color);
    // Set silently because the slider's own handler writes to the group that is being read here.
    paint_slider_tiling->set_value_silently(group.scale.x);
    paint_materials_gold->set_shown(!group.materials_unlocked);
    paint_bar_material_wood_content->set_shown(group.material_type == material_type::wood);
    paint_bar_material_metal_content->set_shown(group.material_type == material_type::metal);
    paint_bar_material_fabric_content->set_shown(group.material_type == material_type::fabric);
    paint_bar_material_plastic_content->set_shown(group.material_type == material_type::plastic);
}

void customize::toggle_button_color(Ref<Image> swatch) {
    AudioManager::instance->Play("fx_paint");
    update_paint_color(swatch->color);
}

void customize::update_paint_color(Color color) {
    painted_group().set_color(color);
    color_changed = true;
}

void customize::slider_material_tiling(float tiling) {
    painted_group().scale = Vec2{tiling};
    painted_group().update();
}

material_group& customize::decal_group() const { return groups().at(decal_layer_index); }

// Hands out references into the boat's group, so assigning to a field edits the boat itself. They
// stay bound to the group and layer of the moment, so ask again after either has changed.
customize::DecalLayer customize::edited_layer() const {
    material_group& group = decal_group();
    if (layer_A) return {group.decal_index_A, group.decal_color_A, group.decal_scale_A, group.decal_offset_A};
    return {group.decal_index_B, group.decal_color_B, group.decal_scale_B, group.decal_offset_B};
}

void customize::toggle_decals() {
    if (groups().empty()) return;
    open_detail(*decal);
    decal_layer_index = 0;
    toggle_layer("A");
}

void customize::toggle_layer(const std::string& layer) {
    // Any other string keeps the current layer, but the panel is still reloaded.
    if (layer == "A" || layer == "B") layer_A = layer == "A";
    layer_arrow_A->set_shown(layer_A);
    layer_arrow_B->set_shown(!layer_A);
    load_decal_layer();
}

void customize::step_decal_layer(int step) {
    AudioManager::instance->Random("fx_metal");
    const int start = decal_layer_index;
    // Passes over groups that take no decals. With four groups of which 0 and 3 are enabled, a
    // step of 1 from 0 passes 1 and 2 and stops at 3. The test against `start` ends the loop when
    // no other group is enabled.
    do decal_layer_index = wrapped(decal_layer_index + step, groups().size());
    while (decal_layer_index != start && !decal_group().decal_enabled);
    load_decal_layer();
}

void customize::load_decal_layer() {
    const DecalLayer layer = edited_layer();
    decal_part_title->text = decal_group().name;
    decal_slider_offset_x->set_value_silently(layer.offset.x);
    decal_slider_offset_y->set_value_silently(layer.offset.y);
    decal_slider_scale_x->set_value_silently(layer.scale.x);
    decal_slider_scale_y->set_value_silently(layer.scale.y);
    decal_slider_transparency->set_value_silently(layer.color.a);
    // Must be taken from the layer before `load_decal_texture`, which writes the index back and
    // would otherwise put the previous layer's picture on this one.
    decal_texture_index = layer.picture;
    load_decal_texture();
}

void customize::toggle_decal_texture_left() {
    --decal_texture_index;
    load_decal_texture();
}

void customize::toggle_decal_texture_right() {
    ++decal_texture_index;
    load_decal_texture();
}

// Shared end of loading a layer and of stepping through pictures. Index 0 stands for no decal and
// shows `decal_none` instead of the picture. With 6 pictures, left from 0 gives 5 and right from 5
// gives 0.
void customize::load_decal_texture() {
    const std::vector<TexturePtr>& pictures = ui_hud::instance->decals;
    decal_texture_index = wrapped(decal_texture_index, pictures.size());
    decal_none->set_shown(decal_texture_index == 0);
    decal_texture->set_shown(decal_texture_index != 0);
    decal_texture->sprite = pictures[decal_texture_index];

    edited_layer().picture = decal_texture_index;
    decal_color_picker->set_color(edited_layer().color);
    decal_group().update();
    layer_gold_A->set_shown(!decal_group().decal_layer_A_unlocked);
    layer_gold_B->set_shown(!decal_group().decal_layer_B_unlocked);
}

void customize::update_decal_color(Color color) {
    // The transparency slider owns the alpha, so a new colour keeps the old one: a layer at 0.4
    // stays at 0.4.
    edited_layer().color = color.with_alpha(edited_layer().color.a);
    decal_group().update();
}

// `field` has to belong to `decal_group()`, since that is the group refreshed afterwards.
void customize::set_decal_value(float& field, float value) {
    field = value;
    decal_group().update();
}

void customize::value_paint_transparency(float alpha) { set_decal_value(edited_layer().color.a, alpha); }
void customize::slider_offset_x(float value) { set_decal_value(edited_layer().offset.x, value); }
void customize::slider_offset_y(float value) { set_decal_value(edited_layer().offset.y, value); }
void customize::slider_scale_x(float value) { set_decal_value(edited_layer().scale.x, value); }
void customize::slider_scale_y(float value) { set_decal_value(edited_layer().scale.y, value); }

}  // namespace brinehold
