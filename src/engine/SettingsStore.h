#pragma once

#include <string>

/// Integers and texts under text keys, kept in "settings.json" in the data folder (Device), or only in memory while
/// there is none. The file is read on first use, and again when the data folder has changed. A damaged file is set
/// aside as "settings.json.damaged". Usable on any thread.
namespace nestvale::SettingsStore {

/// A key that is missing, or that holds the other kind of value, gives the fallback.
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
bool HasKey(const std::string& key);

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void EraseAll();

/// Writes the changes, atomically, and says whether all of them are on disk. A failure is logged, leaves the file as it
/// was, and keeps the changes for the next save. The host also saves on going to the background and on quitting.
bool Save();
/// Whether the last save that had changes to write could not write them.
bool IsFailing();
/// Forgets everything that is not saved, as a new run of the program would.
void Reload();

}  // namespace nestvale::SettingsStore
