#pragma once

#include "engine/widgets/rect.h"
#include "game/boat/map.h"
#include "game/core/metadata.h"
#include "game/zones/map_menu.h"
#include "game/zones/pin.h"
#include "game/zones/pop_up_pin.h"
#include "game/zones/tools.h"
#include "game/zones/zone.h"
#include "game/zones/zone_manager.h"
#include "play/harbour_test.h"

namespace brinehold {

/// A game in which commercial gear is worked, from the deck or from the map.
class GearTest : public HarbourTest {
protected:
    static map_menu& chart() { return *ui_hud::instance->map_menu; }
    static zone& ground(const std::string& species_id) {
        return *ZoneManager::instance->fish_zones.at(species_id).at(0);
    }

    static int pounds_in(const pin& gear) {
        int pounds = 0;
        for (const auto& [id, stack] : gear.fish_inventory) pounds += stack->quantity;
        return pounds;
    }

    static Vec3 in_world(Vec2 chart_place) {
        return game().point_of_origin->to_world({chart_place.x, 0, chart_place.y});
    }

    void deploy_gear() {
        if (!ui_hud::instance->tools->shown()) player.tap("toggle_tools");
        player.tap("toggle_gear_selection");
    }

    /// Lays the line in the gear window southwards from `start`.
    void lay_line(Vec2 start, float metres) {
        put_boat(start);
        player.wait(0.2f);
        deploy_gear();
        put_boat(start + Vec2{metres, 0});
        player.wait(0.2f);
        player.tap("toggle_drop_line");
    }

    /// Once the winch wheel is up.
    void haul_at_once() { play("expect screen minigame_menu\ntap toggle_auto_complete\nuntil screen boat\ndismiss"); }

    void open_map() { play("tap toggle_map\nwait 0.5\ndismiss\nexpect screen map"); }

    /// Pans the map as a drag would.
    void look_at(Vec2 chart_place) {
        game().map->snap(in_world(chart_place));
        player.wait(0.5f);
    }

    void tap_middle() { player.tap("640,360"); }

    void tap_pop_up(const pin& marked) {
        const Vec2 pixel = marked.pop_up->rt->screen_position();
        player.tap(std::to_string(int(pixel.x)) + "," + std::to_string(int(pixel.y)));
    }
};

}  // namespace brinehold
