#pragma once

#include <filesystem>

namespace nestvale::test {

/// A new, empty folder that is the device's data folder while this exists, and is then deleted.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& GetPath() const { return path; }

private:
    std::filesystem::path path;
    std::filesystem::path previous;
};

}  // namespace nestvale::test
