/*
 * Turns messages into bytes and back by walking their fields at compile time, so that no message
 * needs code of its own. `encode` writes the index of the alternative, and `put` recurses through
 * its fields; `decode_message` reads the index, and `take` mirrors `put` step by step, so the two
 * must change together. Limits are checked only in reading, where a breach throws and comes out as
 * none.
 */
#include "engine/net/rooms/protocol.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <fmt/format.h>

#include <charconv>

namespace brinehold::rooms {

// The order of the fields here is their order in the stream, and a field that is not listed is
// neither written nor read. Messages without fields need no entry.
BOOST_DESCRIBE_STRUCT(Lobby, (), (name, filtered))
BOOST_DESCRIBE_STRUCT(RoomOptions, (), (listed, max_players, properties, lobby_keys))
BOOST_DESCRIBE_STRUCT(PlayerInfo, (), (id, nickname, properties))
BOOST_DESCRIBE_STRUCT(Hello, (), (version))
BOOST_DESCRIBE_STRUCT(SetNickname, (), (nickname))
BOOST_DESCRIBE_STRUCT(JoinLobby, (), (lobby))
BOOST_DESCRIBE_STRUCT(CreateRoom, (), (name, options, lobby))
BOOST_DESCRIBE_STRUCT(JoinRoom, (), (name))
BOOST_DESCRIBE_STRUCT(JoinRandomRoom, (), (expected, max_players, lobby, filter))
BOOST_DESCRIBE_STRUCT(SetRoomProperties, (), (changes))
BOOST_DESCRIBE_STRUCT(SetPlayerProperties, (), (changes))
BOOST_DESCRIBE_STRUCT(Instantiate, (), (resource, position, euler))
BOOST_DESCRIBE_STRUCT(Welcome, (), (server_milliseconds))
BOOST_DESCRIBE_STRUCT(CreateFailed, (), (reason))
BOOST_DESCRIBE_STRUCT(JoinFailed, (), (reason))
BOOST_DESCRIBE_STRUCT(JoinRandomFailed, (), (reason))
BOOST_DESCRIBE_STRUCT(RoomJoined, (), (name, own_id, properties, players))
BOOST_DESCRIBE_STRUCT(PlayerEntered, (), (player))
BOOST_DESCRIBE_STRUCT(PlayerLeft, (), (id))
BOOST_DESCRIBE_STRUCT(RoomChanged, (), (changes))
BOOST_DESCRIBE_STRUCT(PlayerChanged, (), (id, changes))
BOOST_DESCRIBE_STRUCT(ObjectCreated, (), (owner, object))

namespace {
// What the stream handles in one call: a `TypedValue` or one of its alternatives.
template <class T>
concept Scalar = std::same_as<T, TypedValue> || boost::mp11::mp_contains<TypedValue, T>::value;

template <class Record>
void for_each_field(Record& record, auto visit) {
    // Empty messages have no description to ask for, and add nothing after their index.
    if constexpr (!std::is_empty_v<Record>) {
        using Fields = boost::describe::describe_members<std::remove_const_t<Record>, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Fields>([&](auto field) { visit(record.*field.pointer); });
    }
}

template <class T>
void put(StreamWriter& out, const T& value) {
    // Tested first, because a string has a `size()` too and would otherwise be written character
    // by character.
    if constexpr (Scalar<T>) {
        out.write(value);
    } else if constexpr (requires { value.size(); }) {
        out.write(int(value.size()));
        for (const auto& entry : value) put(out, entry);
    } else if constexpr (requires { value.second; }) {
        put(out, value.first);
        put(out, value.second);
    } else {
        for_each_field(value, [&](const auto& field) { put(out, field); });
    }
}

void require(bool within_limits) {
    if (!within_limits) throw StorageError("The message is beyond the limits");
}

std::size_t take_count(StreamReader& in) {
    // A negative count wraps to a huge one and fails the limit: -1 becomes the largest `size_t`.
    const auto count = std::size_t(in.read<int>());
    require(count <= most_entries);
    return count;
}

template <class T>
T take(StreamReader& in) {
    T value{};
    if constexpr (std::same_as<T, TypedValue>) {
        value = in.read_value();
        if (const auto* text = std::get_if<std::string>(&value)) require(text->size() <= longest_text);
    } else if constexpr (Scalar<T>) {
        value = in.read<T>();
        if constexpr (std::same_as<T, std::string>) require(value.size() <= longest_text);
    } else if constexpr (std::same_as<T, Properties>) {
        for (std::size_t left = take_count(in); left > 0; --left) {
            // The key is read in a statement of its own. In a single assignment the right side
            // would run first and take the value before the key.
            const auto key = take<std::string>(in);
            // A key that comes twice keeps its last value.
            value[key] = take<TypedValue>(in);
        }
    } else if constexpr (requires { value.size(); }) {
        for (std::size_t left = take_count(in); left > 0; --left) value.push_back(take<typename T::value_type>(in));
    } else {
        for_each_field(value, [&]<class Field>(Field& field) { field = take<Field>(in); });
    }
    return value;
}

Bytes encode_message(const auto& message) {
    StreamWriter out;
    out.write(int(message.index()));
    std::visit([&](const auto& fields) { put(out, fields); }, message);
    return out.bytes();
}

template <class Message>
std::optional<Message> decode_message(Bytes bytes) try {
    StreamReader in(std::move(bytes));
    const auto kind = std::size_t(in.read<int>());
    // `mp_with_index` needs a number below the count of alternatives, and this one comes straight
    // from the bytes.
    require(kind < std::variant_size_v<Message>);
    Message message = boost::mp11::mp_with_index<std::variant_size_v<Message>>(
        kind, [&](auto index) { return Message(take<std::variant_alternative_t<index, Message>>(in)); });
    require(in.at_end());
    return message;
} catch (const StorageError&) {
    return std::nullopt;
}
}  // namespace

namespace {
constexpr std::string_view tries_prefix = "too many tries, wait ";
}

std::string too_many_tries(std::chrono::seconds wait) { return fmt::format("{}{} s", tries_prefix, wait.count()); }

std::optional<std::chrono::seconds> wait_after_tries(std::string_view reason) {
    // It comes from the server: a count that does not fit, or one with a sign, is no wait.
    std::uint32_t seconds = 0;
    if (!reason.starts_with(tries_prefix)) return std::nullopt;
    reason.remove_prefix(tries_prefix.size());
    // In "30 s" the number ends at the space, and what is left must be exactly " s", so "30 sec"
    // is none.
    const auto [end, failure] = std::from_chars(reason.data(), reason.data() + reason.size(), seconds);
    if (failure != std::errc() || std::string_view(end, reason.data() + reason.size()) != " s") return std::nullopt;
    return std::chrono::seconds(seconds);
}

void merge(const Properties& changes, Properties& into) {
    // Keys in both take the new value and new keys are added, but no key is ever removed.
    for (const auto& [key, value] : changes) into[key] = value;
}

Bytes encode(const Request& request) { return encode_message(request); }
Bytes encode(const Reply& reply) { return encode_message(reply); }

std::optional<Request> decode_request(Bytes bytes) {
    // The size is checked before a byte is parsed. Replies have no cap on the whole, only those on
    // each text and count.
    return bytes.size() <= longest_request ? decode_message<Request>(std::move(bytes)) : std::nullopt;
}

std::optional<Reply> decode_reply(Bytes bytes) { return decode_message<Reply>(std::move(bytes)); }

}  // namespace brinehold::rooms
