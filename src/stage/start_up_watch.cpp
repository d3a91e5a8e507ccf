/*
 * Listens to the log from construction on, echoes warnings and errors to stderr and keeps the
 * first error. `update` ends the watch at that error or once the game has started, whichever it
 * sees first, and an error is then shown as a notice.
 */
#include "stage/start_up_watch.h"

#include <fmt/format.h>

#include "game/core/game_manager.h"
#include "stage/screens/kit/kit.h"

namespace brinehold {
namespace {

void build_error_notice(Scene& scene, const std::string& error) {
    const Panel shade = screen_layer(scene, ScreenLayer::cover).scrim();
    const Panel card = shade.dialog({720, 0}, "The game did not load properly", [shade] { shade.hidden(); });
    card.tile().paragraph(error, {Font::medium, 18, theme::brass}).fit();
    card.paragraph("If a file is named, it is in the game's content folder. Mend it and start the game again.").fit();
}

}  // namespace

StartUpWatch::StartUpWatch() {
    // The listener captures `this`, so the watch must stay at one address while it listens.
    listener_.emplace([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::info) return;
        fmt::print(stderr, "{}: {}\n", level == LogLevel::error ? "error" : "warning", message);
        if (level == LogLevel::error && first_error_.empty()) first_error_ = message;
    });
}

void StartUpWatch::update(Scene& scene) {
    const bool started = GameManager::instance && GameManager::instance->started();
    if (!listener_ || (first_error_.empty() && !started)) return;
    // Dropping the listener first ends the watch for good, so the notice is built only once and
    // nothing logged meanwhile can alter `first_error_`.
    listener_.reset();
    if (!first_error_.empty()) scene.build([&] { build_error_notice(scene, first_error_); });
}

}  // namespace brinehold
