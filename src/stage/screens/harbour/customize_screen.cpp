/*
 * Builds the screen for styling a boat: a main row of choices, and hidden panels for the name,
 * paint, decals and flag. Each builder stores its parts in the one customize object and binds
 * taps, sliders and pickers to that object's methods, which do the actual styling. build_customize
 * runs the builders inside a shared room, then registers the factories that make flag and material
 * tiles on demand for the rows built here.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/material.h"
#include "engine/widgets/widgets.h"
#include "game/boat/customize.h"
#include "game/boat/customize_buttons.h"
#include "game/boat/dock.h"
#include "game/core/object_manager.h"
#include "game/ui/payment.h"
#include "game/ui/ui_hud.h"
#include "stage/screens/camera_areas.h"
#include "stage/screens/harbour/harbour.h"

namespace brinehold {

namespace {

// Shared by the tiles, the rows that hold them and the arithmetic of the flag bar, so a change
// here moves all three.
constexpr Vec2 tile_size{97, 76};
constexpr Vec2 picker_size{220, 170};

// Each entry becomes one button in the paint sheet. All 14 stand in a single row beside the Mix
// button, so a longer list needs a wider sheet.
constexpr std::uint32_t swatches[] = {0xf5f3ec, 0xb9c0c4, 0x23272b, 0x14345c, 0x2173c4, 0x63c1dd, 0x127a6e,
                                      0x3c8a3f, 0xf2c230, 0xee7b22, 0xc22f2a, 0xe878a4, 0x6b3f9e, 0x9a6534};

/// A detail panel: a card across the sky, which leaves the boat in view.
Panel add_sheet(Panel panel) { return panel.card().padding(theme::margin, theme::margin).at(Anchor::top); }

// Every detail sheet leaves by the same route, the HUD's back, so no panel needs a closing method
// of its own here.
void add_done_button(Stage& stage, Panel header) {
    header.primary_button(icon::check, "Done", BIND(stage.single<ui_hud>(), back)).named("done");
}

// Puts the picker in the corner of the whole panel, not in the sheet, so it stays clear of the
// sheet's layout. The panel owns the picker; callers keep only a reference.
ColorPicker& add_picker(Panel panel, Action<Color> pick) {
    const Panel field =
        panel.box("colour picker").size(picker_size.x, picker_size.y).at(Anchor::bottom_right, {10, 10});
    // The backing reaches 10 past the picker on each side, 240 by 190 in all, which takes up the
    // inset of 10 and brings it flush with the corner.
    field.shape(theme::deep, theme::card_radius).stretch(-10);
    ColorPicker& picker = field.add<ColorPicker>();
    picker.on_change.add(std::move(pick));
    return picker;
}

Part<Button> add_picker_button(Panel row, std::string words, ColorPicker& picker) {
    // Reads the picker's state at the moment of the tap, so the button still does the right thing
    // after other code has shown or hidden the picker.
    return row
        .button(icon::eyedropper, std::move(words), [picker = Ref(picker)] { picker->set_shown(!picker->shown()); })
        .named("show_color_picker");
}

/// Gives the title between the two arrows.
Part<Text> add_part_stepper(Panel header, Action<> previous, Action<> next) {
    header.icon_button(icon::chevron_left, std::move(previous));
    // The fixed width keeps the arrows still under the player's finger while titles of different
    // lengths pass between them.
    const auto title = header.heading().centred().width(130);
    header.icon_button(icon::chevron_right, std::move(next));
    return title;
}

Part<Image> add_gold_badge(Panel on) { return on.icon(art::coin(Currency::gold), 20).at(Anchor::top_right, {-4, -4}); }

/// Holds tiles that the screen places from its left edge.
Rect& add_tile_row(Panel bar, float width) {
    // Anchored to the middle of the left edge, so widening the row leaves the tiles already in it
    // where they are.
    return bar->add_child("tiles").place({0, 0.5f}, Vec2{0}, {width, tile_size.y});
}

void build_main(Panel room, customize& style) {
    const Panel panel = room.box("main");
    style.main = panel;
    const Panel choices = panel.row().at(Anchor::bottom_left);
    choices.button(icon::rename_box, "Name", BIND(style, toggle_name)).height(60);
    choices.button(icon::format_paint, "Paint", BIND(style, toggle_paint)).height(60);
    choices.button(icon::sticker, "Decals", BIND(style, toggle_decals)).height(60);
    choices.button(icon::flag, "Flag", BIND(style, toggle_flag)).height(60);
    choices.icon_button(icon::information, BIND(style, toggle_info), Tone::quiet).size(60, 60);

    // The price starts as "0" and is rewritten through total_gold_text; the button is stored
    // separately so that it can be shown or hidden.
    const auto pay = panel.price_button("Pay", Currency::gold, "0", BIND(style, toggle_buy_gold));
    style.button_buy_gold = pay.size(180, 60).at(Anchor::bottom_right);
    style.total_gold_text = pay.its_text();
}

void build_name(Stage& stage, Panel room, customize& style) {
    const Panel panel = room.box("name").hidden();
    style.name = panel;
    // The picker has to exist before the header is built, because the Color button below
    // dereferences this handle. The paint and decal panels keep the same order.
    style.name_color_picker = add_picker(panel, BIND(style, update_name_color));

    const Panel sheet = add_sheet(panel);
    const Panel header = sheet.row();
    style.name_bar_text = header;
    style.name_input_field = header.text_input("Name your boat", BIND(style, update_name));
    const auto swatch =
        add_picker_button(header, "Color", *style.name_color_picker).shape(Color::white, 6).size(28, 28);
    // Both fields end up on the same shape inside the Color button, so a colour set through either
    // one shows in the same place.
    style.name_color = style.paint_tile = swatch;
    add_done_button(stage, header);

    const Panel fonts = sheet.row();
    // The position in the HUD's list is the number that update_name_font receives: 0 for the first
    // font, 1 for the second. Reordering the list changes what a number means. The list is read
    // once, at build time, so it must be filled by then; an empty one gives no buttons.
    for (int i = 0; const Font font : stage.single<ui_hud>().fonts) {
        const auto sample =
            fonts.button({}, "Sea Breeze", BIND(style, update_name_font, i++), Tone::quiet).grow().its_text();
        sample->font = font;
        sample->font_size = 21;
    }
}

void build_paint(Stage& stage, Panel room, customize& style) {
    const Panel panel = room.box("paint").hidden();
    style.paint = panel;
    style.paint_color_picker = add_picker(panel, BIND(style, update_paint_color));

    const Panel sheet = add_sheet(panel);
    const Panel header = sheet.row();
    style.paint_part_title = add_part_stepper(header, BIND(style, toggle_paint_left), BIND(style, toggle_paint_right));
    header.spacer();
    // Stores the tab's highlight and not the tab, so customize can mark the chosen tab without
    // touching the button.
    style.paint_bg_color = header.tab(icon::palette, "Color", BIND(style, toggle_tab_paint_color)).its_highlight();
    const auto finish_tab = header.tab(icon::texture, "Material", BIND(style, toggle_tab_paint_material));
    style.paint_bg_material = finish_tab.its_highlight();
    style.paint_materials_gold = add_gold_badge(finish_tab);
    header.spacer();
    add_done_button(stage, header);

    // The colour bar and the material bar are both left visible here; customize picks the one that
    // matches the chosen tab.
    const Panel colors = sheet.row().height(tile_size.y).pack(Pack::centre);
    style.paint_bar_color = colors;
    for (const std::uint32_t rgb : swatches) {
        const auto swatch = colors.shape(Color::hex(rgb), theme::control_radius).size(theme::touch, 60);
        swatch.shape(theme::line, theme::control_radius)->rim = 1.5f;
        // The component points back at the shape it sits on, and the tap passes that same shape,
        // so one method serves every swatch.
        swatch.add<button_color>().color = swatch;
        swatch.tappable(BIND(style, toggle_button_color, Ref(*swatch)));
    }
    add_picker_button(colors, "Mix", *style.paint_color_picker).height(60);

    const Panel finishes = sheet.box().height(tile_size.y);
    style.paint_bar_material = finishes;
    // The four rows lie on top of each other in one box, so only one should show at a time. The
    // loop runs over pointers so that each new row is written into customize's own field.
    for (Ref<Rect>* row : {&style.paint_bar_material_wood_content, &style.paint_bar_material_metal_content,
                           &style.paint_bar_material_fabric_content, &style.paint_bar_material_plastic_content})
        *row = add_tile_row(finishes, 720);
    // Stands at the right end of the box, while the rows take 720 from the left. The sheet needs
    // at least 940 for the two to stay apart.
    const Panel tiling = finishes.column(0).width(220).at(Anchor::right);
    tiling.overline("PATTERN REPEAT").centred();
    const auto repeat = tiling.slider(BIND(style, slider_material_tiling));
    // A lower limit above zero keeps the pattern from being stretched without end.
    repeat->min_value = 0.5f;
    repeat->max_value = 6;
    style.paint_slider_tiling = repeat;
}

// The growing columns share the row's spare width evenly, so a further slider narrows the others.
Part<Slider> add_decal_slider(Panel row, std::string name, float lowest, float highest, Action<float> set) {
    const Panel column = row.column(0).grow();
    column.overline(std::move(name)).centred();
    const auto slider = column.slider(std::move(set));
    slider->min_value = lowest;
    slider->max_value = highest;
    return slider;
}

void build_decals(Stage& stage, Panel room, customize& style) {
    const Panel panel = room.box("decals").hidden();
    style.decal = panel;
    style.decal_color_picker = add_picker(panel, BIND(style, update_decal_color));
    // This picker starts out of sight and comes up through the Color button.
    style.decal_color_picker->hide();

    const Panel sheet = add_sheet(panel);
    const Panel header = sheet.row();
    style.decal_part_title = add_part_stepper(header, BIND(style, toggle_decal_left), BIND(style, toggle_decal_right));
    header.spacer();
    // The letter tells the one toggle_layer method which tab was tapped, so it must match what
    // that method compares against.
    const auto layer_a = header.tab({}, "Layer A", BIND(style, toggle_layer, "A"));
    const auto layer_b = header.tab({}, "Layer B", BIND(style, toggle_layer, "B"));
    style.layer_arrow_A = layer_a.its_highlight();
    style.layer_arrow_B = layer_b.its_highlight();
    style.layer_gold_A = add_gold_badge(layer_a);
    style.layer_gold_B = add_gold_badge(layer_b);
    header.spacer();
    add_picker_button(header, "Color", *style.decal_color_picker);
    add_done_button(stage, header);

    const Panel controls = sheet.row().height(66);
    controls.icon_button(icon::chevron_left, BIND(style, toggle_decal_texture_left));
    const Panel preview = controls.shape(theme::abyss, 6).size(130, theme::touch);
    // The picture and the "No decal" caption share one frame; customize holds both so that it can
    // show whichever applies.
    style.decal_texture = preview.picture().stretch(4);
    style.decal_none = preview.caption("No decal").centred();
    controls.icon_button(icon::chevron_right, BIND(style, toggle_decal_texture_right));
    style.decal_slider_offset_x = add_decal_slider(controls, "SLIDE", -1, 1, BIND(style, slider_offset_x));
    style.decal_slider_offset_y = add_decal_slider(controls, "LOWER", -1, 1, BIND(style, slider_offset_y));
    // Both scales stop at a quarter, so a decal cannot be scaled down to nothing or flipped over.
    style.decal_slider_scale_x = add_decal_slider(controls, "SHORTEN", 0.25f, 4, BIND(style, slider_scale_x));
    style.decal_slider_scale_y = add_decal_slider(controls, "NARROW", 0.25f, 4, BIND(style, slider_scale_y));
    style.decal_slider_transparency =
        add_decal_slider(controls, "OPACITY", 0, 1, BIND(style, value_paint_transparency));
}

/// Gives the row that scrolls sideways in `bar`. The row ends where a flag would begin, so that none stands cut off at
/// its edge until the player scrolls.
Rect& add_flag_bar(Panel sheet, Ref<Object>& bar) {
    // The 8 spare units leave 4 above and 4 below the centred tiles, and the scroll thumb, 4 high,
    // fits in the lower strip. The lead is the left edge of the first tile, as first_button marks
    // its centre.
    constexpr float height = tile_size.y + 8, lead = customize::first_button - tile_size.x / 2;
    const Panel room = sheet.box("flags").height(height);
    const Panel view = loose_panel(room.object().add_child("flag row"), {0, height});
    // Runs each frame because the room's width can change. Say the lead is 10 and the pitch 105: a
    // room of 700 gives 690 / 105 = 6.57, so 6 flags and a width of 640. The floor of one flag
    // keeps the width positive while the room is narrow or has no width yet. The captures are the
    // rects, since the local panels are gone by then.
    every_frame(room, [&room = room.rect(), &view = view.rect()] {
        const float flags = std::max(1.0f, std::floor((room.extent().x - lead) / customize::button_pitch));
        view.size.x = lead + flags * customize::button_pitch;
    });
    ScrollView& scroll = view.add<ScrollView>();
    scroll.horizontal = true;
    // The row starts with no width, so there is nothing to scroll until it is widened to fit its
    // flags.
    scroll.content = add_tile_row(view, 0);
    scroll.thumb = view.shape(theme::line, 2).size(0, 4).at(Anchor::bottom).rect();
    // The caller gets two handles: the bar, to show or hide the whole strip, and the content, to
    // put flags in.
    bar = room;
    return *scroll.content;
}

void build_flags(Stage& stage, Panel room, customize& style) {
    const Panel panel = room.box("flags").hidden();
    style.flag = panel;
    const Panel sheet = add_sheet(panel);
    const Panel header = sheet.row();
    style.flag_bg_national = header.tab(icon::earth, "National", BIND(style, toggle_tab_flag_national)).its_highlight();
    style.flag_bg_regional = header.tab(icon::anchor, "Regional", BIND(style, toggle_tab_flag_region)).its_highlight();
    style.flag_bg_novelty = header.tab(icon::duck, "Novelty", BIND(style, toggle_tab_flag_novelty)).its_highlight();
    header.spacer();
    add_done_button(stage, header);

    style.flag_bar_national_content = add_flag_bar(sheet, style.flag_bar_national);
    style.flag_bar_regional_content = add_flag_bar(sheet, style.flag_bar_regional);
    style.flag_bar_novelty_content = add_flag_bar(sheet, style.flag_bar_novelty);
}

Panel make_tile(Object& parent, std::string name) {
    const Panel tile = loose_panel(parent.add_child(std::move(name)), tile_size);
    // With both anchors on one point the tile keeps its size however wide the row grows, and its
    // position counts from the row's left edge.
    tile->anchor_min = tile->anchor_max = {0, 0.5f};
    return tile.ground(theme::hull, 8, theme::line);
}

// Makes a blank tile for the pool. The component keeps the parts that differ from flag to flag, so
// a tile can be filled in after it is made.
Object& build_flag_button(Object& parent) {
    const Panel tile = make_tile(parent, "flag button");
    button_flag& button = tile.add<button_flag>();
    button.rt = tile;
    button.texture = tile.picture().stretch(6);
    // Replaces the badge's usual offset, which pokes out of the corner, with one that keeps it
    // inside the tile.
    button.icon_gold = add_gold_badge(tile).at(Anchor::top_right, {2, 2});
    tile.tappable(BIND(button, toggle_flag));
    return tile.object();
}

Object& build_material_button(Object& parent) {
    const Panel tile = make_tile(parent, "material button");
    button_material& button = tile.add<button_material>();
    button.rt = tile;
    // The margin of 24 leaves room for the label along the bottom. The picture then gets 85 by 46,
    // and must give up its own proportions to fill it.
    button.texture = tile.picture().stretch(6, 24, 6, 6);
    button.texture->keeps_aspect = false;
    button.label = tile.caption().color(theme::foam).centred().at(Anchor::bottom, {4, 3});
    tile.tappable(BIND(button, toggle_material));
    return tile.object();
}

}  // namespace

void build_customize(Stage& stage, Panel berth_page) {
    customize& style = stage.single<customize>();
    // Gives the dock its link to this screen, which build_berth leaves to this method.
    stage.single<dock>().customize = style;
    const Panel page = screen(style, berth_page);
    style.touchbox = add_orbit_area(page);

    const Panel room = page.box().below_top_bar();
    build_main(room, style);
    build_name(stage, room, style);
    build_paint(stage, room, style);
    build_decals(stage, room, style);
    build_flags(stage, room, style);

    ObjectManager& objects = stage.single<ObjectManager>();
    // Hands over the factories themselves; the pools call them with a parent whenever they need
    // another tile.
    objects.button_flag = objects.add_pool(0, build_flag_button);
    objects.button_material = objects.add_pool(0, build_material_button);
}

}  // namespace brinehold
