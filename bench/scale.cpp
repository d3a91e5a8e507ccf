// How the game bears a crowded sea.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "apps/driver/bot/watch.h"
#include "apps/driver/shortcuts.h"
#include "apps/driver/temporary_folder.h"
#include "engine/backend/system_device.h"
#include "engine/storage/disk_file_system.h"
#include "game/boat/boat.h"
#include "game/boat/boat_controls.h"
#include "game/core/game_manager.h"
#include "game/core/gear_data.h"
#include "game/ui/ui_hud.h"
#include "game/zones/tools.h"
#include "game/zones/zone_manager.h"
#include "session.h"

namespace brinehold {
namespace {

constexpr int zone_multiple = 10, pins_in_the_water = 200;

/// The game's content with each zone repeated a little way off.
void write_crowded_content(const std::filesystem::path& folder) {
    std::filesystem::copy(std::filesystem::canonical(installed_content_folder()), folder,
                          std::filesystem::copy_options::recursive);
    auto zones = nlohmann::json::parse(read_file(folder / "zones.json"), nullptr, true, true);
    for (auto& group : zones["groups"])
        for (auto zone : nlohmann::json(group["zones"]))
            for (int copy = 1; copy < zone_multiple; ++copy) {
                zone["x"] = zone["x"].get<float>() + 50;
                group["zones"].push_back(zone);
            }
    std::ofstream(folder / "zones.json") << zones;
}

void load_pots() {
    boat& laden = *GameManager::instance->current_boat;
    for (int pot = 0; pot < pins_in_the_water; ++pot) laden.equip(laden.traps.at(0));
    for (const GearPtr& pot : laden.gear_inventory) pot->repair();
    ui_hud::instance->boat_controls->enable_tools();
}

void drop_pots(Session& session) {
    constexpr int in_a_row = 15;
    constexpr float spacing = 40;
    for (int pot = 0; pot < pins_in_the_water; ++pot) {
        put_boat(Vec2{1000, -200} + Vec2(pot / in_a_row, pot % in_a_row) * spacing);
        session.play("wait 0.2\n dismiss");
        if (!ui_hud::instance->tools->shown()) session.player.tap("toggle_tools");
        session.player.tap("toggle_gear_selection");
    }
}

void undrawn_frame_on_a_crowded_sea(benchmark::State& state) {
    const TemporaryFolder content;
    write_crowded_content(content.path());
    Session session({.content = content.path()});
    session.put_to_sea();
    load_pots();
    drop_pots(session);
    session.play("key_down w\n wait 6\n key_up w\n dismiss");
    for (auto _ : state) session.player.step();

    state.counters["pins"] = double(own_boat().pin_list.size());
    for (const auto& [species, zones] : ZoneManager::instance->fish_zones)
        state.counters["zones"] += double(zones.size());
}
BENCHMARK(undrawn_frame_on_a_crowded_sea)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinehold
