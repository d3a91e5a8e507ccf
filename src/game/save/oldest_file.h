#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/storage/typed_stream.h"

namespace brinehold {

namespace oldest {
inline const std::string user_file = "usr.txt", unlocks_file = "core.txt", metrics_file = "metrics.txt",
                         logs_file = "logs.txt";
inline constexpr std::string_view boat_prefix = "boat_", pins_prefix = "dat_";

inline std::string numbered_file(std::string_view prefix, int sale_index) {
    return std::string(prefix) + std::to_string(sale_index) + ".txt";
}

/// Contracts, waypoints and loadouts are tagged A, B, C and so on.
inline std::string letter(size_t index) { return std::string(1, char('A' + index)); }

/// An id that the catalogue lacks fails like a missing tag.
inline void require(bool known, const std::string& id) {
    if (!known) throw StorageError("The game has no " + id);
}
}  // namespace oldest

using Tag = const std::string&;

/// A tagged file of the oldest generation, open either for reading or for writing. Each operation exchanges values
/// with it in that direction, so one function lays out a file for both.
class OldestFile {
public:
    /// An empty file, for writing.
    OldestFile() = default;
    /// For reading. Throws StorageError if the bytes are not a tagged file.
    explicit OldestFile(Bytes bytes) : tags_(std::move(bytes)), reading_(true) {}

    bool reading() const { return reading_; }
    Bytes bytes() const { return tags_.bytes(); }
    /// False once a failure has been passed over, after which the file may hold more than was read from it.
    bool read_whole() const { return failures_ == 0; }

    /// False, with the value left alone, if the file lacks it.
    template <class T>
    bool optional(const std::string& tag, T& value) {
        if (!reading_) tags_.write(tag, value);
        const T* stored = tags_.find<T>(tag);
        if (stored) value = *stored;
        return stored;
    }

    /// Throws StorageError if the file lacks it.
    template <class T>
    void operator()(const std::string& tag, T& value) {
        if (!optional(tag, value)) throw StorageError("It has no value under the tag " + tag);
    }
    void operator()(const std::string& tag, DateTime& value) {
        std::string text = value.text();
        (*this)(tag, text);
        const auto time = DateTime::parse(text);
        if (!time) throw StorageError("It has no date under the tag " + tag);
        value = *time;
    }

    /// A number that the file holds as another type.
    template <class Stored>
    void as(const std::string& tag, float& value) {
        auto stored = Stored(value);
        (*this)(tag, stored);
        value = float(stored);
    }

    /// Runs `step` as far as it gets. False if it failed, in which case any `complaint` is logged.
    bool attempt(auto step, const std::string& complaint = {}) {
        try {
            step();
            return true;
        } catch (const StorageError&) {
            ++failures_;
            if (!complaint.empty()) log_warning(complaint);
            return false;
        }
    }

    /// A count and then `layout(item, number)` for each item. A failure is passed on; the items before it stay.
    template <class T>
    void list(const std::string& count_tag, std::vector<T>& items, auto layout) {
        const int count = begin_list(count_tag, items);
        for (int i = 0; i < count; ++i) exchange_item(items, i, layout);
    }

    /// The same, but an item that fails is left out.
    template <class T>
    void lenient_list(const std::string& count_tag, std::vector<T>& items, auto layout) {
        const int count = begin_list(count_tag, items);
        for (int i = 0, failed = 0; i < count && failed < most_failing_items; ++i)
            failed += !attempt([&] { exchange_item(items, i, layout); });
    }

private:
    /// By then it is the count that is wrong, and it may run to billions.
    static constexpr int most_failing_items = 20;

    template <class T>
    int begin_list(const std::string& count_tag, std::vector<T>& items) {
        int count = int(items.size());
        (*this)(count_tag, count);
        if (reading_) items.clear();
        return count;
    }

    template <class T>
    void exchange_item(std::vector<T>& items, int index, auto& layout) {
        T item = reading_ ? T() : items[size_t(index)];
        layout(item, std::to_string(index));
        if (reading_) items.push_back(std::move(item));
    }

    TaggedFile tags_;
    bool reading_ = false;
    int failures_ = 0;
};

}  // namespace brinehold
