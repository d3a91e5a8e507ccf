#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/graphics/texture.h"
#include "engine/platform.h"
#include "engine/scene/component.h"

namespace brinehold {

class race_network;
class social_login;

/// The game's door to its platform: sign-in, outside links, sharing and screenshots.
class MobileServicesManager : public Component {
public:
    static inline Ref<MobileServicesManager> instance;

    PlatformKind platform = PlatformKind::desktop;
    Ref<brinehold::social_login> social_login;
    Ref<brinehold::race_network> race_network;

    // Settings. An empty address opens nothing, and its button is not shown.
    std::string ios_ID, ios_store_host, bundle_identifier;
    std::string social_app_page, terms_page, privacy_page, support_page;

    /// Raised after the rating link has been opened.
    Event<> RatingCompletedHandler;

    void on_create() override;

    void logIn();
    void loadLeaderboard(int /*index*/) {}

    void link(const std::string& url);
    void social_link() { link(social_app_page); }
    void hyperlink_terms() { link(terms_page); }
    void hyperlink_privacy() { link(privacy_page); }
    void hyperlink_support() { link(support_page); }
    void hyperlink_rating();
    /// The store page where the game is rated; empty on a platform without a store.
    std::string rating_page() const;
    /// Opens the messaging app with the text filled in.
    void send_message(const std::string& text);

    // Each writes "screenshot.png" in the data folder, at the size of the screen.
    void save_screenshot();
    void savePNG_from_camera(Camera& camera, int width, int height);
    void savePNG_from_texture(const Bitmap& source, int src_width, int src_height);
    std::string screenshot_location() const;
};

}  // namespace brinehold
