/*
 * Runs the effects drawn over the HUD. The burst, the fading notice and the curtain share the
 * screen by each hiding the other two as it starts. A haul is gathered with `queue` and laid out
 * in rows of pins by `payout`, which empties the lists again. `on_update` settles whether the
 * title has to wait for a message card, and whether the camera has dipped under water, which
 * drives the lens effect and the muffled sound.
 */
#include "game/ui/overlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/scene/animator.h"
#include "engine/widgets/widgets.h"
#include "game/boat/rig_camera.h"
#include "game/boat/water_interface.h"
#include "game/core/object_manager.h"
#include "game/fishing/tacklebox_toggle.h"
#include "game/ui/info_stripe.h"
#include "game/ui/shorthand.h"
#include "game/zones/pop_up_pin.h"

namespace brinehold {

using namespace shorthand;

namespace {

constexpr float catch_spacing = 250, catch_height = 75, catch_rise = 100;
/// A card's name is set at 20, which this brings down to the least size of type.
constexpr float least_catch_scale = 0.75f;

/// The screens whose camera can dip into a wave.
bool can_go_under(menu_state state) {
    using enum menu_state;
    // The ranges follow the numbers of `menu_state`: `boat` to `shop` is 1 to 6, and from
    // `minigame_menu`, 36, upwards come the dinghy, drone and tender screens. A screen added at
    // the end of the enum would count as well.
    return (state >= boat && state <= shop) || state == fishing_cast || is_customizing(state) || state == screenshot ||
           is_tacklebox(state) || state >= minigame_menu;
}

bool under_water(Vec3 point) { return point.y < game().water_interface->GetWaterHeightAtLocation(point.x, point.z); }

}  // namespace

void overlay::explode(const std::string& text) {
    text_fade_anim->hide();
    curtain_anim->hide();
    text_explode->text = text_explode_child->text = text;
    text_explode_anim->restart("open");
    text_explode_anim->show();
}

void overlay::fade(const std::string& text) {
    text_explode_anim->hide();
    curtain_anim->hide();
    text_fade->text = text;
    text_fade_anim->restart("open_fade");
    text_fade_anim->show();
}

void overlay::black_flash() { flash("black_flash"); }
void overlay::white_flash() { flash("white_flash"); }

void overlay::flash(const char* state) {
    text_explode_anim->hide();
    text_fade_anim->hide();
    curtain_anim->show();
    curtain_anim->restart(state);
}

void overlay::show_title(const std::string& phrase, const std::string& location, int exp) {
    title_phrase->text = phrase;
    title_name->text = location;
    title_exp->text = fmt::format("+{} EXP", exp);
    // Hiding rewinds its animation, so that a second discovery gets its full time.
    title->hide();
    title_waiting_ = true;
    // Called at once, so that with no card up the title appears now and not at the next update.
    hold_title_under_cards();
}

void overlay::hold_title_under_cards() {
    const bool covered = hud().info_stripe->shown();
    if (covered && title->shown()) {
        // A card that arrives while the title plays cuts it short, and the flag brings it back
        // from its start afterwards.
        title->hide();
        title_waiting_ = true;
    } else if (!covered && std::exchange(title_waiting_, false)) {
        // The flag was cleared as it was read, so the title is shown once and stays away after its
        // own animation has hidden it.
        title->show();
    }
}

void overlay::queue(metadata& data, int value) {
    // The two lists run in step, a species and its number at the same index. Only the address is
    // kept, so `data` has to outlive the next `payout`.
    fish_list.push_back(&data);
    fish_count_list.push_back(value);
}

void overlay::payout() {
    audio().Play("fx_splash_emerge");
    audio().Play("fx_notify");
    // What still rises from the last haul makes way for this one.
    for (pop_up_pin* shown : display->object().find_all<pop_up_pin>()) shown->object().hide();
    // An empty haul still shows one pin, without a species, and the loop below then does nothing.
    if (fish_list.empty()) show_catch(nullptr, 0, Vec2{0});
    // As many to a row as the screen has room for with the names still readable, and the rows above one another.
    const int count = int(fish_list.size());
    // On a display 1000 wide, 1000 / 187.5 gives 5 to a row, so 7 species make rows of 5 and 2.
    // Both bounds are at least 1, which keeps the clamp valid for an empty haul and the divisor
    // below above zero.
    const int per_row =
        std::clamp(int(display->extent().x / (catch_spacing * least_catch_scale)), 1, std::max(count, 1));
    for (int place = 0; place < count; ++place) {
        const int row = place / per_row, in_row = std::min(per_row, count - row * per_row);
        const float middle = float(in_row - 1) / 2;
        // Each row is centred on its own count: five pins sit from -500 to 500, and the two of the
        // next row at -125 and 125.
        show_catch(fish_list[place], fish_count_list[place],
                   {(float(place % per_row) - middle) * catch_spacing, float(row) * catch_rise});
    }

    // A row a little too long shrinks to stay on the screen.
    const float row_width = catch_spacing * float(per_row);
    // Five to a row take 1250, so a display 1000 wide is scaled to 0.8. A row that fits sets the
    // scale back to 1.
    display->object().set_local_scale(row_width > display->extent().x ? display->extent().x / row_width : 1.0f);
    fish_list.clear();
    fish_count_list.clear();
}

void overlay::show_catch(metadata* species, int count, Vec2 place) {
    auto& marker = ObjectManager::instance->pop_up_pin_bottom->take<pop_up_pin>();
    marker.load_fish(species, count);
    marker.object().set_parent(display->object());
    marker.object().set_local_scale(1);
    marker.rt->position = {place.x, catch_height + place.y};
}

void overlay::open_tacklebox_menu() {
    tacklebox_menu->show();
    for (const auto& toggle : tacklebox_toggles) toggle->popped = false;
}

void overlay::on_update() {
    hold_title_under_cards();
    below_water = can_go_under(hud().menu_state) && view_is_under_water();
    if (below_water) {
        lens_effect->show();
        lens_effect->play("idle");
    } else if (lens_effect->shown()) {
        lens_effect->play("fade");
    }
    audio().set_global_lowpass(below_water ? AudioManager::muffled : AudioManager::unmuffled);
}

bool overlay::view_is_under_water() {
    const Camera& camera = *camera_rig().root_cam;
    bottom_left = camera.viewport_to_world({0, 0, camera.lens.near_clip});
    bottom_right = camera.viewport_to_world({1, 0, camera.lens.near_clip});
    // One corner is enough, since a wave can cover one side of the view before the other.
    return under_water(bottom_left) || under_water(bottom_right);
}

}  // namespace brinehold
