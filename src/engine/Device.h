#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Facts about the machine, and the folder in which the game keeps its files. Usable on any thread.
namespace nestvale::Device {

/// $XDG_DATA_HOME/nestvale, or its equivalent under the home folder.
std::filesystem::path GetDefaultDataFolder();
/// Chooses the data folder and makes it; throws when it cannot be written to. An empty path chooses none.
void SetDataFolder(const std::filesystem::path& folder);
/// Throws while none is chosen, so that no test can touch a player's files.
std::filesystem::path GetDataFolder();
bool HasDataFolder();

/// 32 hex digits, made at random on first use and kept in a file of their own in the data folder.
std::string GetId();
std::string GetModel();
std::string GetOperatingSystem();
int GetMemoryMegabytes();
/// The English name of the user's language, such as "Spanish"; "English" when it is not known.
std::string GetSystemLanguage();

/// Hands an http, https or mailto address to the desktop. False for any other address, or when that fails.
bool OpenUrl(const std::string& url);
/// Puts a stand-in in the desktop's place; an empty function takes it out.
void SetUrlOpener(std::function<bool(const std::string&)> opener);

}  // namespace nestvale::Device
