#include "apps/driver/bot/watch.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "game/boat/boat.h"
#include "game/core/game_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

namespace {
constexpr float seconds_between_glances = 0.1f;
}

const boat& own_boat() { return *GameManager::instance->current_boat; }

Vec2 chart_position(const Object& thing) {
    const Vec3 place = GameManager::instance->point_of_origin->to_local(thing.position());
    return {place.x, place.z};
}

float cash_in_hand() { return SaveManager::instance->cash; }

bool interrupted() { return ui_hud::instance->info_stripe->shown(); }

void clear_interruptions(Driver& player) {
    constexpr float longest_interruption = 60;
    const float start = player.seconds_played();
    while (interrupted()) {
        if (player.seconds_played() - start > longest_interruption) throw DriveError("a dialog will not close");
        if (player.can_reach("callback"))
            player.tap("callback");
        else if (player.can_reach("toggle_stripe"))
            player.tap("toggle_stripe");
        else
            player.wait(seconds_between_glances);
    }
}

void press(Driver& player, const std::string& target) {
    clear_interruptions(player);
    player.tap(target);
}

float pay_by_pressing(Driver& player, const std::string& target) {
    // Some messages pay a reward as they close.
    clear_interruptions(player);
    const float before = cash_in_hand();
    player.tap(target);
    return before - cash_in_hand();
}

void keep_watch(Driver& player, const std::string& what, const std::function<bool()>& done, float limit_seconds) {
    const float start = player.seconds_played();
    for (clear_interruptions(player); !done(); clear_interruptions(player)) {
        if (player.seconds_played() - start > limit_seconds)
            throw DriveError(fmt::format("waited {} s for {} on screen {}", limit_seconds, what, player.screen()));
        player.wait(seconds_between_glances);
    }
}

Thumb::~Thumb() noexcept(false) {
    if (std::uncaught_exceptions() == 0) rest_on("");
}

void Thumb::rest_on(const std::string& control) {
    if (control == control_) return;
    if (!control_.empty()) player_.release(std::exchange(control_, ""));
    if (control.empty() || !player_.can_reach(control)) return;
    player_.hold(control);
    control_ = control;
}

}  // namespace brinehold
