#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/boat/material_flag.h"
#include "game/boat/material_group.h"

namespace brinehold {

class boat;
class button_flag;
class button_material;
class touchbox;

/// What the boat's unpaid looks cost, in gold.
int customization_cost(const boat& styled, bool name_changed, bool color_changed);

/// The screen on which the docked boat is named, painted and flagged. Changes show at once and are paid for later.
class customize : public Component {
public:
    /// Canvas units: the centre of the first button in a row of flags or finishes, and from one to the next.
    static constexpr float first_button = 65, button_pitch = 105;

    int total_gold = 0;
    Ref<brinehold::touchbox> touchbox;

    Ref<Object> main;
    /// Shown while something is unpaid.
    Ref<Object> button_buy_gold;
    Ref<Text> total_gold_text;

    Ref<Object> name, name_bar_text;
    Ref<TextInput> name_input_field;
    Ref<Image> name_color;
    Ref<ColorPicker> name_color_picker;

    Ref<Object> decal, decal_none;
    Ref<Slider> decal_slider_offset_x, decal_slider_offset_y, decal_slider_scale_x, decal_slider_scale_y;
    Ref<Slider> decal_slider_transparency;
    Ref<ColorPicker> decal_color_picker;
    Ref<Image> decal_texture;
    Ref<Text> decal_part_title;
    /// Which layer is being edited, and which are still to be paid for.
    Ref<Object> layer_arrow_A, layer_arrow_B, layer_gold_A, layer_gold_B;

    /// A tab is a `bg` that lights up and a `bar` that holds its controls.
    Ref<Object> paint, paint_bg_color, paint_bar_color, paint_bg_material, paint_bar_material, paint_materials_gold;
    Ref<Image> paint_tile;
    Ref<Rect> paint_bar_material_fabric_content, paint_bar_material_metal_content;
    Ref<Rect> paint_bar_material_plastic_content, paint_bar_material_wood_content;
    Ref<ColorPicker> paint_color_picker;
    Ref<Slider> paint_slider_tiling;
    Ref<Text> paint_part_title;
    Refs<button_material> material_buttons;

    Ref<Object> flag;
    Ref<Object> flag_bg_national, flag_bar_national, flag_bg_regional, flag_bar_regional;
    Ref<Object> flag_bg_novelty, flag_bar_novelty;
    Ref<Rect> flag_bar_national_content, flag_bar_regional_content, flag_bar_novelty_content;
    Refs<button_flag> flag_buttons;

    /// The paint group that each panel shows.
    int paint_layer_index = 0, decal_layer_index = 0;
    int decal_texture_index = 0;
    bool layer_A = true;
    /// Since the last payment.
    bool name_changed = false, color_changed = false;

    // ---- The main panel, the name and the flag (customize.cpp)

    /// At start-up: builds the rows of flags and of finishes.
    void load_flags();
    void load_materials();
    void load_metadata();
    void calculate_mod_cost();
    void toggle_info();
    void toggle_buy_gold();
    void forget_changes() { name_changed = color_changed = false; }

    void toggle_name();
    void toggle_tab_name();
    void update_name(const std::string& text);
    void update_name_color(Color color);
    void update_name_font(int index);

    void toggle_flag();
    void toggle_tab_flag_national() { show_flags(flag_type::country); }
    void toggle_tab_flag_region() { show_flags(flag_type::state); }
    void toggle_tab_flag_novelty() { show_flags(flag_type::novelty); }
    void toggle_tab_flag_custom() {}
    void update_flag_tiles();

    // ---- Paint and decals (customize_paint.cpp)

    void toggle_paint();
    void toggle_tab_paint_color() { show_paint_tab(true); }
    void toggle_tab_paint_material() { show_paint_tab(false); }
    void toggle_paint_left() { step_paint_layer(-1); }
    void toggle_paint_right() { step_paint_layer(1); }
    void load_paint_layer();
    void toggle_button_color(Ref<Image> swatch);
    void update_paint_color(Color color);
    void slider_material_tiling(float tiling);
    material_group& painted_group() const;

    void toggle_decals();
    /// "A" or "B".
    void toggle_layer(const std::string& layer);
    void toggle_decal_left() { step_decal_layer(-1); }
    void toggle_decal_right() { step_decal_layer(1); }
    void toggle_decal_texture_left();
    void toggle_decal_texture_right();
    void load_decal_layer();
    void load_decal_texture();
    void update_decal_color(Color color);
    void value_paint_transparency(float alpha);
    void slider_offset_x(float value);
    void slider_offset_y(float value);
    void slider_scale_x(float value);
    void slider_scale_y(float value);

private:
    /// The fields of the decal layer that is being edited.
    struct DecalLayer {
        int& picture;
        Color& color;
        Vec2& scale;
        Vec2& offset;
    };

    void show_only(Object& panel);
    void open_detail(Object& panel);
    void show_flags(flag_type type);
    void show_paint_tab(bool colors);
    void step_paint_layer(int step);
    void step_decal_layer(int step);
    material_group& decal_group() const;
    DecalLayer edited_layer() const;
    void set_decal_value(float& field, float value);
};

}  // namespace brinehold
