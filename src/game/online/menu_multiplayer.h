#pragma once

#include <string>
#include <string_view>

#include "engine/net/rooms/room_client.h"
#include "game/ui/menu_state.h"

namespace brinehold {

/// The race page: ranked or not, and hosting or joining by passcode. The scene decides which panel shows.
class menu_multiplayer : public Component {
public:
    static constexpr const char* ANY_LICENSE = "ANY_LICENSE";
    static constexpr int passcode_length = int(rooms::passcode_length);
    static constexpr std::string_view passcode_alphabet = rooms::passcode_alphabet;

    Ref<Object> multiplayer_main, multiplayer_modes, multiplayer_public, multiplayer_private, multiplayer_connecting;
    Ref<Object> multiplayer_private_waiting, multiplayer_public_waiting;
    Ref<TextInput> passcode_input;
    Ref<Text> passcode_display, public_multiplayer_wait_text;
    Ref<Toggle> ui_toggle_unranked, ui_toggle_license_any;
    /// As typed, or as the server drew it for the room this player hosts.
    std::string passcode;

    void on_update() override;

    /// Shows the page with all its panels hidden.
    void switch_menu(menu_state state);
    void update_pin(const std::string& typed) { passcode = typed; }
    void toggle_ranked(bool ranked);
    /// These two choose what happens once the lobby has been joined.
    void toggle_private_host();
    void toggle_private_join();
    void toggle_private_host_post();
    void toggle_private_join_post();
    void EVENT_master_connect_failed();
    void EVENT_join_room_failed();

    // These wait for a race to exist.
    void toggle_mode_single() {}
    void toggle_mode_multiplayer() {}
    void toggle_match_license(bool /*any*/) {}
    void toggle_matchmake() {}
    void redeem_promo() {}
    void EVENT_wait() {}
    void EVENT_generate_room_network_settings() {}
    void EVENT_OnPlayerLeftRoom(const rooms::Player& /*player*/) {}
    void EVENT_OnLeftRoom() {}
    void EVENT_OnRoomPropertiesUpdate(const rooms::Properties& /*changed*/) {}
    void EVENT_unexpected_disconnected() {}

private:
    std::size_t dots_index_ = 0;
    /// Real seconds.
    float dots_changed_at_ = 0;
};

}  // namespace brinehold
