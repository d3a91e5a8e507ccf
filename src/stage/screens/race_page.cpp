/*
 * Builds the race page as a set of hidden cards and wires them to the network, so that the player
 * sees one card at a time. build_race_page puts menu_multiplayer and RacePanels on one root
 * object, and the two builders store the cards in them. Buttons run chains that show the
 * connecting card, connect, and choose how to join; the network's events come back through
 * RacePanels, which shows a waiting card or a notice. What raises no event is polled for in
 * on_update. The cards must be stored before any event arrives, as the handlers show them.
 */
#include "stage/screens/race_page.h"

#include <fmt/format.h>

#include "engine/base/format.h"
#include "engine/net/rooms/room_server.h"
#include "game/online/menu_multiplayer.h"
#include "game/online/race_messenger.h"
#include "game/online/race_network.h"
#include "game/ui/main_menu.h"
#include "stage/screens/kit/kit.h"

namespace brinehold {
namespace {

constexpr float card_width = 560;

/// Shows the one panel that fits what the connection is doing.
class RacePanels : public Component {
public:
    // Set by build_race_page after it adds this component; on_enable and on_update already go
    // through them, so the page must not be enabled before that.
    Ref<menu_multiplayer> menu;
    Ref<race_network> network;
    // Cards that `menu` is not given, so show_only hides them itself.
    Ref<Object> matched, notice;
    Ref<Text> notice_title, notice_text, passcode_spelled;

    // The panel is shown last because it may itself be `matched` or `notice`, which the lines
    // before have just hidden.
    void show_only(Ref<Object> panel) {
        menu->switch_menu(menu_state::main_menu_multiplayer);
        matched->hide();
        notice->hide();
        panel->show();
    }

    // First in each connecting chain: wait and tell_unreachable later read `is_private` to choose
    // their card and words.
    void connect(bool privately) {
        network->is_private = privately;
        show_only(menu->multiplayer_connecting);
    }

    void wait() {
        const rooms::Room* room = scene().system<rooms::RoomClient>().current_room();
        // A host's passcode is the name of the room that was opened; in every other case the one
        // that `menu` holds stands.
        if (network->is_private && network->is_host && room) menu->passcode = room->name;
        // In capitals, where an l is not taken for a 1; what the friend types is lower-cased.
        menu->passcode_display->text = to_upper(menu->passcode);
        // For the passcode "r0rf" the card shows "R0RF" and, below it, "Spelled out: R, zero, R,
        // F".
        passcode_spelled->text = "Spelled out: " + spelled_out(menu->passcode);
        show_only(network->is_private ? menu->multiplayer_private_waiting : menu->multiplayer_public_waiting);
    }

    /// A match that was never made, unless `title` says otherwise.
    void tell(const std::string& what) { tell_titled("No match", what); }
    // The words are set in any case, but a late event does not switch the menu to this card once
    // the page is no longer live.
    void tell_titled(const std::string& title, const std::string& what) {
        notice_title->text = title;
        notice_text->text = what;
        if (live()) show_only(notice);
    }

    /// Why the connection ended, when the player did not end it.
    void tell_unreachable() {
        using enum rooms::DisconnectCause;
        if (network->last_disconnect == server_full)
            return tell("The race server is full. Please try again in a few minutes.");
        if (network->last_disconnect == crowded)
            return tell("Too many players are connected to the race server from here. Please try again later.");
        // count() drops the unit and the sentences below say minutes, so `most_waiting` has to be
        // a duration in minutes.
        const auto waited = rooms::RoomServer::most_waiting.count();
        // Tested ahead of the plain `room_given_up` below, which is thereby left with the public
        // rooms.
        if (network->last_disconnect == room_given_up && network->is_private)
            return tell(fmt::format(
                "Nobody came to your room in {} minutes, so it was closed. Host again for a new passcode.", waited));
        if (network->last_disconnect == room_given_up)
            return tell(fmt::format(
                "No other racer came in {} minutes, so the room was closed. Please try again later.", waited));
        // The matched card tells a match that fell silent from a connection that idled before one;
        // it has to be asked before show_only hides it.
        if (network->last_disconnect == idle && matched->shown())
            return tell_titled("Match over",
                               fmt::format("Nothing was sent in the room for {} minutes, so the race server closed it.",
                                           rooms::RoomServer::most_silent.count()));
        if (network->last_disconnect == idle)
            return tell(
                "The race server let the connection go, as nothing was asked of it for a while. Please try "
                "again.");
        // Every cause not picked out above ends here, so the message names the address that was
        // tried.
        const auto& client = scene().system<rooms::RoomClient>();
        tell(fmt::format("The race server cannot be reached. Is brinehold-rooms running at {}:{}?",
                         client.server_address, client.server_port));
    }

    /// Why the server would not seat the player, else `otherwise`.
    void tell_refusal(const std::string& otherwise) {
        if (const auto wait = rooms::wait_after_tries(network->last_refusal))
            return tell(
                fmt::format("Too many passcodes have been tried from here. Wait {}, then try again.", how_long(*wait)));
        if (network->last_refusal == rooms::too_many_rooms)
            return tell("Too many rooms are open from here. Close one, then try again.");
        // `otherwise` comes from the event's binding, as joining and hosting fail for different
        // reasons when the refusal is none of those known here.
        tell(network->last_refusal == rooms::room_is_full ? "That room already has its two racers." : otherwise);
    }

    // Rounds up, so that nobody is told to come back too early: 89 gives "89 seconds", 90 gives
    // (90 + 59) / 60 = "2 minutes", and 5400, being 90 minutes, gives (5400 + 3599) / 3600 = "2
    // hours". Minutes and hours thus start at 2, and only a second needs a singular.
    static std::string how_long(std::chrono::seconds wait) {
        const auto count = wait.count(), minutes = (count + 59) / 60, hours = (count + 3599) / 3600;
        if (count < 90) return count == 1 ? "a second" : fmt::format("{} seconds", count);
        if (minutes < 90) return fmt::format("{} minutes", minutes);
        return fmt::format("{} hours", hours);
    }

    void on_enable() override { show_only(menu->multiplayer_main); }
    // Leaving the page by any way gives up the connection, so no room stays open behind another
    // screen.
    void on_disable() override { network->MASTER_disconnect(); }

    void on_update() override {
        // Only these cards promise a connection. On the others being disconnected is normal, and
        // also after a notice, which is why the message below is not repeated each frame.
        const bool engaged = menu->multiplayer_connecting->shown() || menu->multiplayer_private_waiting->shown() ||
                             menu->multiplayer_public_waiting->shown() || matched->shown();
        // While the network is still busy, a client that is not connected yet would be mistaken
        // for one that was sent away.
        if (!engaged || network->_async_state != NET_BUFFER_STATE::IDLE) return;
        // Neither joining a room that has someone in it nor being sent away by the server raises an event.
        if (network->player_count() > 1 && !matched->shown()) show_only(matched);
        if (!scene().system<rooms::RoomClient>().is_connected()) tell("The race server closed the connection.");
    }
};

/// "Ann (you)  v  Bob"
std::string name_racers(const rooms::Room* room) {
    // Counted after decoding, so the cut cannot fall inside a character of several bytes.
    constexpr std::size_t longest_name = 16;
    std::string names;
    if (!room) return names;
    // The names stand in the room's own order, so the local player may come second: "Bob  v  Ann
    // (you)".
    for (const auto& [id, player] : room->players) {
        if (!names.empty()) names += "  v  ";
        names += encode_utf8(decode_utf8(player.nickname).substr(0, longest_name)) + (player.is_local ? " (you)" : "");
    }
    return names;
}

/// A hidden card in the middle of the page.
Panel race_card(Panel page, std::string title, std::string words = {}) {
    // Starts hidden, as show_only is what brings a card up.
    Panel card = page.card(Anchor::centre, {card_width, 0}, std::move(title)).gap(12).hidden();
    if (!words.empty()) card.paragraph(std::move(words)).fit();
    return card;
}

void build_choices(Panel page, menu_multiplayer& menu, RacePanels& panels, race_network& network) {
    // Takes a pointer to the member, not the card, and reads it on the click: the first button
    // leads to `multiplayer_modes`, which is only assigned further down.
    const auto go_to = [&panels](Ref<Object> menu_multiplayer::*panel) {
        return [&panels, panel] { panels.show_only(*panels.menu.*panel); };
    };
    const auto add_back = [&](Panel row, Ref<Object> menu_multiplayer::*panel) {
        row.button(icon::chevron_left, "Back", go_to(panel), Tone::quiet).named("race_back").width(130);
    };

    Panel main = race_card(
        page, "Race rooms",
        "Meet another skipper online. The rooms pair you up, and that is as far as it goes: there is no race to run.");
    menu.multiplayer_main = main;
    main.primary_button(icon::flag_checkered, "Find a rival", BIND(menu, toggle_mode_multiplayer))
        .then(go_to(&menu_multiplayer::multiplayer_modes));

    Panel modes = race_card(page, "Who with?");
    menu.multiplayer_modes = modes;
    modes.primary_button(icon::earth, "Anyone", go_to(&menu_multiplayer::multiplayer_public)).named("race_public");
    modes.button(icon::lock, "A friend, by passcode", go_to(&menu_multiplayer::multiplayer_private))
        .named("race_private");
    add_back(modes.row(), &menu_multiplayer::multiplayer_main);

    Panel open = race_card(page, "Open match");
    menu.multiplayer_public = open;
    menu.ui_toggle_unranked = open.toggle("Ranked (nobody holds a rank yet)", BIND(menu, toggle_ranked));
    // A match always falls back to any licence, so the player has nothing to choose.
    menu.ui_toggle_license_any = open.toggle("Any licence", BIND(menu, toggle_match_license)).hidden();
    Panel search = open.row();
    add_back(search, &menu_multiplayer::multiplayer_modes);
    // The connecting card and `is_private` come before the call to the network, so that an answer
    // finds both in place.
    search.primary_button(icon::magnify, "Find a match", BIND(panels, connect, false))
        .then(BIND(network, MASTER_connect))
        .then(BIND(menu, toggle_matchmake))
        .grow();

    Panel friends =
        race_card(page, "Private room", "Host a room and pass on its code, or enter the code that you were given.");
    menu.multiplayer_private = friends;
    Panel joining = friends.row();
    menu.passcode_input = joining.text_input("Passcode", BIND(menu, update_pin));
    menu.passcode_input->max_characters = menu_multiplayer::passcode_length;
    // Hosting in between puts a code of its own in place of the typed one.
    joining.button(icon::login, "Join", [&menu] { menu.update_pin(menu.passcode_input->text()); })
        .then(BIND(panels, connect, true))
        .then(BIND(network, MASTER_connect))
        .then(BIND(menu, toggle_private_join));
    Panel hosting = friends.row();
    add_back(hosting, &menu_multiplayer::multiplayer_modes);
    hosting.primary_button(icon::plus, "Host a room", BIND(panels, connect, true))
        .then(BIND(network, MASTER_connect))
        .then(BIND(menu, toggle_private_host))
        .grow();
}

void build_progress(Panel page, menu_multiplayer& menu, RacePanels& panels, race_network& network) {
    const auto add_leave = [&](Panel card, std::string words) {
        // Showing the modes card first ends what on_update counts as engaged, so the player's own
        // leaving is not reported as the server's doing. That card is made by build_choices, which
        // therefore runs first.
        card.button(icon::close, std::move(words), BIND(panels, show_only, menu.multiplayer_modes))
            .then(BIND(network, MASTER_disconnect));
        return card;
    };
    menu.multiplayer_connecting = add_leave(race_card(page, "Connecting", "Calling the race server."), "Cancel");

    Panel hosting =
        race_card(page, "Your passcode",
                  fmt::format("Give this code to your friend. The room stays open for {} minutes while you wait here.",
                              rooms::RoomServer::most_waiting.count()));
    // Empty until wait fills in this text and the spelled one below.
    menu.passcode_display = hosting.hero().color(theme::brass).centred();
    menu.passcode_display->letter_spacing = 0.3f;
    panels.passcode_spelled = hosting.caption().centred();
    menu.multiplayer_private_waiting = add_leave(hosting, "Close the room");

    Panel waiting = race_card(page, "Open match");
    menu.public_multiplayer_wait_text = waiting.heading("WAITING for other racer");
    waiting
        .paragraph(fmt::format("The room stays open for {} minutes while you wait here.",
                               rooms::RoomServer::most_waiting.count()))
        .fit();
    menu.multiplayer_public_waiting = add_leave(waiting, "Cancel");

    Panel matched = race_card(page, "Match made");
    // Asked for through a function, since there is no room yet when the page is built; name_racers
    // gives an empty string then.
    live(matched.heading().color(theme::kelp),
         [&client = menu.scene().system<rooms::RoomClient>()] { return name_racers(client.current_room()); });
    matched.paragraph("You are both in the room. There is no race to run: the game goes no further than this.").fit();
    panels.matched = add_leave(matched, "Leave the room");

    Panel notice = race_card(page, "");
    panels.notice = notice;
    // Added here, on a card made with an empty title, to keep hold of the text that tell_titled
    // changes.
    panels.notice_title = notice.title("No match");
    panels.notice_title->object().name = "its text";
    panels.notice_text = notice.paragraph().fit();
    notice.primary_button(icon::check, "OK", BIND(panels, show_only, menu.multiplayer_modes)).named("race_ok");
}

void bind_network_events(race_network& network, menu_multiplayer& menu, RacePanels& panels) {
    network.EVENT_wait.add(BIND(menu, EVENT_wait));
    network.EVENT_wait.add(BIND(panels, wait));
    network.EVENT_generate_room_network_settings.add(BIND(menu, EVENT_generate_room_network_settings));
    network.EVENT_OnRoomPropertiesUpdate.add(BIND(menu, EVENT_OnRoomPropertiesUpdate));
    network.EVENT_OnLeftRoom.add(BIND(menu, EVENT_OnLeftRoom));

    network.EVENT_OnPlayerLeftRoom.add(BIND(menu, EVENT_OnPlayerLeftRoom));
    // A room holds two racers, so when one leaves the other is disconnected too and gets the
    // notice.
    network.EVENT_OnPlayerLeftRoom.add(BIND(network, MASTER_disconnect));
    network.EVENT_OnPlayerLeftRoom.add(BIND(panels, tell_titled, "Match over", "The other racer has left."));
    network.EVENT_join_failed.add(BIND(menu, EVENT_join_room_failed));
    network.EVENT_join_failed.add(BIND(panels, tell_refusal, "No open room has that passcode."));
    network.EVENT_private_room_creation_failed.add(BIND(menu, EVENT_master_connect_failed));
    network.EVENT_private_room_creation_failed.add(
        BIND(panels, tell_refusal, "The room could not be opened. Please try again."));
    network.EVENT_unexpected_disconnected.add(BIND(menu, EVENT_unexpected_disconnected));
    network.EVENT_unexpected_disconnected.add(BIND(panels, tell_unreachable));
}

}  // namespace

std::string spelled_out(std::string_view passcode) {
    std::string spelled;
    for (const char character : passcode) {
        if (!spelled.empty()) spelled += ", ";
        // Goes byte by byte, which suits a passcode of plain ASCII. Only 0 and 1 are put into
        // words: "a1b7" becomes "A, one, B, 7".
        spelled += character == '0' ? "zero" : character == '1' ? "one" : to_upper(std::string_view(&character, 1));
    }
    return spelled;
}

void provide_race_messenger(race_network& network) {
    const rooms::NetworkedTemplate build = [&network](Object& object) {
        auto& messenger = object.add<race_messenger>();
        messenger.network = network;
        messenger.VIEW_transform = object;
    };
    // `build` is copied because the provider may run after this function has returned. The copy
    // still refers to `network`, which has to outlive it.
    network.scene().resources().provide<rooms::NetworkedTemplate>(rooms::networked_folder, [build] {
        return std::vector<Asset<rooms::NetworkedTemplate>>{
            {"race_messenger", std::make_shared<rooms::NetworkedTemplate>(build)}};
    });
}

void build_race_page(Stage& stage, race_network& network) {
    Object& root = *stage.single<main_menu>().multiplayer;
    Panel page = menu_page(stage, root).box();
    // Both sit on the page's root, so they are enabled and disabled along with it.
    auto& menu = root.add<menu_multiplayer>();
    auto& panels = root.add<RacePanels>();
    panels.menu = menu;
    panels.network = network;
    build_choices(page, menu, panels, network);
    build_progress(page, menu, panels, network);
    // Adds handlers without removing earlier ones, so a second call for the same network would
    // handle every event twice.
    bind_network_events(network, menu, panels);
}

}  // namespace brinehold
