// Two hours of play, to see whether the game grows in memory.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "apps/driver/bot/bot.h"
#include "apps/driver/bot/watch.h"
#include "apps/driver/shortcuts.h"
#include "engine/graphics/renderer.h"
#include "game/boat/boat.h"
#include "heap.h"
#include "session.h"

namespace brinehold {
namespace {

constexpr int minutes_played = 120, minutes_between_readings = 30;

int count_objects(const std::vector<Object*>& objects) {
    int count = 0;
    for (const Object* object : objects) count += 1 + count_objects(object->children());
    return count;
}

/// Out to set a pot, fishing while it soaks, a look at the chart, and home to sell. Each stage is drawn once.
void make_a_trip(Driver& player, Bot& bot) {
    const auto draw = [&] { player.renderer().draw(player.scene()); };
    // A pot wears out in time.
    if (own_boat().gear_inventory.empty()) bot.errands.buy_gear("CRAB POT", 1);
    bot.helm.leave_harbour();
    draw();
    bot.deck.set_gear(Bot::home_ground);
    bot.helm.stop();
    bot.angler.take_up_rod();
    for (int fish = 0; fish < 3; ++fish) {
        bot.angler.catch_a_fish();
        draw();
    }
    bot.angler.put_rod_away();
    press(player, "toggle_map");
    draw();
    press(player, "back");
    player.wait(std::max(1.0f, bot.deck.soak_left()));
    bot.deck.haul_gear();
    bot.helm.return_to_harbour();
    draw();
    bot.errands.sell_catch();
    bot.errands.service_boat();
    draw();
}

/// Each reading is taken at the berth, after the trip in which its time came.
void two_hour_voyage(benchmark::State& state) {
    Session session;
    Driver& player = session.player;
    Bot bot{player};
    session.buy_the_first_boat();
    session.play("set cash_sport_fishing 5000");

    int trips = 0;
    for (auto _ : state) {
        for (int minute = 0; minute <= minutes_played; minute += minutes_between_readings) {
            do make_a_trip(player, bot), ++trips;
            while (player.seconds_played() < float(minute * 60));
            state.counters[fmt::format("{:03}min_heap_MB", minute)] = double(heap_in_use()) / 1e6;
            state.counters[fmt::format("{:03}min_objects", minute)] = count_objects(player.scene().roots());
        }
    }
    state.counters["trips"] = trips;
}

BENCHMARK(two_hour_voyage)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brinehold
