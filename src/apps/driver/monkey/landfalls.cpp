/*
 * Collects the places worth steering to, grouped by kind, and draws first a kind and then a place
 * within it. The groups are built afresh from the game's managers at each call, so they follow the
 * boats, gear and zones as they are at that moment. Nothing is chosen unless the boat is at the
 * helm screen, uninterrupted and without gear out.
 */
#include "apps/driver/monkey/landfalls.h"

#include "apps/driver/bot/bot.h"
#include "apps/driver/bot/watch.h"
#include "engine/physics/collider.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/davit.h"
#include "game/boat/marina.h"
#include "game/boat/sensor_dock.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/pin.h"
#include "game/zones/zone.h"
#include "game/zones/zone_manager.h"

namespace brinehold {

namespace {
using Places = std::vector<Vec2>;

/// Metres off another boat's centre line.
constexpr float alongside = 14;

Places free_berths() {
    Places places;
    // A locked harbour is passed over even if it has a free berth.
    for (const Ref<marina> harbour : DataManager::instance->marinas_and_ports())
        if (const Ref<boat_point> berth = harbour->free_berth(); berth && !harbour->locked)
            places.push_back(chart_position(berth->object()));
    return places;
}

Places floats(const boat& own) {
    Places places;
    for (const Ref<pin> gear : own.pin_list) places.push_back(chart_position(gear->object()) + Vec2{4, 0});
    return places;
}

// A larger boat is sent alongside the others. A dinghy is sent to the davit's beam instead, and
// gets no place from a boat without a davit.
Places other_boats(const boat& own) {
    Places places;
    for (const Ref<boat> other : DataManager::instance->owned_boats) {
        if (other.get() == &own || !other->deployed) continue;
        if (!own.dinghy && !own.super_dinghy)
            places.push_back(chart_position(other->object()) + Vec2{alongside, 0});
        else if (other->davit_rig)
            places.push_back(chart_position(*other->davit_rig->beam));
    }
    return places;
}

Places fishing_grounds() {
    Places places;
    for (const auto& [species, zones] : ZoneManager::instance->fish_zones)
        for (const Ref<zone> ground : zones) places.push_back(chart_position(ground->object()));
    return places;
}

// While the chest is not shown this kind is empty, and the choice drops it.
Places chest() {
    const Object& thing = *GameManager::instance->chest;
    return thing.shown() ? Places{chart_position(thing) + Vec2{6, 0}} : Places{};
}
}  // namespace

std::optional<Vec2> choose_landfall(RandomSource& random) {
    if (ui_hud::instance->menu_state != menu_state::boat || interrupted()) return std::nullopt;
    const boat& own = own_boat();
    if (own.has_gear_out() || own.trolling) return std::nullopt;

    // Drawing the kind first keeps a long list, such as the fishing grounds, from crowding out a
    // single berth. Floats and other boats are listed twice to double their chance: 2 in 8 when no
    // kind is empty.
    std::vector<Places> kinds{free_berths(),    floats(own),       floats(own), other_boats(own),
                              other_boats(own), fishing_grounds(), chest(),     {Bot::home_ground}};
    // An empty kind would leave nothing to pick from. The home ground always remains, so the outer
    // list cannot become empty.
    std::erase(kinds, Places{});
    return random.pick(random.pick(kinds));
}

}  // namespace brinehold
