/*
 * Answers questions about the machine and user, and manages the data folder with the device id
 * inside it. The chosen folder and the URL opener lie in one shared State behind a mutex, while
 * the other facts are read afresh from the environment, the system or files at each call.
 * SetDataFolder has to succeed with a real path before GetDataFolder or GetId can be used.
 */
#include "engine/Device.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/Files.h"

namespace nestvale::Device {
namespace {

constexpr std::size_t ID_DIGITS = 32;
// The comparison is exact, so a scheme in capitals is refused.
constexpr std::string_view URL_SCHEMES[] = {"http://", "https://", "mailto:"};
constexpr std::pair<std::string_view, const char*> LANGUAGES[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
    {"es", "Spanish"},    {"fa", "Persian"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

struct State {
    // Recursive because the functions nest: GetId holds it while it calls GetDataFolder, which
    // calls HasDataFolder, and each of them locks it.
    std::recursive_mutex mutex;
    std::filesystem::path dataFolder;
    std::function<bool(const std::string&)> urlOpener;
};

State& GetState() {
    static auto* const state = new State();  // never freed: a network thread may ask while the process ends
    return *state;
}

std::string GetVariable(const char* name) {
    const char* const value = std::getenv(name);
    // A std::string must not be made from a null pointer, so an unset variable reads as empty.
    return value ? value : "";
}

std::string ReadFirstLine(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    // A file that is absent or cannot be read gives an empty line, which the callers take as no
    // answer.
    return line;
}

/// Not from the game's own source of chance, which a seed makes the same on every machine.
std::string MakeId() {
    // Each draw adds eight digits, padded with zeros, so 0x1f becomes 0000001f and four draws make
    // up the id.
    std::random_device source;
    std::string id;
    while (id.size() < ID_DIGITS) id += fmt::format("{:08x}", source());
    return id;
}

}  // namespace

std::filesystem::path GetDefaultDataFolder() {
    const std::filesystem::path dataHome = GetVariable("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is passed over. With HOME as /home/player the result is
    // /home/player/.local/share/nestvale.
    return (dataHome.is_absolute() ? dataHome : std::filesystem::path(GetVariable("HOME")) / ".local/share") /
           "nestvale";
}

void SetDataFolder(const std::filesystem::path& folder) {
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // Making files in a folder takes both write and search permission. The check comes before
        // the state is touched, so a failure leaves the earlier choice in place.
        if (error || access(folder.c_str(), W_OK | X_OK) != 0) {
            throw std::runtime_error("Cannot write to the data folder " + folder.string());
        }
    }
    const std::lock_guard lock(GetState().mutex);
    // Made absolute, so that a later change of the working directory does not move the folder.
    GetState().dataFolder = folder.empty() ? folder : std::filesystem::absolute(folder);
}

std::filesystem::path GetDataFolder() {
    const std::lock_guard lock(GetState().mutex);
    if (!HasDataFolder()) throw std::logic_error("No data folder has been chosen");
    return GetState().dataFolder;
}

bool HasDataFolder() {
    const std::lock_guard lock(GetState().mutex);
    return !GetState().dataFolder.empty();
}

std::string GetId() {
    // Held from the read to the write, so that two threads on first use cannot end up with
    // different ids.
    const std::lock_guard lock(GetState().mutex);
    const std::filesystem::path file = GetDataFolder() / "device-id";
    std::string id = ReadFirstLine(file);
    // Text of another length or with other characters, as from a damaged file, is replaced by a
    // new id.
    if (id.size() == ID_DIGITS && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;

    id = MakeId();
    Files::WriteAtomically(file, id + "\n");
    return id;
}

std::string GetModel() {
    const std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    return product.empty() ? "Desktop" : product;
}

std::string GetOperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.release) : "Linux";
}

int GetMemoryMegabytes() {
    // Multiplication binds before the shift: 4194304 pages of 4096 bytes give 16384.
    return int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

std::string GetSystemLanguage() {
    for (const char* const variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = GetVariable(variable);
        if (locale.empty()) continue;
        // Cuts off country, encoding and variant: "pt_BR.UTF-8" becomes "pt".
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        for (const auto& [knownCode, name] : LANGUAGES) {
            if (knownCode == code) return name;
        }
        // The first variable that is set decides, known or not: LC_ALL=C gives English even when
        // LANG is de_DE.
        break;
    }
    return "English";
}

bool OpenUrl(const std::string& url) {
    if (std::ranges::none_of(URL_SCHEMES, [&](std::string_view scheme) { return url.starts_with(scheme); }))
        return false;
    const std::lock_guard lock(GetState().mutex);
    // The opener runs with the lock held, so SetUrlOpener on another thread waits until it
    // returns.
    return GetState().urlOpener ? GetState().urlOpener(url) : SDL_OpenURL(url.c_str()) == 0;
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) {
    const std::lock_guard lock(GetState().mutex);
    GetState().urlOpener = std::move(opener);
}

}  // namespace nestvale::Device
