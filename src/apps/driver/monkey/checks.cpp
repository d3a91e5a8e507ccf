/*
 * These checks compare the state of the running game with rules that no sequence of actions may
 * break, and throw DriveError at the first breach. They reach the game through its global managers
 * as well as through the driver, so the game must have been started. The checks on restarting and
 * on the way home also drive the game, and leave it in a different state. Waiting for controls
 * falls back on the back key when a screen stays bare, whereas Stranding only reports such a
 * screen and leaves the key to its caller.
 */
#include "apps/driver/monkey/checks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "apps/driver/possessions.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/core/data_manager.h"
#include "game/fishing/fishing_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"

namespace brinehold {

namespace {
/// The longest that any screen may offer nothing to touch.
constexpr float longest_ceremony = 30;
// Arrival is tested before the limit, so a 400th tap that reaches home still counts.
constexpr int most_taps_home = 400;

// An inactive object hides its whole subtree from the check. Position, scale and the rotation's w
// go into one sum, since a NaN or an infinity in any of them cannot be cancelled: opposite
// infinities add up to NaN.
void check_places(const Object& object) {
    if (!object.active()) return;
    const Vec3 sum = object.local_position() + object.local_scale();
    if (!std::isfinite(sum.x + sum.y + sum.z + object.local_rotation().w))
        throw DriveError(object.path() + " is not at a finite place");
    for (const Object* child : object.children()) check_places(*child);
}

// A berth counts only if it points back at the boat, and a davit only if the mother boat is found
// and holds this very boat. The three flags must add up to 1: a boat both berthed and deployed
// gives 2, and one marked as stored that no mother holds gives 0, and both throw.
void check_mooring(const boat& owned) {
    const bool in_berth = owned.boat_point && owned.boat_point->boat.get() == &owned;
    const Ref<boat> mother = DataManager::instance->find_boat(owned.parent_sale_index);
    const bool on_davit = owned.stored && mother && mother->stored_boat.get() == &owned;
    if (int(in_berth) + int(on_davit) + int(owned.deployed) != 1)
        throw DriveError(fmt::format("{} is in a berth: {}, on a davit: {}, at sea: {}", owned.id, in_berth, on_davit,
                                     owned.deployed));
}

/// The daily cycle may empty the quotas as the game starts.
nlohmann::json without_quotas(nlohmann::json boats) {
    // The list was passed by value, so the caller's copy keeps its quotas. Erasing a key that is
    // absent does nothing.
    for (nlohmann::json& boat : boats)
        for (const char* key : {"CURRENT_FISH_QUOTA", "CURRENT_SHELLFISH_QUOTA", "CURRENT_CRUSTACEAN_QUOTA"})
            boat.erase(key);
    return boats;
}

// The screen's name alone is not enough: until the toggle can be reached as well, the way home
// goes on.
bool at_home(const Driver& driver) {
    return (driver.screen() == "main_menu_home" && driver.can_reach("toggle_go_fishing")) ||
           (driver.screen() == "boat" && driver.can_reach("toggle_map"));
}

/// Lower is likelier to lead out.
int rank_as_exit(const SeenControl& seen) {
    // The rank is the position in this list, so "toggle_home" gives 0 and "back" gives 1, while
    // any name not listed gives 6 and comes last.
    static const std::vector<std::string> exits{
        "toggle_home", "back", "callback", "toggle_stripe", "toggle_continue", "toggle_screenshot"};
    return int(std::ranges::find(exits, seen.control->name()) - exits.begin());
}
}  // namespace

void check_numbers(Driver& driver) {
    for (const Object* root : driver.scene().roots()) check_places(*root);
    for (const SeenText& seen : driver.texts())
        if (seen.text.find("NaN") != seen.text.npos || seen.text.find("Infinity") != seen.text.npos)
            throw DriveError("the screen reads \"" + seen.text + "\"");

    const SaveManager& player = *SaveManager::instance;
    // The whole numbers are turned into floats to share the loop. Zero passes, but a negative sum
    // fails just as a NaN does.
    for (const float sum :
         {player.cash, player.cash_sport_fishing, float(player.gold), float(player.auto_soaks_remaining)})
        if (!std::isfinite(sum) || sum < 0) throw DriveError(fmt::format("the wallet holds {}", sum));
    for (const Ref<boat> owned : DataManager::instance->owned_boats)
        if (!std::isfinite(owned->current_fuel_capacity + owned->current_hull_health + owned->breakdown_distance))
            throw DriveError(owned->id + " has a gauge that is not a number");
}

void check_whereabouts() {
    // Items are told apart by address, not by id, so two of the same kind are fine while one
    // object met twice is an error. The untyped pointer lets tackle and gear share the set.
    std::set<const void*> found;
    const auto find = [&](const auto& item, const std::string& name) {
        if (!found.insert(item.get()).second) throw DriveError("one " + name + " is in two places");
    };
    for (const auto& [key, items] : FishingManager::instance->gear_inventory)
        for (const TacklePtr& item : items) find(item, key);
    for (const Ref<boat> owned : DataManager::instance->owned_boats) {
        check_mooring(*owned);
        for (const GearPtr& gear : owned->gear_inventory) find(gear, gear->gear_id);
        // Gear in the water is reached through its pin, so a piece that is both aboard and
        // deployed is met twice.
        for (const Ref<pin> deployed : owned->pin_list) find(deployed->gear_data, deployed->gear_data->gear_id);
        for (const ProfilePtr& spot : owned->fishing_spots)
            for (const TacklePtr& item : spot->slots())
                if (!item->isEmpty) find(item, item->id);
    }
}

// Everything to compare with must be gathered before the start, which replaces the running game.
// The stock is taken from the game as it stands, but the boats from their last save, so changes to
// a boat since then do not count as losses.
void check_restart(Driver& driver) {
    nlohmann::json stock = stocktake(possessions());
    const nlohmann::json boats = without_quotas(boats_as_last_saved());
    // An auto soak's tokens are saved with its catch when it ends; stopped before then, the game gives back both.
    const bool soaking = ui_hud::instance->map_menu->soak_paid();
    // Marks where the new warnings begin. They are added to the message only if something differs,
    // and are ignored otherwise.
    const std::size_t warnings = driver.warnings().size();
    driver.start();
    const nlohmann::json found = possessions();
    nlohmann::json found_stock = stocktake(found);
    if (soaking)
        for (nlohmann::json* wallet : {&stock["wallet"], &found_stock["wallet"]}) wallet->erase("auto_soaks_remaining");
    std::string changes = differences(stock, found_stock) + differences(boats, without_quotas(found["boats"]));
    if (!SaveManager::instance->all_saved()) changes += "it no longer saves\n";
    if (changes.empty()) return;
    for (std::size_t i = warnings; i < driver.warnings().size(); ++i) changes += "(" + driver.warnings()[i] + ")\n";
    throw DriveError("the game did not come back as it was:\n" + changes);
}

// Taps the likeliest exit over and over, counting the tries for each screen and control. An exit
// already tried three times on the same screen is replaced by a random pick about half the time,
// which breaks loops between screens.
void check_way_home(Driver& driver, RandomSource& random) {
    std::map<std::string, int> tries;
    for (int taps = 0; !at_home(driver); ++taps) {
        if (taps == most_taps_home)
            throw DriveError(fmt::format("no taps lead home from screen {}; it tried {}", driver.screen(), tries));
        const std::vector<SeenControl> controls = wait_for_controls(driver);
        // Dereferencing the minimum relies on wait_for_controls never returning an empty list.
        // Among equal ranks the first control wins.
        const SeenControl& likeliest = *std::ranges::min_element(controls, {}, rank_as_exit);
        // A way out that keeps coming round again is not one.
        const bool doubtful = tries[driver.screen() + ": " + likeliest.name] > 2 && random.value() < 0.5f;
        const SeenControl& chosen = doubtful ? random.pick(controls) : likeliest;
        // Counted before the drag, while the driver still shows the screen on which the choice was
        // made.
        ++tries[driver.screen() + ": " + chosen.name];
        // A fish has to be wound in, or lost.
        driver.drag(pixel_target(chosen.area.centre()), Vec2{0}, chosen.control->on_release.empty() ? 0 : 10);
        driver.wait(0.4f);
    }
}

// The first look comes before any step, so no game time passes if something is in reach already.
// Each call of found refills the list, so what is returned belongs to the latest frame and is
// never empty. Once the frames are used up, the back key gets one press and the screen that
// follows has the same time again to offer something.
std::vector<SeenControl> wait_for_controls(Driver& driver) {
    std::vector<SeenControl> controls;
    const auto found = [&] { return !(controls = driver.controls()).empty(); };
    for (long frames = std::lround(longest_ceremony / Driver::frame_seconds); !found(); --frames) {
        if (frames > 0) {
            driver.step();
            continue;
        }
        leave_by_back_key(driver);
        driver.until("anything to touch after the back key", found, longest_ceremony);
    }
    return controls;
}

// Must be called regularly, since a control that comes and goes between two calls is not noticed.
// If the first bare look is at 100 s, a call at 129 s returns false and one at 130 s returns true.
// The count then starts again, so a screen that stays bare is not reported at every call.
bool Stranding::stranded(const Driver& driver) {
    if (driver.scene().system<Canvas>().offers_a_control()) {
        bare_since_.reset();
        return false;
    }
    if (!bare_since_) bare_since_ = driver.seconds_played();
    if (driver.seconds_played() - *bare_since_ < longest_ceremony) return false;
    bare_since_.reset();
    return true;
}

// The caller must have waited out the bare time already, as the message states it as fact. Either
// a new screen name or a control on the old screen is enough to pass.
void leave_by_back_key(Driver& driver) {
    const std::string screen = driver.screen();
    driver.press_key(Key::back);
    if (driver.screen() == screen && !driver.scene().system<Canvas>().offers_a_control())
        throw DriveError(fmt::format("screen {} has offered nothing to touch for {} s, and the back key leads nowhere",
                                     screen, longest_ceremony));
}

}  // namespace brinehold
