/*
 * Stores the player's state in two forms, both driven by one table that ties a key to a member of
 * PlayerState. The preference store is read and written by key, so order matters there only for
 * the version, which must come first. The backup is a bare run of values in table order with the
 * message cards at the end, so reader and writer must walk the same rows. In both, std::visit
 * turns the member pointer of a row into a typed field, and overloads of put and take choose its
 * stored form.
 */
#include "game/save/user_data.h"

#include <variant>

#include "engine/base/format.h"
#include "engine/storage/preferences.h"

namespace brinehold {
namespace {

// A row with only a name and a field is read from data of every version and has a place in the
// backup.
struct StoredKey {
    const char* name;
    PlayerField field;
    float since = 0;             ///< The first version that stored it.
    bool may_be_absent = false;  ///< A store without it leaves the field alone, where others would read zero.
    // A key left out takes no place in the backup, so adding one shifts neither the other values
    // nor the cards behind them.
    bool in_backup = true;
};

// The backup is read by position, so only append.
const StoredKey keys[] = {
    {"version_number", &PlayerState::version_number},
    {"username", &PlayerState::username},
    {"last_logged_in_timestamp", &PlayerState::last_logged_in_timestamp},
    {"time_counter_fish_stock", &PlayerState::time_counter_fish_stock},
    {"time_counter_gold_bonus", &PlayerState::time_counter_gold_bonus},
    {"chest_spawn_timestamp", &PlayerState::chest_spawn_timestamp},
    {"metric_reset_timestamp", &PlayerState::metric_reset_timestamp},
    {"boats_recovered", &PlayerState::boats_recovered},
    {"hotspot_slow_time_stamp", &PlayerState::hotspot_slow_time_stamp},
    {"hotspot_normal_time_stamp", &PlayerState::hotspot_normal_time_stamp},
    {"hotspot_fast_time_stamp", &PlayerState::hotspot_fast_time_stamp},
    {"weekly_reward_count", &PlayerState::weekly_reward_count},
    {"weekly_reward_time_stamp", &PlayerState::weekly_reward_time_stamp},
    {"current_marina", &PlayerState::current_marina},
    {"current_boat_point_index", &PlayerState::current_boat_point_index},
    {"level", &PlayerState::level},
    {"exp", &PlayerState::exp},
    {"cash", &PlayerState::cash},
    {"gold", &PlayerState::gold},
    {"auto_soaks_remaining", &PlayerState::auto_soaks_remaining},
    {"level_sport_fishing", &PlayerState::level_sport_fishing},
    {"exp_sport_fishing", &PlayerState::exp_sport_fishing},
    {"cash_sport_fishing", &PlayerState::cash_sport_fishing},
    {"quality_index", &PlayerState::quality_index},
    {"time_of_day_index", &PlayerState::time_of_day_index},
    {"controls_index", &PlayerState::controls_index},
    {"draw_distance_index", &PlayerState::draw_distance_index},
    {"light_settings_index", &PlayerState::light_settings_index},
    {.name = "wave_mode", .field = &PlayerState::wave_settings_index, .may_be_absent = true},
    {"music_index", &PlayerState::music_index},
    {"vibrate", &PlayerState::vibrate},
    {"sound", &PlayerState::sound},
    {"seagulls", &PlayerState::seagulls},
    {"raining", &PlayerState::raining},
    {"cloudy", &PlayerState::cloudy},
    {"vo_lines", &PlayerState::vo_lines},
    {"imperial", &PlayerState::imperial},
    {"screenshot_mode", &PlayerState::screenshot_mode},
    {"gender_index", &PlayerState::gender_index},
    {"gyro_enabled", &PlayerState::gyro_enabled},
    {"starting_angle", &PlayerState::starting_angle},
    {"sensitivity", &PlayerState::sensitivity},
    {"sale_count", &PlayerState::sale_count},
    {"soak_count", &PlayerState::soak_count},
    {"ad_count", &PlayerState::ad_count},
    {"tip_index", &PlayerState::tip_index},
    {"drone_unlocked", &PlayerState::drone_unlocked},
    {"chest_basic_count", &PlayerState::chest_basic_count},
    {"chest_pro_count", &PlayerState::chest_pro_count},
    {"chest_elite_count", &PlayerState::chest_elite_count},
    {"basic_chest_time_stamp", &PlayerState::basic_chest_time_stamp},
    {"timed_basic_chest_primed", &PlayerState::timed_basic_chest_primed},
    {"pro_chest_time_stamp", &PlayerState::pro_chest_time_stamp},
    {"timed_pro_chest_primed", &PlayerState::timed_pro_chest_primed},
    {"claim_exclusive_boat_id", &PlayerState::claim_exclusive_boat_id},
    {"claim_exclusive_boat", &PlayerState::claim_exclusive_boat},
    {"reward_rating_claimed", &PlayerState::reward_rating_claimed},
    {"reward_play_tidepost", &PlayerState::reward_play_tidepost},
    {.name = "aa_index", .field = &PlayerState::aa_index, .since = 5.17f},
    {.name = "rewarded_ad_count", .field = &PlayerState::rewarded_ad_count, .since = 5.17f},
    {.name = "cloud_sync_enabled", .field = &PlayerState::cloud_sync_enabled, .since = 5.17f},
    {.name = "timestamp_cloud", .field = &PlayerState::timestamp_cloud, .since = 5.17f},
    {.name = "ao_enabled", .field = &PlayerState::ao_enabled, .since = 5.18f},
    {.name = "is_beta_player", .field = &PlayerState::is_beta_player, .since = 6.0f},
    {.name = "ad_login_timestamp",
     .field = &PlayerState::ad_login_timestamp,
     .may_be_absent = true,
     .in_backup = false},
    {.name = "ad_rewarded_timestamp",
     .field = &PlayerState::ad_rewarded_timestamp,
     .may_be_absent = true,
     .in_backup = false},
    {.name = "ad_rewarded_count", .field = &PlayerState::ad_rewarded_count, .may_be_absent = true, .in_backup = false},
};

/// Whether the version that stored the data knew the key. A version that is not one number knew no later key.
bool was_stored(const StoredKey& key, const std::string& version) {
    // For example, data of version 5.17 yields aa_index but not ao_enabled, which needs 5.18. A
    // version such as "5.17.1" does not parse as one number and counts as 0, so only keys with no
    // first version are read.
    return key.since == 0 || parse_float(version).value_or(0) >= key.since;
}

// Text that does not parse falls back to the clock's present value, so the caller must pass one
// that already holds a sensible time.
void take_clock(const std::string& text, DateTime& clock) { clock = DateTime::parse(text).value_or(clock); }

void put(Preferences& store, const char* key, const std::string& value) { store.set_string(key, value); }
void put(Preferences& store, const char* key, int value) { store.set_int(key, value); }
void put(Preferences& store, const char* key, float value) { store.set_float(key, value); }
// The store has no boolean of its own in use here: true goes in as 1, and the matching take reads
// any number but 0 as true.
void put(Preferences& store, const char* key, bool value) { store.set_int(key, value ? 1 : 0); }
void put(Preferences& store, const char* key, DateTime value) { store.set_string(key, value.text()); }

// These take the field by reference, which binds only to the exact type, so a new type in
// PlayerField needs its own overload here.
void take(const Preferences& store, const char* key, std::string& value) { value = store.get_string(key); }
void take(const Preferences& store, const char* key, int& value) { value = store.get_int(key); }
void take(const Preferences& store, const char* key, float& value) { value = store.get_float(key); }
void take(const Preferences& store, const char* key, bool& value) { value = store.get_int(key) != 0; }
void take(const Preferences& store, const char* key, DateTime& value) { take_clock(store.get_string(key), value); }

// Strings, ints, floats and bools convert to TypedValue. A DateTime has its own overload below and
// travels as text, as it does in the preference store.
void put(StreamWriter& stream, const TypedValue& value) { stream.write(value); }
void put(StreamWriter& stream, DateTime value) { stream.write(value.text()); }

// Reads the type of the field itself, so the value at this position must have been written from a
// field of that type. For a DateTime the plain overload below is preferred to this template.
template <class T>
void take(StreamReader& stream, T& value) {
    value = stream.read<T>();
}
void take(StreamReader& stream, DateTime& value) { take_clock(stream.read<std::string>(), value); }

}  // namespace

// Compares the characters of the names one row after another and returns the field whatever its
// version or backup setting; an unknown key gives nullopt.
std::optional<PlayerField> user_data_field(std::string_view key) {
    for (const StoredKey& known : keys)
        if (known.name == key) return known.field;
    return std::nullopt;
}

// The version stands for the whole set, since write_user_data stores it with everything else.
bool has_user_data(const Preferences& store) { return store.has("version_number"); }

// Writes each row, even one newer than the version in player, and does not flush;
// SaveManager::save_user_data does that afterwards.
void write_user_data(const PlayerState& player, Preferences& store) {
    for (const StoredKey& key : keys) std::visit([&](auto field) { put(store, key.name, player.*field); }, key.field);
}

void read_user_data(const Preferences& store, PlayerState& player) {
    for (const StoredKey& key : keys) {
        // Relies on version_number being the first row. It has no first version, so it is read at
        // once, and the rows after it are judged by the version of the store and not by the one
        // that player came with.
        if (!was_stored(key, player.version_number) || (key.may_be_absent && !store.has(key.name))) continue;
        std::visit([&](auto field) { take(store, key.name, player.*field); }, key.field);
    }
    // Overrides the value just read, so vo_lines is off after each load from the store.
    // decode_backup leaves it as the backup has it.
    player.vo_lines = false;
}

Bytes encode_backup(const PlayerState& player, const std::string& unpaid_cards) {
    StreamWriter stream;
    for (const StoredKey& key : keys) {
        if (key.in_backup) std::visit([&](auto field) { put(stream, player.*field); }, key.field);
    }
    // Written even when empty, so a backup made here holds one value more than the table has rows
    // with in_backup set.
    stream.write(unpaid_cards);
    return stream.bytes();
}

// Starts from the caller's copy of the state, so fields that are not in the backup, or are newer
// than its version, keep the values passed in.
PlayerState decode_backup(Bytes backup, PlayerState player) {
    StreamReader stream(std::move(backup));
    for (const StoredKey& key : keys) {
        // A skipped row does not advance the stream. That keeps the positions right because, among
        // the rows in the backup, first versions never decrease down the table: what is skipped is
        // a tail, and nothing is read after it. A new backed-up row must keep to that order. With
        // version 5.17, reading ends after timestamp_cloud.
        if (!key.in_backup || !was_stored(key, player.version_number)) continue;
        std::visit([&](auto field) { take(stream, player.*field); }, key.field);
    }
    return player;
}

std::string decode_backup_cards(Bytes backup) {
    StreamReader stream(std::move(backup));
    // Every value of the user data is written whatever the version, so the cards follow the last of them.
    for (const StoredKey& key : keys) {
        if (!key.in_backup) continue;
        // A backup that ends among the user data was made with fewer rows and has no cards to
        // give.
        if (stream.at_end()) return {};
        // Steps over one value of whatever type, only to reach the next position.
        stream.read_value();
    }
    // A backup may also end exactly after the user data, which again means no cards.
    return stream.at_end() ? std::string() : stream.read<std::string>();
}

}  // namespace brinehold
