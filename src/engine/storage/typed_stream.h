#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/maths.h"
#include "engine/storage/file_system.h"

// Two file formats of typed values. A value is one byte for its kind and then its numbers as little-endian 32-bit
// words; a text is its length and its UTF-8 bytes. A tagged file is a stream of texts, each followed by its value.

namespace brinehold {

using TypedValue = std::variant<std::string, int, float, bool, Color, Vec2, Vec3>;

/// Collects values to be read back in the same order.
class StreamWriter {
public:
    void write(const TypedValue& value);
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

/// Reads values in the order written. Throws StorageError at the end of the stream and at a value of another kind.
class StreamReader {
public:
    explicit StreamReader(Bytes bytes) : bytes_(std::move(bytes)) {}

    bool at_end() const { return position_ == bytes_.size(); }
    TypedValue read_value();

    template <class T>
    T read() {
        TypedValue value = read_value();
        if (T* typed = std::get_if<T>(&value)) return std::move(*typed);
        throw StorageError("The stream holds a value of another kind");
    }

private:
    std::string_view take(size_t count);
    uint32_t take_word();
    float take_float();

    Bytes bytes_;
    size_t position_ = 0;
};

/// Values under text tags, read in any order.
class TaggedFile {
public:
    TaggedFile() = default;
    /// Throws StorageError when the bytes are not a whole tagged file.
    explicit TaggedFile(Bytes bytes);

    bool has(const std::string& tag) const { return values_.contains(tag); }
    void write(const std::string& tag, TypedValue value) { values_[tag] = std::move(value); }
    Bytes bytes() const;

    /// None when the tag is missing or holds another kind of value.
    template <class T>
    const T* find(const std::string& tag) const {
        const auto entry = values_.find(tag);
        return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    }

    /// Throws StorageError where `find` gives none.
    template <class T>
    const T& read(const std::string& tag) const {
        if (const T* value = find<T>(tag)) return *value;
        throw StorageError("No value of the expected kind under the tag " + tag);
    }

private:
    std::map<std::string, TypedValue> values_;
};

/// A short text that changes with any change to the bytes, such as a flipped bit or a lost tail.
std::string checksum_of(std::string_view bytes);
/// The bytes after a checksum of them, which by themselves would not show a flipped bit or a lost tail.
Bytes with_checksum(std::string_view body);
/// What `with_checksum` was given. Throws StorageError if the checksum does not match.
Bytes without_checksum(std::string_view file);

}  // namespace brinehold
