/*
 * Packs typed values into bytes and back, and guards whole files with a CRC-32 in front.
 * StreamWriter and StreamReader must agree on the kind byte and on the words after it, so the put
 * overloads and the cases of read_value have to change together. TaggedFile builds on both: it
 * writes tag and value pairs from its map and reads pairs until the stream ends.
 */
#include "engine/storage/typed_stream.h"

#include <fmt/format.h>
#include <zlib.h>

#include <bit>
#include <cmath>

namespace brinehold {
namespace {

/// In the order of TypedValue's alternatives.
enum class Kind : char { text, integer, real, boolean, color, vec2, vec3 };

void put_word(Bytes& out, uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(word >> shift);
}

void put_floats(Bytes& out, std::initializer_list<float> values) {
    // Infinity and NaN become 0, because take_float throws on them and one such value would make
    // the whole file unreadable.
    for (float value : values) put_word(out, std::bit_cast<uint32_t>(std::isfinite(value) ? value : 0.0f));
}

void put(Bytes& out, const std::string& text) {
    put_word(out, static_cast<uint32_t>(text.size()));
    out += text;
}
void put(Bytes& out, int value) { put_word(out, static_cast<uint32_t>(value)); }
void put(Bytes& out, float value) { put_floats(out, {value}); }
void put(Bytes& out, bool value) { put_word(out, value); }
void put(Bytes& out, Color value) { put_floats(out, {value.r, value.g, value.b, value.a}); }
void put(Bytes& out, Vec2 value) { put_floats(out, {value.x, value.y}); }
void put(Bytes& out, Vec3 value) { put_floats(out, {value.x, value.y, value.z}); }

constexpr size_t checksum_length = 8;

std::string checksum(std::string_view bytes) {
    return fmt::format("{:08x}", crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace

void StreamWriter::write(const TypedValue& value) {
    // The variant's index is the kind byte, so reordering the alternatives would misread stored
    // files. An int of 5 becomes 01 05 00 00 00.
    bytes_ += static_cast<char>(value.index());
    std::visit([this](const auto& typed) { put(bytes_, typed); }, value);
}

TypedValue StreamReader::read_value() {
    switch (static_cast<Kind>(take(1)[0])) {
        case Kind::text: return std::string(take(take_word()));
        case Kind::integer: return static_cast<int>(take_word());
        case Kind::real: return take_float();
        case Kind::boolean: return take_word() != 0;
        // Braces evaluate their elements from left to right, which the order of these reads
        // depends on.
        case Kind::color: return Color{take_float(), take_float(), take_float(), take_float()};
        case Kind::vec2: return Vec2{take_float(), take_float()};
        case Kind::vec3: return Vec3{take_float(), take_float(), take_float()};
    }
    throw StorageError("The stream holds a value of an unknown kind");
}

std::string_view StreamReader::take(size_t count) {
    // Compared by subtraction, since position_ + count could wrap where size_t has 32 bits.
    // position_ never passes the size, so the difference cannot.
    if (count > bytes_.size() - position_) throw StorageError("The stream ends early");
    position_ += count;
    return std::string_view(bytes_).substr(position_ - count, count);
}

uint32_t StreamReader::take_word() {
    const std::string_view bytes = take(4);
    uint32_t word = 0;
    for (size_t i = 0; i < 4; ++i) word |= uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return word;
}

float StreamReader::take_float() {
    const float value = std::bit_cast<float>(take_word());
    if (!std::isfinite(value)) throw StorageError("The stream holds a number that is not finite");
    return value;
}

TaggedFile::TaggedFile(Bytes bytes) {
    for (StreamReader stream(std::move(bytes)); !stream.at_end();) {
        const auto tag = stream.read<std::string>();
        // A repeated tag keeps its last value.
        write(tag, stream.read_value());
    }
}

Bytes TaggedFile::bytes() const {
    StreamWriter stream;
    for (const auto& [tag, value] : values_) {
        stream.write(tag);
        stream.write(value);
    }
    return stream.bytes();
}

std::string checksum_of(std::string_view bytes) { return checksum(bytes); }

Bytes with_checksum(std::string_view body) { return checksum(body) + std::string(body); }

Bytes without_checksum(std::string_view file) {
    // A file under eight bytes yields an empty body, whose checksum is 00000000. Too short to
    // begin with that, the file is rejected below.
    const std::string_view body = file.substr(std::min(file.size(), checksum_length));
    if (!file.starts_with(checksum(body))) throw StorageError("Its checksum does not match");
    return Bytes(body);
}

}  // namespace brinehold
