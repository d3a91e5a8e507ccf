#pragma once

#include <filesystem>
#include <unordered_map>

#include "engine/storage/file_system.h"

namespace brinehold {

/// The files of one folder on disk. Writing a file again with what it was last given here, while it still holds that,
/// touches nothing, because each write waits for the disk.
class DiskFileSystem final : public FileSystem {
public:
    /// Makes the folder if need be. Throws FileError when it cannot be made or written to.
    explicit DiskFileSystem(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    std::string location() const override { return folder_.string(); }
    bool exists(const std::string& name) const override;
    std::vector<std::string> list() const override;
    Bytes read(const std::string& name) override;
    void write(const std::string& name, std::string_view contents) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;
    /// Waits for the folder once, after all of the files.
    void change(const FileChanges& changes) override;
    /// Writes and waits for every new file first, then waits for the folder after `first` and at the end.
    void land(const Landing& landing) override;
    /// Does not wait for the folder.
    void remove_all(const std::vector<std::string>& names) override;

private:
    /// Whether the file holds what it was last given here, so that writing it again can be skipped.
    bool still_holds(const std::string& name, std::string_view contents);

    std::filesystem::path folder_;
    /// What was last written to each file here, until it is renamed or deleted here.
    std::unordered_map<std::string, Bytes> written_;
};

/// The whole of any file on disk. Throws FileError.
Bytes read_file(const std::filesystem::path& path);

}  // namespace brinehold
