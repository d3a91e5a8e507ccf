#pragma once

#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace brinehold {

class tacklebox_toggle;
struct metadata;

/// The layer over the HUD: notices, flashes, the discovery banner, a haul's catch and the look from under water.
/// Each of them is hidden again by its own animation.
class overlay : public Component {
public:
    Ref<Animator> text_explode_anim, text_fade_anim, curtain_anim;
    /// The burst is drawn twice, with the same words.
    Ref<Text> text_explode, text_explode_child;
    Ref<Text> text_fade;
    /// Holders that fill the screen: of the map's pop-ups, of the catch row and of the pop-ups' lines.
    Ref<Rect> pop_up, display, lines;
    /// The auto soak's clock, with the state "spin_long".
    Ref<Animator> clock;
    Ref<Object> title;
    Ref<Text> title_phrase, title_name, title_exp;
    /// The next catch row.
    std::vector<metadata*> fish_list;
    std::vector<int> fish_count_list;
    Ref<Object> tacklebox_menu, tacklebox_toggle_trash;
    Refs<tacklebox_toggle> tacklebox_toggles;
    Ref<Animator> lens_effect;
    /// The corners of the view at the near plane, in the world.
    Vec3 bottom_left{0}, bottom_right{0};
    bool below_water = false;

    /// A large notice that bursts out.
    void explode(const std::string& text);
    /// A small notice that fades away.
    void fade(const std::string& text);
    /// A curtain that hides a camera cut.
    void black_flash();
    void white_flash();
    void show_title(const std::string& phrase, const std::string& location, int exp);
    /// Adds a species to the next catch row.
    void queue(metadata& data, int value);
    /// Shows the catch row.
    void payout();
    void open_tacklebox_menu();

    void on_update() override;

private:
    void flash(const char* state);
    void show_catch(metadata* species, int count, Vec2 place);
    bool view_is_under_water();
    /// The banner goes under the message strip: while a card is up it waits, and then plays its whole time.
    void hold_title_under_cards();

    bool title_waiting_ = false;
};

}  // namespace brinehold
