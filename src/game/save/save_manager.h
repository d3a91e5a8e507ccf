#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/save/player_state.h"

namespace brinehold {

class boat;
class legacy_save;
class serialized_save;
class StreamReader;
class StreamWriter;
struct BRINEHOLD_PLAYER_DATA;
struct DATA_contract;
struct DATA_gear;
struct DATA_pin;
struct DATA_profile_fishing;

/// The player's state, the wallet, the daily cycle, and the way in to saving and loading. No save throws. What an
/// action saves lands together at the end of its frame (the data folder's commit); if that fails, the player is told,
/// and it all waits and lands with the next save.
class SaveManager : public Component, public PlayerState {
public:
    static inline Ref<SaveManager> instance;

    Ref<brinehold::legacy_save> legacy_save;
    Ref<brinehold::serialized_save> serialized_save;
    std::shared_ptr<BRINEHOLD_PLAYER_DATA> VAR_data;  ///< The player record as it was last written or read.

    void on_create() override;
    /// Tells the player when their progress stops or starts again being safe on the disk.
    void on_update() override;
    /// Puts the clocks a week back, so that everything timed is due on a first run.
    void load_defaults();

    // ---- The wallet. A test changes nothing; a change stops at zero and refreshes the top bar.

    bool attempt_purchase_gold(int value) const { return gold >= value; }
    bool attempt_purchase_cash(int value) const { return cash >= float(value); }
    bool attempt_purchase_fish_cash(int value) const { return cash_sport_fishing >= float(value); }
    bool attempt_purchase_blue_chip(int value) const { return auto_soaks_remaining >= value; }

    void apply_cash_penalty(float value, bool with_sound);
    void apply_cash_profit(float value, bool with_sound);
    void apply_fish_cash_penalty(float value, bool with_sound);
    void apply_fish_cash_profit(float value, bool with_sound);
    void apply_blue_chip_penalty(int value, bool with_sound);
    void apply_gold_penalty(int value, bool with_sound);
    /// These two also save the user data.
    void apply_blue_chip_profit(int value, bool with_sound);
    void apply_gold_profit(int value, bool with_sound);

    // ---- The daily cycle

    /// Fires whatever has come due on the wall clock.
    void update_daily_counters();
    /// The 8-hour reset of quotas, stock, weather, prices and the tip of the day.
    void reset_metrics();

    // ---- Saving and loading

    /// Saves all that an action can have changed: the current boat, the player record and the user data.
    void save_progress();

    void save_user_data();
    void load_user_data();
    void save_core_data();
    void load_core_data();
    void save_boat(boat& owned);
    void load_boats();
    void load_boat(int sale_index);
    /// Deletes its file and takes it out of the game.
    void delete_boat(boat& owned);
    void save_logs();
    void load_logs();
    /// Takes the running version and the game's current marina and berth into the fields that store them.
    void note_version_and_place();
    /// Makes the stored marina and berth the current ones, or else the first there are.
    void restore_place();

    /// Runs `write`, which changes files, and deals with its failure. False if it failed or saving is off.
    bool try_write(const std::function<void()>& write);
    /// Runs `read`, which decodes the file `name`. If that fails the player is told, a damaged file is set aside,
    /// and the result is false.
    bool try_read(const std::string& name, const std::function<void()>& read);
    /// As `try_read` on `name`, with `read` given the file to read; but if that is damaged or missing, from `copy`,
    /// which is then put in its place, and the player is told.
    bool try_read_or_copy(const std::string& name, const std::string& copy,
                          const std::function<void(const std::string& file)>& read);
    /// Runs `apply`, which puts saved state into the game. Saves that it sets off on the way are skipped, because
    /// they would write a half-loaded game.
    void without_saving(const std::function<void()>& apply);
    /// Writes nothing for the rest of this run, because the game lacks some of what the files hold.
    void protect_saves();
    bool saves_protected() const { return saves_protected_; }
    /// Saving is on, and all that was saved has landed or lands at the end of this frame.
    bool all_saved() const;

    // ---- The blocks of the middle generation's files (middle_format.cpp). The readers throw StorageError.

    static DATA_contract read_contract_data(StreamReader& stream);
    static DATA_profile_fishing read_fishing_profile_data(StreamReader& stream);
    /// Which of a boat's slots are unlocked and equipped.
    static std::vector<DATA_gear> read_gear_data(StreamReader& stream);
    static DATA_pin read_pin_data(StreamReader& stream);

    static void write_contract_data(StreamWriter& stream, DATA_contract contract);
    /// That generation never stored a flasher.
    static void write_fishing_profile_data(StreamWriter& stream, DATA_profile_fishing profile);
    static void write_gear_data(StreamWriter& stream, std::vector<DATA_gear> slots);
    static void write_pin_data(StreamWriter& stream, DATA_pin pin);

    // ---- Hooks for the platform's cloud backup

    void MOBILE_write_backup();
    /// False, with nothing changed, if the backup cannot be read.
    bool MOBILE_load_backup();
    void MOBILE_cloud_upload_success(DateTime timestamp);
    void MOBILE_delete_backup();

private:
    void write_first_save();
    void check_preferences();

    /// What the player was last told: that their progress is not yet safe.
    bool told_unsaved_ = false;
    /// A write failed at once, as only a folder that lands each change by itself lets one.
    bool write_failed_ = false;
    bool saves_protected_ = false;
    bool applying_saved_state_ = false;
};

}  // namespace brinehold
