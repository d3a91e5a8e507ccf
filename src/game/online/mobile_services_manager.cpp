/*
 * Carries out the platform work behind the game's buttons: signing in, opening addresses,
 * composing a text message and writing screenshots. Addresses and messages go out through link,
 * which ignores an empty one. The ways of taking a picture all end in write_screenshot and so
 * share one file name. on_create has to run first, since it sets the instance and the platform
 * kind that the store page and the messages depend on.
 */
#include "game/online/mobile_services_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/net/services.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_system.h"

namespace brinehold {
namespace {

constexpr const char* screenshot_file = "screenshot.png";
/// The player puts a real number in its place in the messaging app.
constexpr const char* placeholder_recipient = "Your_Number";

std::string percent_escaped(const std::string& text) {
    std::string escaped;
    // Bytes are taken as unsigned because std::isalnum is undefined for other negative values, and
    // those from 128 up are escaped whatever the locale. A space becomes %20, and a UTF-8 "é"
    // becomes %C3%A9.
    for (const unsigned char c : text) {
        const bool unreserved = c < 128 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~');
        escaped += unreserved ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

// A StorageError is logged here and not passed on, so callers are not told that the picture was
// not saved.
void write_screenshot(const Bitmap& picture) {
    try {
        current_platform().files->write(screenshot_file, picture.to_png());
    } catch (const StorageError& failure) {
        log_warning(std::string("The screenshot was not saved: ") + failure.what());
    }
}

}  // namespace

void MobileServicesManager::on_create() {
    instance = this;
    platform = scene().platform().device->kind();
}

void MobileServicesManager::logIn() {
    online_services().sign_in->authenticate([](bool /*signed_in*/) {});
}

// ---- Links

void MobileServicesManager::link(const std::string& url) {
    if (!url.empty()) scene().platform().device->open_url(url);
}

// A missing setting gives the same empty result as a platform without a store.
std::string MobileServicesManager::rating_page() const {
    if (platform == PlatformKind::ios && !ios_store_host.empty() && !ios_ID.empty())
        return fmt::format("itms-apps://{}/app/id{}?action=write-review", ios_store_host, ios_ID);
    if (platform == PlatformKind::android && !bundle_identifier.empty())
        return "market://details?id=" + bundle_identifier;
    return {};
}

void MobileServicesManager::hyperlink_rating() {
    link(rating_page());
    RatingCompletedHandler();
}

void MobileServicesManager::send_message(const std::string& text) {
    if (platform == PlatformKind::desktop) return;
    const char* query = platform == PlatformKind::ios ? "?&body=" : "?body=";
    // On Android, "Hi there" gives "sms:Your_Number?body=Hi%20there".
    link(fmt::format("sms:{}{}{}", placeholder_recipient, query, percent_escaped(text)));
}

// ---- Screenshots

std::string MobileServicesManager::screenshot_location() const { return scene().platform().files->location(); }

void MobileServicesManager::save_screenshot() {
    if (Renderer* renderer = scene().platform().renderer) write_screenshot(renderer->capture(scene()));
}

void MobileServicesManager::savePNG_from_camera(Camera& camera, int width, int height) {
    if (Renderer* renderer = scene().platform().renderer)
        savePNG_from_texture(renderer->capture_view(scene(), camera, width, height), width, height);
}

void MobileServicesManager::savePNG_from_texture(const Bitmap& source, int src_width, int src_height) {
    // Limits the part to what the source really holds; that part is then stretched over the whole
    // screen. With a source of 400 by 300 and a request for 200 by 500, part is 200 by 300, and uv
    // (0.5, 0.5) reads pixel (100, 150).
    const Vec2 part{float(std::min(src_width, source.width)), float(std::min(src_height, source.height))};
    if (part.x <= 0 || part.y <= 0) return;
    const Vec2 screen = input().screen_size();
    write_screenshot(Bitmap::generate(int(screen.x), int(screen.y),
                                      [&](Vec2 uv) { return source.get(int(uv.x * part.x), int(uv.y * part.y)); }));
}

}  // namespace brinehold
