/*
 * Parses JSON text into a shared tree and hands out light views of it, each a pointer into the
 * tree and the path that led there. A reader walks down with `find`, `field` and `items` and takes
 * a value with an `as_` method; a mismatch ends in `fail`, which names the source and path. The
 * document's dialect decides how strict this is. Writing appends straight to one string.
 */
#include "engine/storage/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace brinehold {

using Json = nlohmann::ordered_json;

struct JsonValue::Document {
    std::string source;
    JsonDialect dialect;
    // Views hold bare pointers into this tree, so it must not change or move once the first view
    // exists. The shared pointer in each view keeps it alive.
    Json root;
};

JsonValue::JsonValue(std::shared_ptr<const Document> document, const Json& value, std::string path)
    : document_(std::move(document)), value_(&value), path_(std::move(path)) {}

JsonValue JsonValue::parse(std::string_view text, std::string source, JsonDialect dialect) {
    auto document = std::make_shared<Document>(Document{std::move(source), dialect, {}});
    try {
        const bool allow_comments = dialect == JsonDialect::content;
        document->root = Json::parse(text, nullptr, true, allow_comments);
    } catch (const Json::exception& error) {
        // Without the library's own tag, "[json.exception.parse_error.101]", which means nothing to a player.
        std::string_view said = error.what();
        if (const auto tag_end = said.find("] "); said.starts_with('[') && tag_end != said.npos)
            said.remove_prefix(tag_end + 2);
        throw StorageError(fmt::format("{}: {}", document->source, said));
    }
    return {document, document->root, ""};
}

JsonDialect JsonValue::dialect() const { return document_->dialect; }

bool JsonValue::is_null() const { return value_->is_null(); }

bool JsonValue::is_object() const { return value_->is_object(); }

bool JsonValue::as_bool() const {
    if (!value_->is_boolean()) fail("expected true or false");
    return value_->get<bool>();
}

int JsonValue::as_int() const {
    if (!value_->is_number_integer()) fail("expected a whole number");
    // A double holds each int exactly, so a larger number is caught before it can wrap: 2147483648
    // is refused. 3.0 has failed already, as it is stored as a float.
    const auto number = value_->get<double>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) fail("out of range");
    return static_cast<int>(number);
}

float JsonValue::as_float() const {
    if (!value_->is_number()) fail("expected a number");
    const auto number = static_cast<float>(value_->get<double>());
    if (!std::isfinite(number)) fail("out of range");
    return number;
}

std::string JsonValue::as_text() const {
    if (!value_->is_string()) fail("expected a text");
    return value_->get<std::string>();
}

size_t JsonValue::as_choice(std::span<const char* const> names) const {
    const std::string text = as_text();
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) fail(fmt::format("\"{}\" is not one of {}", text, fmt::join(names, ", ")));
    return static_cast<size_t>(found - names.begin());
}

std::vector<JsonValue> JsonValue::items() const {
    std::vector<JsonValue> items;
    // Both dereferences below rely on `field` throwing in content when a key that is not optional
    // is missing. With defaults {"hp": 10, "speed": 2}, the item {"hp": 5} becomes {"hp": 5,
    // "speed": 2}. An "items" that has this form itself is expanded by recursion.
    if (dialect() == JsonDialect::content && value_->is_object()) {
        expect_record(std::array{"defaults", "items"});
        const JsonValue defaults = *field("defaults", false);
        for (const JsonValue& item : field("items", false)->items()) items.push_back(item.over(defaults));
        return items;
    }
    if (!value_->is_array()) fail("expected a list");
    for (const Json& item : *value_) items.push_back({document_, item, fmt::format("{}[{}]", path_, items.size())});
    return items;
}

std::vector<JsonValue> JsonValue::items(size_t exact_count) const {
    // Asks for a real list first, so the form with defaults is refused here even in content.
    if (!value_->is_array() || value_->size() != exact_count) fail(fmt::format("expected a list of {}", exact_count));
    return items();
}

std::vector<std::string> JsonValue::keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : object().items()) keys.push_back(entry.key());
    return keys;
}

std::optional<JsonValue> JsonValue::find(const std::string& key) const {
    const auto found = object().find(key);
    if (found == object().end()) return std::nullopt;
    return JsonValue(document_, *found, path_.empty() ? key : path_ + "." + key);
}

std::optional<JsonValue> JsonValue::field(const char* key, bool optional) const {
    auto value = find(key);
    // In a save, null counts as missing and the field keeps its value. In content, null is passed
    // on, so a `std::optional` field is emptied and an int fails.
    if (dialect() == JsonDialect::save) return value && !value->is_null() ? value : std::nullopt;
    if (!value && !optional) fail(fmt::format("missing key \"{}\"", key));
    return value;
}

void JsonValue::expect_record(std::span<const char* const> known_keys) const {
    const Json& record = object();
    if (dialect() == JsonDialect::save) return;
    for (const auto& entry : record.items()) {
        if (std::find(known_keys.begin(), known_keys.end(), entry.key()) == known_keys.end()) {
            fail(fmt::format("unknown key \"{}\"", entry.key()));
        }
    }
}

namespace {

// The subscript creates a key that `base` lacks as null, which is no object, so the override
// replaces it. Laying {"a": {"y": 3}} over {"a": {"x": 1, "y": 2}} gives {"a": {"x": 1, "y": 3}}.
// Lists are replaced whole, and a null override is stored rather than removing the key.
void lay_over(Json& base, const Json& overrides) {
    if (!base.is_object() || !overrides.is_object()) {
        base = overrides;
        return;
    }
    for (const auto& entry : overrides.items()) lay_over(base[entry.key()], entry.value());
}

}  // namespace

JsonValue JsonValue::over(const JsonValue& base) const {
    Json merged = base.object();
    lay_over(merged, object());
    return replaced_by(std::move(merged));
}

JsonValue JsonValue::without(const std::string& key) const {
    Json rest = object();
    rest.erase(key);
    return replaced_by(std::move(rest));
}

void JsonValue::fail(std::string_view problem) const {
    throw StorageError(fmt::format("{}: {}{}{}", document_->source, path_, path_.empty() ? "" : ": ", problem));
}

// The new value needs a document of its own, since the old tree is shared and const. Source and
// path are carried over, so errors still name the place of this view.
JsonValue JsonValue::replaced_by(Json value) const {
    auto document = std::make_shared<Document>(Document{document_->source, dialect(), std::move(value)});
    return {document, document->root, path_};
}

const Json& JsonValue::object() const {
    if (!value_->is_object()) fail("expected an object");
    return *value_;
}

namespace {

/// Reads the components of a vector: from a list in content, from one-letter keys in a save.
void read_components(const JsonValue& json, std::string_view letters, std::initializer_list<float*> components) {
    const bool listed = json.dialect() == JsonDialect::content;
    const auto items = listed ? json.items(letters.size()) : std::vector<JsonValue>();
    size_t index = 0;
    for (float* component : components) {
        // In content the list has one item per letter, so each component is set. In a save, a
        // missing letter leaves its component as the caller had it.
        const auto value = listed ? items[index] : json.find(std::string(1, letters[index]));
        if (value) *component = value->as_float();
        ++index;
    }
}

Color read_hex_color(const JsonValue& json) {
    std::string text = json.as_text();
    // Without an alpha pair the colour is opaque: "#1e90ff" is read as 1e90ffff, and red is 0x1e /
    // 255, about 0.12. This must come before `end` is taken, as appending may move the text.
    if (text.size() == 7) text += "ff";
    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // `from_chars` stops at the first character that is no hex digit, which leaves its pointer
    // short of `end`.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        json.fail("expected a colour such as \"#1e90ff\"");
    }
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void write_components(std::string& out, std::string_view letters, std::initializer_list<float> components) {
    out += '{';
    size_t index = 0;
    for (float component : components) {
        begin_json_entry(out, std::string(1, letters[index++]).c_str());
        write_json(out, component);
    }
    out += '}';
}

}  // namespace

void read_json(const JsonValue& json, Vec2& out) { read_components(json, "xy", {&out.x, &out.y}); }

void read_json(const JsonValue& json, Vec3& out) { read_components(json, "xyz", {&out.x, &out.y, &out.z}); }

void read_json(const JsonValue& json, Color& out) {
    if (json.dialect() == JsonDialect::content) {
        out = read_hex_color(json);
    } else {
        read_components(json, "rgba", {&out.r, &out.g, &out.b, &out.a});
    }
}

void read_json(const JsonValue& json, DateTime& out) {
    const auto time = DateTime::parse(json.as_text());
    if (!time) json.fail("expected a date and time");
    out = *time;
}

void write_json(std::string& out, bool value) { out += value ? "true" : "false"; }

void write_json(std::string& out, int value) { out += std::to_string(value); }

// JSON cannot express infinity or NaN, so they are written as 0.
void write_json(std::string& out, float value) { out += fmt::to_string(std::isfinite(value) ? value : 0.0f); }

void write_json(std::string& out, const std::string& value) {
    // Bytes that are not valid UTF-8 become the replacement character; by default `dump` would
    // throw on them.
    out += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void write_json(std::string& out, Vec2 value) { write_components(out, "xy", {value.x, value.y}); }

void write_json(std::string& out, Vec3 value) { write_components(out, "xyz", {value.x, value.y, value.z}); }

void write_json(std::string& out, Color value) { write_components(out, "rgba", {value.r, value.g, value.b, value.a}); }

void write_json(std::string& out, DateTime value) { write_json(out, value.text()); }

// The last character tells whether a comma is due: after `{` the key x gives `{"x":`, and after
// `{"x":1` the key y adds `,"y":`. So the opening bracket must be written first, as `out` must not
// be empty. The key is not escaped.
void begin_json_entry(std::string& out, const char* key) {
    if (out.back() != '{' && out.back() != '[') out += ',';
    if (key) out += fmt::format("\"{}\":", key);
}

}  // namespace brinehold
