/*
 * Builds save files in two older formats for tests to load. The middle generation is a bare stream
 * of values, where only position gives a value its meaning; the oldest is a set of named tags,
 * where prefixes and numbers stand in for structure. Both describe largely the same player, with
 * one boat in harbour and one liner at sea, so the tag names in the oldest functions are the best
 * key to the unnamed values in the middle ones. Helpers append to the stream or tag set passed in,
 * and the public functions at the end gather the results under their file names.
 */
#include "play/old_save_files.h"

#include "engine/storage/memory_file_system.h"
#include "engine/storage/preferences.h"
#include "game/save/save_files.h"
#include "game/save/user_data.h"

namespace brinehold {
namespace {

using namespace old_game;

// ---- The middle generation

void middle_profile(OldStream& out, bool filled) {
    out({false, filled});
    if (filled)
        out({false, "reel_skiff", 1, 0.5f})({true})({false, "lure_popper", 0, 0.75f})({false, "line_mono", 0, 0.25f})(
            {true});
    else
        out({true, true, true, true, true});
}

Bytes middle_core(bool with_levels) {
    OldStream out;
    // Three contracts in a row: the first is a lone false, the second carries all its fields, and
    // the third is true followed by false with no fields after it. Dropping or adding one flag
    // here would shift everything that follows.
    out({false})({true, true, "saltmarsh", 120, 900, 1, "blue_crab", 200, 50})({true, false});  // contracts
    out({false})({true, waypoint})({false, false, false});                                      // waypoints
    // A list inside a list: two entries, each holding its own count of 1 and then one number. The
    // oldest format has the same numbers as tags "0_0" and "1_0".
    out({2})({1, 41})({1, 75});                                                                 // stock
    out({2})({"atlantis", 1, "bluefish", 1.0f})({"gullhaven", 1, "bluefish", 3.5f});            // prices
    out({1})({"cannery_wharf", 1, "blue_crab", 4.25f});
    // Each entry is a flag, a count and that many further flags, so the first has three and the
    // second none. The place with 40 gets its flags from the loop below.
    out({2})({false, 3, false, false, false})({false, 0});  // locks
    out({1})({false, 40});
    for (int berth = 0; berth < 40; ++berth) out({false});
    out({3, true, false, true});  // flags
    out({2, "moonfish", 1.0f, "money_made", 321.5f})({1, "contracts_1", true})({1, "gullhaven_light", true});
    // Keys join the gear's id and its tier, so "rod_boatman_1" holds rods of tier 1. The count of
    // 2 is followed by two whole records, which differ only in health, 0.5 and 1.0.
    out({2})({"reel_lost_0", 1, "reel_lost", 0, 1.0f})(
        {"rod_boatman_1", 2, "rod_boatman", 1, 0.5f, "rod_boatman", 1, 1.0f});
    out({1, "bait_squid_0", 12});
    // The four gear names are all strings in a row, so each has its own text; equal ones would
    // hide a swapped order.
    out({1, "bluefish", true, true, false, 6.5f, 22.0f, "Reel", "Rod", "Lure", "Line", "Friday, May 1, 2026"});
    // Writes the loadout's own flag first and then passes the same stream on for the profile. The
    // first and third are unlocked and filled, as A and C are in the oldest format.
    for (const bool unlocked : {true, false, true, false}) middle_profile(out({unlocked}), unlocked);
    // The levels come last, so a file without them has the same bytes up to this point and then
    // simply ends.
    if (with_levels) out({1, "bluefish", 3, 40.0f});
    return out.bytes();
}

Bytes middle_boat(bool liner, bool with_levels) {
    OldStream out;
    // The last three numbers are the quotas for fish, shellfish and crustaceans, 11, 12 and 13.
    // The quota levels two lines below run in another order: fish 3, crustaceans 4, shellfish 5.
    out({liner ? "bluewater" : "skipjack", 1234.5f, 0.75f, 25, 11, 12, 13});
    out({liner ? "Old Faithful" : "Pinch", name_color, 1, "Canada", liner, false, false, true, false});
    // The total comes first and is the sum of the eight levels after it: 1 + 2 + ... + 8 = 36. As
    // the levels all differ, two fields read in the wrong order show up.
    out({36, 1, 2, 3, 4, 5, 6, 7, 8})({5000.0f, 0, true, false});
    // Either a position or a marina with its berth is written, with no marker of its own. What
    // tells them apart is the first flag after the flag name "Canada", which is true for the liner
    // alone.
    liner ? out({at_sea}) : out({"gullhaven", 2});
    // Traps, rigs, engine and extras, each as a count and then an unlocked and an equipped flag
    // per slot. The extras have two slots, the first with neither flag set and the second with
    // both.
    out({1, true, false})({1, liner, liner})({1, true, true})({2, false, false, true, true});
    // Only one paint group is stored, while the oldest format repeats these values for four. The
    // three closing flags are the unlocked states of the materials, decal layer A and decal layer
    // B.
    out({1, 1, paint, Vec2{2, 3}, 1, decal_a, Vec2{4, 5}, Vec2{6, 7}, 2, decal_b, Vec2{8, 9}, Vec2{10, 11}, true, true,
         false});
    out({2, "moonfish", 9, "bluefish", 25});
    out({liner ? 3 : 0});
    if (liner) {
        // The two flags after the payouts are super-soaked and has-child. This pot has no child,
        // so the catch follows at once; the next two have one and put its position in between.
        out({"crab_pot", 0.5f, 1, pot, dropped, 60, 20, true, false, 1, "blue_crab", 30});
        out({"fish_wheel", 1.0f, 0, pot, dropped, 1, 1, false, true, pot, 1, "bluefish", 1});
        out({"long_line", 1.0f, 0, line, dropped, 90, 30, false, true, line_end, 2, "moonfish", 4, "bluefish", 40});
    }
    middle_profile(out({1}), true);
    out({1, "lobster_pot", 0.25f, 2});
    if (with_levels) out({7, 12.0f});
    return out.bytes();
}

// ---- The oldest generation

void oldest_profile(OldTags& out, const std::string& prefix, bool filled) {
    out(prefix, {{"_locked", false}, {"_downrigger_enabled", filled}});
    // Marks all five slots empty first. For a filled profile the lines below write the reel, lure
    // and line ids again under the same tags, so they have to come later; the rod and the flasher
    // stay "empty".
    for (const char* slot : {"reel_id", "rod_id", "lure_id", "line_id", "flasher_id"}) out(prefix, {{slot, "empty"}});
    if (!filled) return;
    out(prefix + "reel_", {{"id", "reel_skiff"}, {"tier_index", 1}, {"health", 0.5f}});
    out(prefix + "lure_", {{"id", "lure_popper"}, {"tier_index", 0}, {"health", 0.75f}});
    out(prefix + "line_", {{"id", "line_mono"}, {"tier_index", 0}, {"health", 0.25f}});
}

OldTags oldest_user() {
    OldTags out;
    out({{"version_number", "4.2"},
         {"username", "Ahab"},
         {"claim_exclusive_boat_id", ""},
         {"current_marina", "gullhaven"}});
    out({{"cash", 250.75f}, {"cash_sport_fishing", 88.0f}, {"sensitivity", 1.35f}, {"starting_angle", 30.0f}});
    out({{"time_counter_fish_stock", 1.0f}, {"time_counter_gold_bonus", 2.0f}});
    out({{"level", 9}, {"exp", 33}, {"gold", 77}, {"sale_count", 2}, {"auto_soaks_remaining", 14}, {"wave_mode", 2}});
    out({{"current_boat_point_index", 2}, {"level_sport_fishing", 5}});
    for (const char* tag :
         {"quality_index", "time_of_day_index", "soak_count", "ad_count", "tip_index", "chest_basic_count",
          "chest_pro_count", "chest_elite_count", "controls_index", "draw_distance_index", "weekly_reward_count",
          "light_settings_index", "gender_index", "exp_sport_fishing", "music_index"})
        out({{tag, 1}});
    for (const char* tag : {"vibrate", "sound", "seagulls", "drone_unlocked", "reward_play_tidepost", "boats_unlocked",
                            "contract_B_active", "waypoint_B_enabled"})
        out({{tag, true}});
    for (const char* tag : {"raining", "cloudy", "timed_basic_chest_primed", "timed_pro_chest_primed",
                            "claim_exclusive_boat", "contract_A_active", "contract_C_active", "reward_rating_claimed",
                            "vo_lines", "imperial", "screenshot_mode", "waypoint_A_enabled", "waypoint_C_enabled",
                            "waypoint_D_enabled", "waypoint_E_enabled", "boats_recovered", "gyro_enabled"})
        out({{tag, false}});
    for (const char* tag : {"last_logged_in_timestamp", "basic_chest_time_stamp", "pro_chest_time_stamp",
                            "chest_spawn_timestamp", "weekly_reward_time_stamp", "metric_reset_timestamp",
                            "hotspot_slow_time_stamp", "hotspot_normal_time_stamp", "hotspot_fast_time_stamp"})
        out({{tag, tomorrow}});
    out("contract_B_", {{"marina_id", "saltmarsh"}, {"reward_exp", 120}, {"reward_cash", 900}, {"order_count", 1}});
    // The number at the end of each tag is the order's index, and order_count above is 1, so there
    // is only index 0.
    out("contract_B_", {{"metadata_id_0", "blue_crab"}, {"total_quantity_0", 200}, {"current_quantity_0", 50}});
    return out({{"waypoint_B_position", waypoint}});
}

OldTags oldest_core() {
    OldTags out;
    out({{"gullhaven", false}, {"gullhaven_0_2", false}, {"saltmarsh", false}});
    out({{"cannery_wharf", false}, {"cannery_wharf_0_0", false}});
    out({{"0", true}, {"1", false}, {"2", true}});
    // Lists are flattened into a count and numbered tags, here "metric_count", "metric_0_id",
    // "metric_0_value" and so on. The count has to agree with the numbers used.
    out("metric_",
        {{"count", 2}, {"0_id", "moonfish"}, {"0_value", 1.0f}, {"1_id", "money_made"}, {"1_value", 321.5f}});
    out("achievement_", {{"count", 1}, {"0_id", "contracts_1"}, {"0_value", true}});
    out("discovery_", {{"count", 1}, {"0_id", "gullhaven_light"}, {"0_value", true}});
    out("gear_inventory_", {{"count", 1}, {"0_id", "rod_boatman_1"}, {"0_count", 2}});
    // Nested lists add a second number: "gear_inventory_0_1_health" is the health of the second
    // piece under the first key. The first key's count of 2 covers both pieces.
    out("gear_inventory_0_0_", {{"metadata_id", "rod_boatman"}, {"index", 1}, {"health", 0.5f}});
    out("gear_inventory_0_1_", {{"metadata_id", "rod_boatman"}, {"index", 1}, {"health", 1.0f}});
    out("bait_inventory_", {{"count", 1}, {"0_id", "bait_squid_0"}, {"0_count", 12}});
    out("aquarium_", {{"count", 1}, {"0_id", "bluefish"}, {"0_date", "Friday, May 1, 2026"}});
    out("aquarium_0_",
        {{"discovered", true}, {"trophy", true}, {"legend", false}, {"weight", 6.5f}, {"length", 22.0f}});
    out("aquarium_0_", {{"reel_id", "Reel"}, {"rod_id", "Rod"}, {"lure_id", "Lure"}, {"line_id", "Line"}});
    // Declaring the variable as std::string matters: the comparison below then looks at the text,
    // and the prefix can be joined with +. As a plain const char* the == would compare addresses.
    for (const std::string loadout : {"loadout_A_", "loadout_B_", "loadout_C_", "loadout_D_"}) {
        const bool unlocked = loadout == "loadout_A_" || loadout == "loadout_C_";
        oldest_profile(out(loadout, {{"unlocked", unlocked}}), loadout, unlocked);
    }
    return out;
}

OldTags oldest_metrics() {
    OldTags out;
    out({{"0_0", 41}, {"1_0", 75}, {"marina_count", 1}, {"port_count", 1}});
    out("marina_0_", {{"id", "gullhaven"}, {"market_prices_count", 1}, {"0_id", "bluefish"}, {"0_value", 3.5f}});
    return out("port_0_",
               {{"id", "cannery_wharf"}, {"market_prices_count", 1}, {"0_id", "blue_crab"}, {"0_value", 4.25f}});
}

OldTags oldest_logs() {
    OldTags out;
    out({{"log_count", 2},
         {"0_date", "5/2/2026 12:00:00 AM"},
         {"0_entry_count", 2},
         {"0_0_log", "Out."},
         {"0_1_log", "Back."}});
    // The second day has no entries, so its count is 0 and it has no log tags.
    return out({{"1_date", "5/1/2026 12:00:00 AM"}, {"1_entry_count", 0}});
}

void oldest_slots_and_paint(OldTags& out, bool liner) {
    for (const std::string slots : {"traps", "rigs", "engine", "extras"}) {
        // Writes all 16 slots of each kind as locked and unequipped. The lines after the loops set
        // a few of the same tags to true, so they must stay behind them.
        for (int k = 0; k < 16; ++k)
            out(slots, {{"_unlocked" + std::to_string(k), false}, {"_equipped" + std::to_string(k), false}});
    }
    out({{"traps_unlocked0", true}, {"rigs_unlocked0", liner}, {"rigs_equipped0", liner}});
    out({{"engine_unlocked0", true},
         {"engine_equipped0", true},
         {"extras_unlocked1", true},
         {"extras_equipped1", true}});
    for (const std::string group : {"Hull", "Cabin", "Deck", "Trim"}) {
        out(group, {{"_material_index", 1}, {"_color", paint}, {"_scale", Vec2{2, 3}}, {"_materials_unlocked", true}});
        out(group + "_decal_",
            {{"index_A", 1}, {"color_A", decal_a}, {"scale_A", Vec2{4, 5}}, {"offset_A", Vec2{6, 7}}});
        out(group + "_decal_",
            {{"index_B", 2}, {"color_B", decal_b}, {"scale_B", Vec2{8, 9}}, {"offset_B", Vec2{10, 11}}});
        out(group + "_decal_layer_", {{"A_unlocked", true}, {"B_unlocked", false}});
    }
}

OldTags oldest_boat(bool liner) {
    OldTags out;
    out({{"id", liner ? "bluewater" : "skipjack"}, {"name", liner ? "Old Faithful" : "Pinch"}});
    out("current_", {{"fuel_capacity", 1234.5f}, {"hull_health", 0.75f}, {"fish_value", 25}});
    out("current_", {{"fish_quota", 11}, {"shellfish_quota", 12}, {"crustacean_quota", 13}});
    out({{"name_color", name_color}, {"name_font_index", 1}, {"material_flag_name", "Canada"}});
    out({{"deployed", liner},
         {"out_of_fuel", false},
         {"totaled", false},
         {"flag_repair_bonus", true},
         {"stored", false}});
    oldest_slots_and_paint(out, liner);
    // A quantity is filed under the fish's id, not its number: "fish_id_0" holds "moonfish", and
    // that leads to "moonfish_quantity" with 9.
    out({{"fish_count", 2},
         {"fish_id_0", "moonfish"},
         {"moonfish_quantity", 9},
         {"fish_id_1", "bluefish"},
         {"bluefish_quantity", 25}});
    // All eight spots get tags, but only spot 0 is filled. The middle format stores a single spot
    // instead.
    for (int spot = 0; spot < 8; ++spot) oldest_profile(out, std::to_string(spot), spot == 0);
    out("gear_", {{"inventory_count", 1},
                  {"inventory_id_0", "lobster_pot"},
                  {"inventory_health_0", 0.25f},
                  {"tier_index_0", 2}});
    out({{"total_level", 36}, {"crew_level", 1}, {"hull_level", 2}});
    out("quota_", {{"fish_level", 3}, {"crustacean_level", 4}, {"shellfish_level", 5}});
    out({{"fuel_storage_level", 6}, {"fish_storage_level", 7}, {"gear_storage_level", 8}});
    out({{"breakdown_distance", 5000.0f},
         {"parent_sale_index", 0},
         {"name_change_enabled", true},
         {"color_change_enabled", false}});
    // A deployed boat gets a location and no marina tags, the other one the reverse. Both branches
    // refer to the local set, which is copied into the return value.
    return liner ? out({{"location", at_sea}}) : out({{"marina_name", "gullhaven"}, {"boat_point_index", 2}});
}

OldTags oldest_pins() {
    OldTags out;
    out({{"pin_count", 3}});
    // Gives each pin the tags they share. The first pin then sets super_soaked again to true, so
    // this loop has to run before it.
    for (const std::string pin : {"pin_0_", "pin_1_", "pin_2_"})
        out(pin, {{"drop_time", dropped}, {"super_soaked", false}});
    out("pin_0_", {{"gear_id", "crab_pot"}, {"tier_index", 1}, {"max_payout", 60}, {"max_interval_payout", 20}});
    out("pin_0_", {{"super_soaked", true}, {"hasChild", false}, {"location", pot}, {"gear_health", 0.5f}});
    out("pin_0_", {{"fish_count", 1}, {"0_fish_id", "blue_crab"}, {"0_quantity", 30}});
    // This pin gets no location, child, health or catch tags, unlike the other two, so loading it
    // shows how absent tags are handled.
    out("pin_1_", {{"gear_id", "fish_wheel"}, {"tier_index", 0}, {"max_payout", 1}, {"max_interval_payout", 1}});
    out("pin_2_", {{"gear_id", "long_line"}, {"tier_index", 0}, {"max_payout", 90}, {"max_interval_payout", 30}});
    out("pin_2_", {{"hasChild", true}, {"location", line}, {"child_position", line_end}, {"fish_count", 2}});
    return out("pin_2_", {{"0_fish_id", "moonfish"}, {"0_quantity", 4}, {"1_fish_id", "bluefish"}, {"1_quantity", 40}});
}

}  // namespace

std::map<std::string, Bytes> middle_generation_files(bool with_levels) {
    // The boat numbers 0 and 4 leave a gap, so a loader that stops at the first number without a
    // file would miss the liner.
    return {{"core.pb", middle_core(with_levels)},
            {"boat_0.pb", middle_boat(false, with_levels)},
            {"boat_4.pb", middle_boat(true, with_levels)}};
}

std::map<std::string, OldTags> oldest_generation_files() {
    // Each boat has a second file, "dat_" with the same number, for its pins. Boat 0 has none out
    // and says so with a count of 0.
    return {{"usr.txt", oldest_user()},         {"core.txt", oldest_core()},
            {"metrics.txt", oldest_metrics()},  {"logs.txt", oldest_logs()},
            {"boat_0.txt", oldest_boat(false)}, {"dat_0.txt", OldTags()({{"pin_count", 0}})},
            {"boat_4.txt", oldest_boat(true)},  {"dat_4.txt", oldest_pins()}};
}

std::map<std::string, Bytes> stored_files(const std::map<std::string, OldTags>& tagged) {
    std::map<std::string, Bytes> folder;
    for (const auto& [name, tags] : tagged) folder[name] = tags.bytes();
    return folder;
}

std::map<std::string, Bytes> middle_generation_folder(const std::string& version) {
    MemoryFileSystem folder;
    // Only "6.0" gets the level data at the end of the core and boat files; any other version
    // string yields the shorter files.
    folder.files = middle_generation_files(version == "6.0");
    // Designated initializers must follow the order in which PlayerState declares its fields, and
    // fields left out keep their defaults.
    PlayerState state{.version_number = version,
                      .username = "Ahab",
                      .cash = 250.75f,
                      .cash_sport_fishing = 88,
                      .gold = 77,
                      .auto_soaks_remaining = 14,
                      .level = 9,
                      .exp = 33,
                      .level_sport_fishing = 5,
                      .current_marina = "gullhaven",
                      .current_boat_point_index = 2,
                      .sale_count = 5,
                      .wave_settings_index = 2,
                      .sensitivity = 1.35f,
                      .drone_unlocked = true};
    // The reward track starts over, which stores the running version before the old files are safely converted.
    state.metric_reset_timestamp = DateTime::parse(old_game::tomorrow).value();
    Preferences store(folder);
    write_user_data(state, store);
    // The flush comes before folder.files is copied out by the return, so that the user data is
    // among the files handed back.
    store.flush();
    // The same two days as in the oldest logs, as a plain sequence: the number of days, then for
    // each its date, entry count and entries. The second day ends with its count of 0.
    folder.files[journal_file] =
        OldStream()({2, "5/2/2026 12:00:00 AM", 2, "Out.", "Back.", "5/1/2026 12:00:00 AM", 0}).bytes();
    return folder.files;
}

}  // namespace brinehold
