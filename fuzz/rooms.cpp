// The room server's messages and filters, and the client's reading of replies.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "engine/net/rooms/filter.h"
#include "engine/net/rooms/room_server.h"

using namespace brinehold;
using namespace brinehold::rooms;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int clients = 4;
    Ration::Clock::time_point now;
    // Whatever goes in, every client must be able to read what comes out.
    RoomServer server([](int, const Reply& reply) { decode_reply(encode(reply)).value(); }, 1, [&] { return now; });
    const Lobby lobby{"lobby", true};
    // Two clients share an address, so that they share its ration of guesses.
    for (int client = 0; client < clients; ++client) server.receive(client, encode(Hello{"1"}), client / 2);
    server.receive(0, encode(CreateRoom{"a", {true, 3, {{"C0", 0}, {"C1", std::string("x")}}, {"C0", "C1"}}, lobby}));
    server.receive(1, encode(JoinRoom{"a"}));

    for (FuzzedDataProvider input(data, size); input.remaining_bytes() > 0;) {
        now += std::chrono::seconds(input.ConsumeIntegral<std::uint8_t>());
        const int client = input.ConsumeIntegralInRange(0, clients - 1);
        // The clients that the server lets go come back as new ones.
        if (input.ConsumeBool())
            for (const RoomServer::Parting& parting : server.sweep())
                server.receive(parting.client, encode(Hello{"1"}), parting.client / 2);
        const bool as_filter = input.ConsumeBool();
        const Bytes bytes = input.ConsumeRandomLengthString();
        decode_reply(bytes);
        server.receive(client, as_filter ? encode(JoinRandomRoom{{}, 0, lobby, bytes}) : bytes, client / 2);
    }
    for (int client = 0; client < clients; ++client) server.forget(client);
    if (server.room_count() != 0) std::abort();
    return 0;
}
