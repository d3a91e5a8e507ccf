/*
 * Shows ads through the platform's service and pauses the game meanwhile. load_metadata indexes
 * units and ads and starts the service; its completion callback loads the units, and SHOW accepts
 * an ad once its unit is loaded and enough play time is counted. Either answer to a show ends in
 * finish_show, which resumes the game, raises the ad's event and loads the unit again. The maps
 * hold pointers into ref_LIST_CONFIG and ref_LIST, so those vectors must not be resized once
 * indexed.
 */
#include "game/online/ads_manager.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/save/save_manager.h"

namespace brinehold {
namespace {

constexpr const char* play_time_key = "GAMEPLAY_TIME";
constexpr int rewarded_ads_a_day = 2;

bool on_iphone() { return current_platform().device->kind() == PlatformKind::ios; }
AdsService& service() { return *online_services().ads; }

}  // namespace

// Has to run before LOAD and before ref_CONFIG_LOOKUP is built, as both use VAR_ID.
void DATA_ad_config::load_metadata() { VAR_ID = on_iphone() ? ID_IOS : ID_ANDROID; }

void DATA_ad_config::LOAD() { service().load(VAR_ID, *ref_PARENT); }

void DATA_ad_config::COMMAND(const std::string& command) {
    // A unit that failed to load is tried all the same: the failure of that show loads it again.
    if (command == "LOAD_SUCCESS" || command == "LOAD_FAILED") VAR_loaded = true;
}

void DATA_ad::COMMAND(const std::string& command) {
    if (command == "SUCCESS") EVENT_success();
    if (command == "FAIL") EVENT_fail();
}

void AdsManager::load_metadata() {
    ref_CONFIG.clear();
    for (DATA_ad_config& unit : ref_LIST_CONFIG) {
        unit.load_metadata();
        ref_CONFIG.add(unit.ID, &unit);
    }
    ref_AD.clear();
    for (DATA_ad& ad : ref_LIST) ref_AD.add(ad.ID, &ad);

    VAR_gameID = on_iphone() ? CONFIG_gameID_IOS : CONFIG_gameID_android;
    if (service().supported() && !service().initialised()) {
        log_info("INITIALIZING");
        service().initialise(VAR_gameID, CONFIG_testMode, *this);
    }
    refill_rewarded_budget();

    VAR_start_time = scene().real_time();
    VAR_gameplay_seconds = preferences().get_float(play_time_key);
    start_routine(count_play_time());
}

void AdsManager::refill_rewarded_budget() {
    SaveManager& player = *SaveManager::instance;
    // Refills once more than 24 hours have passed since the last refill. The count is set to 2, so
    // unused ads do not add up.
    if (now() - player.ad_rewarded_timestamp <= TimeSpan::from_hours(24)) return;
    player.ad_rewarded_count = rewarded_ads_a_day;
    player.ad_rewarded_timestamp = now();
    player.save_user_data();
}

DATA_ad_config* AdsManager::unit_of(const std::string& ID) const {
    const DATA_ad* ad = ref_AD.get(ID);
    return ad ? ref_CONFIG.get(ad->ID_ad_config) : nullptr;
}

bool AdsManager::READY(const std::string& ID) const {
    const DATA_ad_config* unit = unit_of(ID);
    return unit && unit->VAR_loaded;
}

bool AdsManager::SHOW(const std::string& ID) {
    log_info(fmt::format("AD: {}_{}", CHECK_AD_TIME(), READY(ID)));
    if (!CHECK_AD_TIME() || !READY(ID) || CONFIG_disable_all_ads) return false;

    VAR_ad = ID;
    // The name decides: an ID containing REWARDED is counted against the daily budget.
    if (ID.find("REWARDED") != std::string::npos) --SaveManager::instance->ad_rewarded_count;
    // unit_of cannot return null here, because READY has just found the unit. The state is changed
    // before the service is called, so an answer that arrives during the call already finds it.
    DATA_ad_config& unit = *unit_of(ID);
    unit.VAR_loaded = false;
    scene().time_scale = 0;
    service().show(unit.VAR_ID, *this);
    return true;
}

void AdsManager::finish_show(const std::string& unit, const std::string& outcome) {
    scene().time_scale = 1;
    // The answer names only the unit, which ads can share, so VAR_ad tells whose event to raise.
    if (DATA_ad* ad = ref_AD.get(VAR_ad)) ad->COMMAND(outcome);
    if (DATA_ad_config* config = ref_CONFIG_LOOKUP.get(unit)) config->LOAD();
}

// ---- Counted play time

Routine AdsManager::count_play_time() {
    while (true) {
        co_await wait_seconds(CONFIG_periodic_gameplay_timer * 60);
        SAVE_GP_TIME();
    }
}

void AdsManager::SAVE_GP_TIME() {
    const float time = scene().real_time();
    // Adds just the span since the last save and moves the start: from 100 to 400 adds 300
    // seconds, which the next save does not count again.
    VAR_gameplay_seconds += time - VAR_start_time;
    VAR_start_time = time;
    preferences().set_float(play_time_key, VAR_gameplay_seconds);
    SaveManager::instance->try_write([] { preferences().flush(); });
}

// Strictly more: with a limit of 15 minutes, 900 seconds is still refused. The total grows only
// when saved, so time since the last save is not seen.
bool AdsManager::CHECK_AD_TIME() const { return VAR_gameplay_seconds / 60 > CONFIG_interstitual_ad_time; }

void AdsManager::RESET_AD_TIME() {
    VAR_gameplay_seconds = 0;
    // Moved before saving, or the span since the last save would be added to the fresh zero.
    VAR_start_time = scene().real_time();
    SAVE_GP_TIME();
}

// ---- The service's answers

void AdsManager::OnInitializationComplete() {
    log_info("ATTENTION: ads");
    log_info("Ads initialization complete.");
    ref_CONFIG_LOOKUP.clear();
    for (DATA_ad_config& unit : ref_LIST_CONFIG) {
        ref_CONFIG_LOOKUP[unit.VAR_ID] = &unit;
        unit.LOAD();
    }
}

void AdsManager::OnInitializationFailed(const std::string& error, const std::string& message) {
    log_warning(fmt::format("Ads initialization failed: {} - {}", error, message));
}

void AdsManager::OnAdsAdLoaded(const std::string& unit) {
    log_info("Ad loaded: " + unit);
    if (DATA_ad_config* config = ref_CONFIG_LOOKUP.get(unit)) config->COMMAND("LOAD_SUCCESS");
}

void AdsManager::OnAdsFailedToLoad(const std::string& unit, const std::string&, const std::string&) {
    if (DATA_ad_config* config = ref_CONFIG_LOOKUP.get(unit)) config->COMMAND("LOAD_FAILED");
}

void AdsManager::OnAdsShowFailure(const std::string& unit, const std::string&, const std::string&) {
    finish_show(unit, "FAIL");
}

void AdsManager::OnAdsShowComplete(const std::string& unit, AdCompletion) { finish_show(unit, "SUCCESS"); }

}  // namespace brinehold
