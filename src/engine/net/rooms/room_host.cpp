/*
 * Connects a `Transport` to a `RoomServer`: each `serve` first sweeps, then passes on at most one
 * event, and the server's replies go straight back out through the transport. A peer holds a seat
 * from `arrive` to `depart`, and those two keep `seated_`, `seated_count_` and the refusal of
 * newcomers in step.
 */
#include "engine/net/rooms/room_host.h"

#include <random>

namespace brinehold::rooms {

namespace {
/// Places, beyond the players', in which to tell newcomers that the server is full.
constexpr int turning_away = 64;
/// How often the room server looks for idle players and rooms that have waited too long.
constexpr auto sweep_every = std::chrono::seconds(1);
}  // namespace

// `server_` copies `now` before `now_` moves from it, so `server_` must stay declared ahead of
// `now_`.
RoomHost::RoomHost(const std::string& address, int port, const Limits& limits, RoomServer::Now now,
                   RoomServer::Now handshakes_now)
    : players_(limits.players),
      transport_({.listen_address = address,
                  .port = port,
                  .peers = limits.players + turning_away,
                  .longest_message = longest_request,
                  .most_waiting_bytes = limits.waiting_bytes,
                  .most_waiting_bytes_in_all = limits.waiting_bytes_in_all,
                  .peers_per_address = limits.players_per_address,
                  .handshakes = limits.handshakes,
                  .handshakes_per_address = limits.handshakes_per_address,
                  .now = std::move(handshakes_now)}),
      server_([this](RoomServer::ClientId client, const Reply& reply) { transport_.send(client, encode(reply)); },
              std::random_device{}(), now),
      seated_(std::size_t(limits.players + turning_away)),
      now_(std::move(now)) {
    // With no places at all, newcomers are refused from the start.
    transport_.refuse_newcomers(players_ == 0);
}

bool RoomHost::serve(int milliseconds) {
    sweep();
    std::optional<Transport::Event> event = transport_.poll(milliseconds);
    if (!event) return false;
    using enum Transport::Event::Kind;
    if (event->kind == connected) {
        arrive(event->peer);
    } else if (event->kind != message) {
        depart(event->peer);
    } else if (!seated_[std::size_t(event->peer)]) {
        // From one that is being turned away.
    } else if (!server_.receive(event->peer, std::move(event->message), transport_.address_of(event->peer))) {
        // The room server has already forgotten this client; `depart` is still needed to free its
        // seat.
        transport_.close(event->peer);
        depart(event->peer);
    }
    return true;
}

void RoomHost::sweep() {
    const auto now = now_();
    if (now - swept_ < sweep_every) return;
    swept_ = now;
    // The server has let go of these by now. What remains is to close each connection with its
    // reason, which the client turns into a `DisconnectCause`, and to free the seat.
    for (const RoomServer::Parting& parting : server_.sweep()) {
        const bool idle = parting.why == RoomServer::Parting::Why::idle;
        transport_.close(parting.client, idle ? closed_as_idle : closed_as_room_given_up);
        depart(parting.client);
    }
}

void RoomHost::arrive(Transport::PeerId peer) {
    // One that is turned away gets no seat, so `serve` ignores its messages; the room server would
    // otherwise take it in as a client.
    if (seated_count_ >= players_) return transport_.turn_away(peer);
    seated_[std::size_t(peer)] = true;
    server_.arrive(peer, transport_.address_of(peer));
    // Once full, newcomers are told so before they take a place.
    transport_.refuse_newcomers(++seated_count_ >= players_);
}

void RoomHost::depart(Transport::PeerId peer) {
    server_.forget(peer);
    // A peer that was turned away ends here as well, and counting it would lower `seated_count_`
    // below the seats really held.
    if (!seated_[std::size_t(peer)]) return;
    seated_[std::size_t(peer)] = false;
    // With 4000 places, going from 4000 to 3999 lets newcomers in again.
    transport_.refuse_newcomers(--seated_count_ >= players_);
}

}  // namespace brinehold::rooms
