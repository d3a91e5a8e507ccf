#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/maths.h"
#include "engine/base/ordered_map.h"
#include "engine/storage/file_system.h"

// JSON for records whose fields are named with BOOST_DESCRIBE_STRUCT. The templates only walk the fields; the parsing
// and the error texts are in json.cpp. Give any other type a `read_json(const JsonValue&, T&)` of its own.

namespace brinehold {

enum class JsonDialect {
    /// Written by the game. Unknown keys are ignored and a missing key keeps the field's initial value.
    /// Vectors are {x, y, z} and colours {r, g, b, a}.
    save,
    /// Written by hand. Every key must be known and present, `std::optional` fields aside.
    /// Vectors are [x, y, z], colours "#rrggbb" or "#rrggbbaa", and comments are allowed.
    content,
};

/// A value within a document. It knows where it stands, so that an error can say so. Errors are StorageError.
class JsonValue {
public:
    static JsonValue parse(std::string_view text, std::string source, JsonDialect dialect);

    JsonDialect dialect() const;
    bool is_null() const;
    bool is_object() const;

    bool as_bool() const;
    int as_int() const;
    float as_float() const;
    std::string as_text() const;
    /// The place of this text among `names`.
    size_t as_choice(std::span<const char* const> names) const;

    /// The items of a list. Content may write one as {"defaults": {...}, "items": [{...}, ...]}.
    std::vector<JsonValue> items() const;
    std::vector<JsonValue> items(size_t exact_count) const;
    std::vector<std::string> keys() const;
    std::optional<JsonValue> find(const std::string& key) const;
    /// The value for a record's field, or none where the field is to be left alone.
    std::optional<JsonValue> field(const char* key, bool optional) const;
    /// Checks that this is an object and, in content, that it has no key but these.
    void expect_record(std::span<const char* const> known_keys) const;

    /// `base` with this object's keys laid over it. Objects merge key by key; anything else is replaced.
    JsonValue over(const JsonValue& base) const;
    JsonValue without(const std::string& key) const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Document;

    JsonValue(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string path);
    JsonValue replaced_by(nlohmann::ordered_json value) const;
    const nlohmann::ordered_json& object() const;

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* value_;
    std::string path_;
};

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
using RecordFields = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;

inline void read_json(const JsonValue& json, bool& out) { out = json.as_bool(); }
inline void read_json(const JsonValue& json, int& out) { out = json.as_int(); }
inline void read_json(const JsonValue& json, float& out) { out = json.as_float(); }
inline void read_json(const JsonValue& json, std::string& out) { out = json.as_text(); }
void read_json(const JsonValue& json, Vec2& out);
void read_json(const JsonValue& json, Vec3& out);
void read_json(const JsonValue& json, Color& out);
void read_json(const JsonValue& json, DateTime& out);

template <class T>
T read_as(const JsonValue& json) {
    T value{};
    read_json(json, value);
    return value;
}

template <class Enum>
    requires boost::describe::has_describe_enumerators<Enum>::value
void read_json(const JsonValue& json, Enum& out) {
    [&]<template <class...> class List, class... Choice>(List<Choice...>) {
        out = std::array{Choice::value...}[json.as_choice(std::array{Choice::name...})];
    }(boost::describe::describe_enumerators<Enum>{});
}

template <class T>
void read_json(const JsonValue& json, std::optional<T>& out) {
    out = json.is_null() ? std::optional<T>() : read_as<T>(json);
}

template <class T>
void read_json(const JsonValue& json, std::vector<T>& out) {
    out.clear();
    for (const JsonValue& item : json.items()) out.push_back(read_as<T>(item));
}

template <class T, size_t N>
void read_json(const JsonValue& json, std::array<T, N>& out) {
    const std::vector<JsonValue> items = json.items(N);
    for (size_t i = 0; i < N; ++i) read_json(items[i], out[i]);
}

template <class T>
void read_json(const JsonValue& json, OrderedMap<T>& out) {
    out.clear();
    for (const std::string& key : json.keys()) out[key] = read_as<T>(*json.find(key));
}

template <class T>
void read_json_field(const JsonValue& record, const char* key, T& out) {
    if (const auto value = record.field(key, is_optional<T>)) read_json(*value, out);
}

template <Record T>
void read_json(const JsonValue& json, T& out) {
    [&]<template <class...> class List, class... Field>(List<Field...>) {
        json.expect_record(std::array<const char*, sizeof...(Field)>{Field::name...});
        (read_json_field(json, Field::name, out.*Field::pointer), ...);
    }(RecordFields<T>{});
}

// Writing, which only saves need: compact, with the keys in declaration order.

void write_json(std::string& out, bool value);
void write_json(std::string& out, int value);
void write_json(std::string& out, float value);
void write_json(std::string& out, const std::string& value);
void write_json(std::string& out, Vec2 value);
void write_json(std::string& out, Vec3 value);
void write_json(std::string& out, Color value);
void write_json(std::string& out, DateTime value);
/// Starts the next field of an object or, without a key, the next item of a list.
void begin_json_entry(std::string& out, const char* key = nullptr);

template <Record T>
void write_json(std::string& out, const T& record);

template <class T>
void write_json(std::string& out, const std::vector<T>& items) {
    out += '[';
    for (const T& item : items) {
        begin_json_entry(out);
        write_json(out, item);
    }
    out += ']';
}

template <Record T>
void write_json(std::string& out, const T& record) {
    out += '{';
    [&]<template <class...> class List, class... Field>(List<Field...>) {
        ((begin_json_entry(out, Field::name), write_json(out, record.*Field::pointer)), ...);
    }(RecordFields<T>{});
    out += '}';
}

template <class T>
std::string to_save_json(const T& record) {
    std::string text;
    write_json(text, record);
    return text;
}

template <class T>
T from_save_json(std::string_view text) {
    return read_as<T>(JsonValue::parse(text, "saved record", JsonDialect::save));
}

}  // namespace brinehold
