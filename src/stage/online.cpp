/*
 * Reads `online.json` into plain structs and spreads the values over the stage's ad, link, login,
 * store and race objects. `build_online` is the way in and runs one set-up function for each
 * concern. Besides copying settings, these functions bind callbacks, so that the end of an ad, a
 * login or a rating leads back into the game. The store is built last because it depends on links
 * that are set earlier.
 */
#include <boost/describe/class.hpp>

#include <string>

#include "engine/scene/bind.h"
#include "engine/storage/content.h"
#include "game/boat/boat_controls.h"
#include "game/career/purchase.h"
#include "game/career/transfer.h"
#include "game/core/game_manager.h"
#include "game/fishing/fishing_manager.h"
#include "game/online/ads_manager.h"
#include "game/online/mobile_services_manager.h"
#include "game/online/race_network.h"
#include "game/online/social_login.h"
#include "game/ui/info_stripe.h"
#include "game/ui/settings.h"
#include "stage/areas.h"
#include "stage/screens/career/career_screens.h"
#include "stage/screens/race_page.h"

namespace brinehold {
namespace {

struct AdUnitIds {
    std::string ios, android;
};
// This lists the members by name for Boost.Describe, with the empty parentheses standing for no
// base classes. A field added to the struct but not here stays invisible to code that walks the
// description; the same goes for the structs below.
BOOST_DESCRIBE_STRUCT(AdUnitIds, (), (ios, android))

struct AdSettings {
    std::string game_id_ios, game_id_android;
    // Test mode is on unless the settings turn it off, so an `AdSettings` that nobody has filled
    // in does not ask for live ads.
    bool test_mode = true, disable_all_ads = false;
    float minutes_before_first_ad = 0, minutes_between_play_time_saves = 0;
    AdUnitIds interstitial, rewarded;
};
BOOST_DESCRIBE_STRUCT(AdSettings, (),
                      (game_id_ios, game_id_android, test_mode, disable_all_ads, minutes_before_first_ad,
                       minutes_between_play_time_saves, interstitial, rewarded))

struct LinkSettings {
    std::string maker_site, support_page, social_page, ios_app_id, ios_store_host, bundle_identifier;
    std::string tidepost_ios, tidepost_android;
};
BOOST_DESCRIBE_STRUCT(LinkSettings, (),
                      (maker_site, support_page, social_page, ios_app_id, ios_store_host, bundle_identifier,
                       tidepost_ios, tidepost_android))

struct RaceSettings {
    std::string server, license;
    int port = 0;
};
BOOST_DESCRIBE_STRUCT(RaceSettings, (), (server, port, license))

struct OnlineSettings {
    AdSettings ads;
    LinkSettings links;
    RaceSettings race;
};
BOOST_DESCRIBE_STRUCT(OnlineSettings, (), (ads, links, race))

void add_unit(AdsManager& ads, const char* id, const AdUnitIds& ids) {
    // `id` is the key by which `add_ad` refers to this unit, so the two strings must match
    // exactly.
    DATA_ad_config& unit = ads.ref_LIST_CONFIG.emplace_back();
    unit.ref_PARENT = ads;
    unit.ID = id;
    unit.ID_IOS = ids.ios;
    unit.ID_ANDROID = ids.android;
}

void add_ad(AdsManager& ads, const char* id, const char* unit, Action<> on_success, Action<> on_failure) {
    // An ad is one occasion for showing something, and several ads may share a unit. Each brings
    // its own pair of callbacks, which is how the same interstitial unit can lead back to
    // different places.
    DATA_ad& ad = ads.ref_LIST.emplace_back();
    ad.ID = id;
    ad.ID_ad_config = unit;
    ad.EVENT_success.add(std::move(on_success));
    ad.EVENT_fail.add(std::move(on_failure));
}

void set_up_ads(Stage& stage, const AdSettings& settings) {
    auto& ads = stage.single<AdsManager>();
    // The game manager and the code below work on the same ads object, so the order of this line
    // and the settings does not matter.
    stage.single<GameManager>().ads = ads;
    ads.CONFIG_gameID_IOS = settings.game_id_ios;
    ads.CONFIG_gameID_android = settings.game_id_android;
    ads.CONFIG_testMode = settings.test_mode;
    ads.CONFIG_disable_all_ads = settings.disable_all_ads;
    ads.CONFIG_interstitual_ad_time = settings.minutes_before_first_ad;
    ads.CONFIG_periodic_gameplay_timer = settings.minutes_between_play_time_saves;
    add_unit(ads, "interstitial", settings.interstitial);
    add_unit(ads, "rewarded", settings.rewarded);

    // What an interstitial interrupted goes on whether or not it could be shown.
    const auto add_interstitial = [&](const char* id, Action<> go_on) {
        // `go_on` is passed twice and so copied, giving the success and failure events one each.
        add_ad(ads, id, "interstitial", go_on, go_on);
    };
    add_interstitial("INTERSTITIAL_ROD", BIND(stage.single<FishingManager>(), load_results));
    add_interstitial("INTERSTITIAL_BOAT_RETRIEVE", BIND(stage.single<boat_controls>(), process_gear));
    add_interstitial("INTERSTITIAL_BOAT_CHECK", BIND(stage.single<boat_controls>(), process_check));
    auto& sale = stage.single<transfer>();
    // Unlike the interstitials, the two outcomes differ here: success runs the transfer with
    // `true` bound as its argument, while failure goes to a handler of its own.
    add_ad(ads, "REWARDED", "rewarded", BIND(sale, process_transfer, true), BIND(sale, rewarded_ad_failed));
}

void set_up_links(Stage& stage, const LinkSettings& settings) {
    auto& services = stage.single<MobileServicesManager>();
    services.ios_ID = settings.ios_app_id;
    services.ios_store_host = settings.ios_store_host;
    services.bundle_identifier = settings.bundle_identifier;
    services.social_app_page = settings.social_page;
    services.support_page = settings.support_page;
    // Without a site both page addresses are left untouched, rather than becoming a bare
    // "/terms/". The paths bring their own leading slash, so the site has to be given without a
    // trailing one.
    if (!settings.maker_site.empty()) {
        services.terms_page = settings.maker_site + "/terms/";
        services.privacy_page = settings.maker_site + "/privacy/";
    }
    // Nothing else closes the rating dialog after a good rating.
    services.RatingCompletedHandler.add(BIND(stage.single<info_stripe>(), toggle_stripe));

    auto& store = stage.single<purchase>();
    store.app_link_tidepost_ios = settings.tidepost_ios;
    store.app_link_tidepost_android = settings.tidepost_android;
}

void set_up_social_login(Stage& stage) {
    auto& game = stage.single<GameManager>();
    auto& login = stage.single<social_login>();
    // Both managers are pointed at the one login object, so a login started through either raises
    // the same event.
    game.social_login = stage.single<MobileServicesManager>().social_login = login;
    login.EVENT_logged_in.add(BIND(game, SocialLoggedInHandler));
    // `settings` is a class here. The other set-up functions have a parameter of that name, which
    // would hide it, so this line could not move into one of them unchanged.
    login.EVENT_logged_in.add(BIND(stage.single<settings>(), social_callback));
}

void set_up_race(Stage& stage, const RaceSettings& settings) {
    // The address and port go to the scene's room client, whereas the licence goes to
    // `race_network`, so a change of server touches two objects.
    auto& client = stage.scene().system<rooms::RoomClient>();
    client.server_address = settings.server;
    client.server_port = settings.port;
    auto& network = stage.single<race_network>();
    network.match_license = settings.license;
    stage.single<MobileServicesManager>().race_network = network;
    provide_race_messenger(network);
    build_race_page(stage, network);
}

}  // namespace

void build_online(Stage& stage) {
    // The settings live only as long as this call. Whatever a set-up function needs later has to
    // be handed on by value, not kept as a reference into this struct.
    const auto settings = stage.content().read<OnlineSettings>("online.json");
    set_up_ads(stage, settings.ads);
    set_up_links(stage, settings.links);
    set_up_social_login(stage);
    set_up_race(stage, settings.race);
    // After the links, because it leaves out the buttons that have no address.
    build_store(stage);
}

}  // namespace brinehold
