#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/net/services.h"
#include "engine/scene/component.h"

namespace brinehold {

class AdsManager;

/// One ad unit of the service.
struct DATA_ad_config {
    Ref<AdsManager> ref_PARENT;
    std::string ID;
    /// The service's ids of the unit on each platform, and the one in use.
    std::string ID_IOS, ID_ANDROID, VAR_ID;
    /// The unit may be shown.
    bool VAR_loaded = false;

    void load_metadata();
    void LOAD();
    void COMMAND(const std::string& command);
};

/// An ad as the game names it. Its events carry on with whatever the ad interrupted.
struct DATA_ad {
    std::string ID;
    /// The `ID` of its unit, which several ads may share.
    std::string ID_ad_config;
    Event<> EVENT_success, EVENT_fail;

    void COMMAND(const std::string& command);
};

/// Shows ads at a few fixed moments, keeps them away from new players and rations the rewarded ones.
class AdsManager : public Component, public AdsListener {
public:
    std::vector<DATA_ad_config> ref_LIST_CONFIG;
    std::vector<DATA_ad> ref_LIST;
    OrderedMap<DATA_ad_config*> ref_CONFIG;
    OrderedMap<DATA_ad*> ref_AD;
    /// Units by the service's id.
    OrderedMap<DATA_ad_config*> ref_CONFIG_LOOKUP;

    std::string CONFIG_gameID_IOS, CONFIG_gameID_android;
    bool CONFIG_testMode = true;
    /// Minutes of counted play before the first ad.
    float CONFIG_interstitual_ad_time = 15;
    /// Minutes between two saves of the play time.
    float CONFIG_periodic_gameplay_timer = 5;
    bool CONFIG_disable_all_ads = false;

    std::string VAR_gameID;
    /// Real seconds since the game started, at the last save of the play time.
    float VAR_start_time = 0;
    float VAR_gameplay_seconds = 0;
    /// The ad on screen.
    std::string VAR_ad;

    void load_metadata();
    /// Whether the ad's unit is loaded; neither the gate nor the budget is asked.
    bool READY(const std::string& ID) const;
    /// True when the ad is being shown: the game is then paused, and the caller goes on through the ad's events.
    bool SHOW(const std::string& ID);

    void SAVE_GP_TIME();
    bool CHECK_AD_TIME() const;
    void RESET_AD_TIME();

    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& error, const std::string& message) override;
    void OnAdsAdLoaded(const std::string& unit) override;
    void OnAdsFailedToLoad(const std::string& unit, const std::string& error, const std::string& message) override;
    void OnAdsShowFailure(const std::string& unit, const std::string& error, const std::string& message) override;
    void OnAdsShowStart(const std::string& /*unit*/) override {}
    void OnAdsShowClick(const std::string& /*unit*/) override {}
    void OnAdsShowComplete(const std::string& unit, AdCompletion state) override;

private:
    DATA_ad_config* unit_of(const std::string& ID) const;
    void refill_rewarded_budget();
    void finish_show(const std::string& unit, const std::string& outcome);
    Routine count_play_time();
};

}  // namespace brinehold
