#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace brinehold {

/// A table by text key that iterates in insertion order. Adding leaves references valid; erasing does not.
/// Tables hold at most a few hundred entries, so a look-up is a plain scan.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    /// Throws if the key is already there.
    Value& add(std::string key, Value value) {
        if (contains(key)) throw std::invalid_argument("duplicate key '" + key + "'");
        return entries_.emplace_back(std::move(key), std::move(value)).second;
    }
    /// Makes the entry if it is missing.
    Value& operator[](std::string_view key) {
        Value* value = find(key);
        return value ? *value : entries_.emplace_back(std::string(key), Value{}).second;
    }

    const Value* find(std::string_view key) const {
        for (const Entry& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    Value* find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    /// Throws if the key is missing.
    const Value& at(std::string_view key) const {
        if (const Value* value = find(key)) return *value;
        throw std::out_of_range("no entry '" + std::string(key) + "'");
    }
    Value& at(std::string_view key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    /// A copy of the value, or `fallback` (none, for a pointer or a Ref) if the key is missing.
    Value get(std::string_view key, Value fallback = {}) const {
        const Value* value = find(key);
        return value ? *value : fallback;
    }
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    bool erase(std::string_view key) {
        const auto at = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        if (at == end()) return false;
        entries_.erase(at);
        return true;
    }
    void clear() { entries_.clear(); }

    /// The entry at a position in insertion order.
    Entry& entry(std::size_t position) { return entries_.at(position); }
    const Entry& entry(std::size_t position) const { return entries_.at(position); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::deque<Entry> entries_;
};

}  // namespace brinehold
