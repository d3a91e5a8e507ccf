/*
 * Drives the race page: it animates the waiting text, hides the panels and turns the player's
 * choices into calls on the shared race_network. Hosting and joining take two steps. The first
 * stores an action on the network's lobby event; the second runs when that event is raised, and
 * joining reads the passcode as it stands at that moment.
 */
#include "game/online/menu_multiplayer.h"

#include <array>

#include "engine/base/format.h"
#include "engine/scene/bind.h"
#include "engine/widgets/text.h"
#include "game/online/mobile_services_manager.h"
#include "game/online/race_network.h"

namespace brinehold {

namespace {
constexpr float seconds_between_dots = 0.6f;
constexpr std::array dot_frames{".. ", " ..", ". ."};

race_network& network() { return *MobileServicesManager::instance->race_network; }

// Clearing first keeps one action at a time: without it, choosing to host and then to join would
// run both in the next lobby. It also drops any other listener of this event.
void once_in_the_lobby(Action<> action) {
    network().EVENT_lobby_joined.clear();
    network().EVENT_lobby_joined.add(std::move(action));
}
}  // namespace

void menu_multiplayer::on_update() {
    if (scene().real_time() - dots_changed_at_ < seconds_between_dots) return;
    dots_changed_at_ = scene().real_time();
    // From 0, the first change shows frame 1, then 2, then 0 again; the frames are equally long,
    // so the text keeps its length.
    dots_index_ = (dots_index_ + 1) % dot_frames.size();
    if (public_multiplayer_wait_text)
        public_multiplayer_wait_text->text = std::string("WAITING for other racer") + dot_frames[dots_index_];
}

void menu_multiplayer::switch_menu(menu_state /*state*/) {
    show();
    for (const Ref<Object> panel : {multiplayer_main, multiplayer_modes, multiplayer_public, multiplayer_private,
                                    multiplayer_connecting, multiplayer_private_waiting, multiplayer_public_waiting})
        panel->hide();
}

void menu_multiplayer::toggle_ranked(bool ranked) { network().is_ranked = ranked; }

void menu_multiplayer::toggle_private_host() { once_in_the_lobby(BIND(this, toggle_private_host_post)); }

void menu_multiplayer::toggle_private_join() { once_in_the_lobby(BIND(this, toggle_private_join_post)); }

// The server draws the code, so that opening a room never tells which codes are held; it comes with the room.
void menu_multiplayer::toggle_private_host_post() {
    passcode.clear();
    network().ROOM_create_private();
}

void menu_multiplayer::toggle_private_join_post() { network().ROOM_join(to_lower(passcode)); }

void menu_multiplayer::EVENT_master_connect_failed() { network().MASTER_disconnect(); }

void menu_multiplayer::EVENT_join_room_failed() { network().MASTER_disconnect(); }

}  // namespace brinehold
