// How the game bears a crowded sea and a large fleet.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <limits>

#include "apps/driver/bot/watch.h"
#include "apps/driver/shortcuts.h"
#include "apps/driver/temporary_folder.h"
#include "engine/backend/system_device.h"
#include "engine/storage/disk_file_system.h"
#include "game/boat/boat.h"
#include "game/boat/boat_point.h"
#include "game/boat/marina.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/gear_data.h"
#include "game/save/save_manager.h"
#include "game/ui/ui_hud.h"
#include "game/zones/tools.h"
#include "game/zones/zone_manager.h"
#include "session.h"

namespace brinehold {
namespace {

constexpr int zone_multiple = 10, pins_in_the_water = 200, boats_owned = 20;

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

void drop_pots(Session& session) {
    constexpr int in_a_row = 15;
    constexpr float spacing = 25;
    boat& laden = *GameManager::instance->current_boat;
    laden.gear_capacity = std::numeric_limits<int>::max();
    for (int pot = 0; pot < pins_in_the_water; ++pot) laden.add_gear(*laden.traps.at(0));
    session.play("key m\n dismiss\n key escape");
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
    drop_pots(session);
    session.play("key_down w\n wait 6\n key_up w\n dismiss");
    for (auto _ : state) session.player.step();

    state.counters["pins"] = double(own_boat().pin_list.size());
    for (const auto& [species, zones] : ZoneManager::instance->fish_zones)
        state.counters["zones"] += double(zones.size());
}
BENCHMARK(undrawn_frame_on_a_crowded_sea)->Iterations(3600)->Unit(benchmark::kMillisecond);

/// On a real disk, with the first boat current in its berth.
class LargeFleet {
public:
    LargeFleet() {
        Session session;
        session.buy_the_first_boat();
        DataManager& data = *DataManager::instance;
        for (const Ref<marina> harbour : data.marina_list)
            for (const Ref<boat_point> berth : harbour->boat_points) {
                if (data.owned_boats.size() == boats_owned || berth == own_boat().boat_point) continue;
                boat& added = data.boat_list[data.owned_boats.size() % data.boat_list.size()]->make_copy();
                added.sale_index = SaveManager::instance->sale_count++;
                added.load_local_references();
                data.owned_boats.push_back(added);
                harbour->locked = berth->locked = false;
                berth->load_boat(added);
                SaveManager::instance->save_boat(added);
            }
        SaveManager::instance->save_progress();
        for (const auto& [name, contents] : session.files.files) disk.write(name, contents);
    }

    TemporaryFolder folder;
    DiskFileSystem disk{folder.path()};
};

template <class Step>
double milliseconds_of(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The change and the two frames in which its routine ends, without drawing. Reports the slowest of all the screens.
void screen_change_with_a_large_fleet(benchmark::State& state) {
    using enum menu_state;
    LargeFleet fleet;
    Driver player(fleet.disk, {});
    player.start();
    run_script(player, "dismiss\n tap toggle_go_fishing");
    double slowest = 0;
    for (auto _ : state)
        for (const menu_state screen :
             {dock_upgrade, dock_maintenance, dock_customize, boat_selection, map, main_menu_home, main_menu_store,
              main_menu_journal, main_menu_multiplayer, main_menu_career, main_menu_settings, main_menu_market_prices,
              purchase_chest, aquarium, help_menu, dock}) {
            const double taken = milliseconds_of([&] {
                ui_hud::instance->switch_menu(screen);
                player.wait(2 * Driver::frame_seconds);
            });
            if (taken > slowest) state.SetLabel("slowest: " + player.screen());
            slowest = std::max(slowest, taken);
            player.wait(0.5f);
        }
    state.counters["slowest_ms"] = slowest;
    state.counters["boats"] = double(DataManager::instance->owned_boats.size());
}
BENCHMARK(screen_change_with_a_large_fleet)->Iterations(5)->Unit(benchmark::kMillisecond);

void saving_an_action_with_a_large_fleet(benchmark::State& state) {
    LargeFleet fleet;
    Driver player(fleet.disk, {});
    player.start();
    run_script(player, "dismiss\n tap toggle_go_fishing");
    for (auto _ : state) {
        SaveManager::instance->save_progress();
        SaveManager::instance->save_logs();
    }
}
BENCHMARK(saving_an_action_with_a_large_fleet)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinehold
