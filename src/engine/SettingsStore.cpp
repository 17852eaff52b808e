/*
 * Holds the settings as one JSON object behind a mutex. Each public function takes the lock,
 * directly or through Find and Set. Reads and changes go through GetValues, which loads the file
 * when its path differs from the one in store. Changes stay in memory until Save writes them.
 */
#include "engine/SettingsStore.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Guard.h"
#include "engine/JsonText.h"

namespace nestvale::SettingsStore {
namespace {

using nlohmann::json;

struct Store {
    std::filesystem::path file;  ///< empty while there is no data folder
    json values = json::object();
    bool hasChanges = false;
    bool isFailing = false;
};

std::mutex mutex;
Store store;

json ReadOrSetAside(const std::filesystem::path& file) {
    if (file.empty() || !std::filesystem::exists(file)) return json::object();
    json values = JsonText::TryParse<json>(Files::Read(file));
    if (values.is_object()) return values;

    std::filesystem::path aside = file.string() + ".damaged";
    // Earlier damaged files are kept: the endings tried are .damaged, .damaged2, .damaged3 and so
    // on.
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", file.string(), number);
    std::filesystem::rename(file, aside);
    Log::Warning("The settings were damaged and have been moved to {}", aside.string());
    return json::object();
}

std::filesystem::path GetFile() {
    return Device::HasDataFolder() ? Device::GetDataFolder() / "settings.json" : "";
}

/// Under the lock.
json& GetValues() {
    // The file is read before store is replaced, so a read that throws leaves the old state in
    // place.
    if (const std::filesystem::path file = GetFile(); file != store.file) store = {file, ReadOrSetAside(file)};
    return store.values;
}

json Find(const std::string& key) {
    const std::lock_guard lock(mutex);
    // A missing key gives null, which neither typed getter accepts and HasKey takes for absent.
    return GetValues().value(key, json());
}

void Set(const std::string& key, json value) {
    const std::lock_guard lock(mutex);
    json& stored = GetValues()[key];
    // An equal value is no change, so it gives Save nothing to write.
    if (stored == value) return;
    stored = std::move(value);
    store.hasChanges = true;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    const json value = Find(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const json value = Find(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

bool HasKey(const std::string& key) {
    return !Find(key).is_null();
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void EraseAll() {
    const std::lock_guard lock(mutex);
    GetValues().clear();
    store.hasChanges = true;
}

bool Save() {
    const std::lock_guard lock(mutex);
    if (!store.hasChanges || store.file.empty() || store.file != GetFile()) return true;
    store.isFailing = !Guard("Saving the settings", [] {
        Files::WriteAtomically(store.file, store.values.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
        // Reached only when the write did not throw, so a failed save is tried again by the next
        // one.
        store.hasChanges = false;
    });
    return !store.isFailing;
}

bool IsFailing() {
    const std::lock_guard lock(mutex);
    return store.isFailing;
}

void Reload() {
    const std::lock_guard lock(mutex);
    // This empties the path too, so with a data folder the next access reads the file again.
    store = {};
}

}  // namespace nestvale::SettingsStore
