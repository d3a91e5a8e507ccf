#include "engine/storage/preferences.h"

#include <fmt/format.h>
#include <zlib.h>

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace brinehold {
namespace {

// The file is a checksum and then a tagged file, which by itself would not notice a flipped bit or a lost tail.
constexpr size_t checksum_length = 8;

std::string checksum(std::string_view bytes) {
    return fmt::format("{:08x}", crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

TaggedFile decode(const Bytes& file) {
    Bytes body = file.substr(std::min(file.size(), checksum_length));
    if (!file.starts_with(checksum(body))) throw StorageError("Its checksum does not match");
    return TaggedFile(std::move(body));
}

}  // namespace

Preferences& preferences() { return *current_platform().preferences; }

Preferences::Preferences(FileSystem& files) : files_(files) {
    if (!files.exists(file_name)) return;
    try {
        values_ = decode(files.read(file_name));
    } catch (const StorageError& error) {
        log_warning(fmt::format("{} cannot be read. {}", file_name, error.what()));
        condition_ = dynamic_cast<const FileError*>(&error) ? Condition::unreadable : Condition::damaged;
        damaged_file_in_place_ = condition_ == Condition::damaged;
    }
}

void Preferences::flush() {
    if (condition_ == Condition::unreadable) throw StorageError("The stored preferences could not be read");
    if (damaged_file_in_place_) {
        files_.set_aside(file_name);
        damaged_file_in_place_ = false;
    }
    const Bytes body = values_.bytes();
    files_.write(file_name, checksum(body) + body);
}

}  // namespace brinehold
