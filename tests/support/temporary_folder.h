/*
 * Creates a uniquely named folder under the system's temporary directory for a test to fill, and
 * removes it on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace brinehold {

/// A fresh folder that is deleted with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "brinehold-XXXXXX";
        // mkdtemp writes the unique name over the X's in place, so path_ is set only afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");
        path_ = name;
    }
    // A copy would delete the folder while the other still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

    void put(const std::string& file, const std::string& contents) const {
        // Opening a stream creates no folders, so "a/b.txt" needs "a" made first.
        std::filesystem::create_directories((path_ / file).parent_path());
        std::ofstream(path_ / file, std::ios::binary) << contents;
    }

private:
    std::filesystem::path path_;
};

}  // namespace brinehold
