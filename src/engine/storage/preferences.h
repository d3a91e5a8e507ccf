#pragma once

#include <string>

#include "engine/storage/typed_stream.h"

namespace brinehold {

/// Whole numbers, floats and texts by key, kept in one file and in a copy of it, which stands in for the file if that
/// is lost or damaged. A key that is missing or of another kind reads as zero or the empty text. Changes reach both
/// files at `flush`.
class Preferences {
public:
    static constexpr const char* file_name = "preferences.dat";
    static constexpr const char* copy_name = "preferences.dat.copy";

    enum class Condition {
        sound,       ///< Read, or not there yet.
        restored,    ///< Damaged or missing, and read from the copy. The first flush sets a damaged file aside.
        damaged,     ///< Not a whole store, nor is its copy. The first flush sets the file aside.
        unreadable,  ///< The disk would not give it up. It may be good, so it is never flushed over.
    };

    /// Reads the store. If that fails, it is logged and the store starts empty.
    explicit Preferences(FileSystem& files);

    /// How the file was found.
    Condition condition() const { return condition_; }

    bool has(const std::string& key) const { return values_.has(key); }
    int get_int(const std::string& key) const { return get<int>(key); }
    float get_float(const std::string& key) const { return get<float>(key); }
    std::string get_string(const std::string& key) const { return get<std::string>(key); }

    void set_int(const std::string& key, int value) { values_.write(key, value); }
    void set_float(const std::string& key, float value) { values_.write(key, value); }
    void set_string(const std::string& key, std::string value) { values_.write(key, std::move(value)); }

    /// Throws StorageError, which leaves the file as it was.
    void flush();

private:
    /// Reads one of the two files. False if it is not a whole store.
    bool read(const char* name);

    template <class T>
    T get(const std::string& key) const {
        const T* value = values_.find<T>(key);
        return value ? *value : T{};
    }

    FileSystem& files_;
    TaggedFile values_;
    Condition condition_ = Condition::sound;
    bool damaged_file_in_place_ = false;
};

/// The current scene's store.
Preferences& preferences();

}  // namespace brinehold
