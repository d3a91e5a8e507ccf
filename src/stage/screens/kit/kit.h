#pragma once

// Everything that a screen is built from.
//
//     Panel page = screen(stage.single<maintenance>(), ScreenLayer::hud);
//     Panel card = page.box().below_top_bar().card(Anchor::right, {320, 0}, "Fuel");
//     screen.fuel = card.gauge("TANK");
//     auto refuel = card.price_button("Refuel", Currency::cash, "", BIND(screen, toggle_refuel));
//     screen.refuel_price = refuel.its_text();
#include "engine/scene/bind.h"
#include "engine/widgets/icons.h"
#include "stage/screens/kit/art.h"
#include "stage/screens/kit/panel.h"
#include "stage/stage.h"

namespace brinehold {

/// The whole of one layer of the canvas.
Panel screen_layer(Scene& scene, ScreenLayer layer);

/// Makes the component's object a hidden screen that fills the layer and fades in when it is shown.
Panel screen(Component& owner, ScreenLayer layer);
/// Makes it a hidden part that fills another screen.
Panel screen(Component& owner, Panel parent);
/// Makes the object a hidden page of the main menu, beside the tabs and below the top bar: at least 832 by 456.
/// Gives the column that fills it.
Panel menu_page(Stage& stage, Object& page);
/// The room beside a `rail` and below the top bar.
Panel beside_rail(Panel page);

/// Runs `step` in every frame in which the part shows, after the updates and routines and before the drawing.
void every_frame(Panel part, std::function<void()> step);
/// Keeps a label up to date for as long as it shows.
Part<Text> live(Part<Text> label, std::function<std::string()> words);
/// Shows the part only while `condition` holds.
void show_while(Panel part, std::function<bool()> condition);

/// Makes the object a pooled row for a `list`: as wide as the list, hung from its top by its own centre.
/// Gives the padded row, on a tile of that colour.
Panel list_row(Object& object, float height, Color ground = theme::hull);
/// Makes the object a rectangle of that size, for a pooled marker or button that the game places.
Panel loose_panel(Object& object, Vec2 size);

}  // namespace brinehold
