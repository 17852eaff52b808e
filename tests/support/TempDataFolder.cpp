#include "support/TempDataFolder.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/Device.h"
#include "engine/SettingsStore.h"

namespace nestvale::test {

TempDataFolder::TempDataFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "nestvale-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    path = pattern;
    if (Device::HasDataFolder()) previous = Device::GetDataFolder();
    Device::SetDataFolder(path);
}

TempDataFolder::~TempDataFolder() {
    Device::SetDataFolder(previous);
    SettingsStore::Reload();
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace nestvale::test
