#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "game/zones/pin_type.h"

namespace brinehold {

struct metadata;
class pin;

/// The marker of one pin on the map or the GPS. The overlay's catch row shows its species with these too.
class pop_up_pin : public Component {
public:
    Ref<Rect> rt;
    Ref<brinehold::pin> pin;

    // One group for each kind of pin. A pop-up that only ever shows a catch needs only that one.
    Ref<Object> content_trap;
    Ref<Image> trap_icon, trap_bar;
    Ref<Object> content_boat;
    /// The boat's disc on its stalk, which the chart's names keep clear of.
    Ref<Rect> content_boat_disc;
    /// What the disc stands on: the stalk, and the foot at the boat's place.
    Ref<Object> content_boat_stalk, content_boat_foot;
    Ref<Object> content_location;
    Ref<Image> content_location_icon, content_location_bar;
    Ref<Text> content_location_name;
    /// The name's tag, which the chart may hide or hang below the disc where there is no room above it.
    Ref<Rect> content_location_tag;
    Ref<Object> content_waypoint;
    Ref<Image> waypoint_icon, waypoint_bar;
    Ref<Object> content_chest;
    Ref<Object> content_fish;
    Ref<Animator> content_fish_anim;
    Ref<Image> content_fish_icon;
    Ref<Text> content_fish_name, content_fish_amount;
    Ref<Object> content_pin;
    Ref<Image> content_pin_icon, content_pin_outline;
    /// From the pool, while the pin has a child to be joined to.
    Ref<WidgetLine> content_pin_line;
    Ref<Object> content_pin_fuel;
    Ref<Text> content_fuel_amount;
    Ref<Object> content_text;
    Ref<Text> content_text_value;

    void load_metadata();
    /// Shows the pin's catch, which makes it a results pin.
    void load_fish();
    void load_fish(const metadata* data, int count);

    using Component::hide;
    using Component::show;
    // The map's filters. They act only on a pin of that type.
    void show(pin_type type, bool current_boat_only);
    void hide(pin_type type);

    void update_position();
    void update_position_minimap();
    /// Colour the drag pin and the chain of points behind it as refused or accepted.
    void red() { color_chain(Color::red); }
    void white() { color_chain(Color::white); }
    /// Returns the pop-up and its line to their pools.
    void release();

    void toggle_boat();
    void toggle_marina();
    void toggle_waypoint();
    void toggle_auto_soak();

private:
    void show_only(Ref<Object> group);
    void load_location();
    void load_waypoint();
    void load_placement();
    void update_trap_bar();
    void color_chain(Color color);
};

/// Red, blue, green and, once the gauge is full, orange.
Color soak_gauge_color(float fill);

}  // namespace brinehold
