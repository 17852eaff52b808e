/*
 * Gathers the settings from the command line, the environment and the settings file. Each later
 * source fills only what is still empty, so the command line wins over the environment and the
 * environment over the file. The table of deployment settings drives all three, while the data
 * folder, the window size and the settings file itself are handled by name and cannot stand in the
 * file. A request such as --help or --version ends the reading without settings.
 */
#include "app/ReadSettings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/Device.h"

namespace nestvale {

namespace {

constexpr const char* SETTINGS_FILE = "nestvale.ini";

// Ties a setting's outer name to the Deployment string it fills, through a pointer to member, so
// that each source can loop over the table instead of naming the fields.
struct DeploymentSetting {
    std::string_view name;
    std::string Deployment::*field;
    /// None for a secret, which is no option: every user of a machine can read a command line.
    const char* help = nullptr;
};

// A row added here is at once known to the environment and the file, and with a help text to the
// command line as well.
constexpr DeploymentSetting DEPLOYMENT_SETTINGS[] = {
    {"server", &Deployment::gameHost, "The game server; by default the game runs its own"},
    {"ad-server", &Deployment::adHost, "The ad service; by default the game server"},
    {"probe-url", &Deployment::probeUrl, "An address that answers whenever the network is up"},
    {"persian-probe-url", &Deployment::persianProbeUrl, "The same for a device set to Persian"},
    {"chinese-probe-url", &Deployment::chineseProbeUrl, "The same for a device set to Chinese"},
    {"google-play-url", &Deployment::googlePlayUrl, "The game's page in Google Play"},
    {"amazon-store-url", &Deployment::amazonAppStoreUrl, "The game's page in the Amazon Appstore"},
    {"play-games-account", &Deployment::playGamesAccount, "The local account that the Play Games sign-in uses"},
    {"facebook-account", &Deployment::facebookAccount, "The local account that the Facebook login uses"},
    {"advertising-id", &Deployment::advertisingId, "The advertising id to report; by default none"},
    {"video-ad-unit", &Deployment::videoAdUnit, "The placement of the rewarded videos"},
    {"video-ad-key", &Deployment::videoAdSdkKey},
    {"salt", &Deployment::signingSalt},
    {"device-id-key", &Deployment::deviceIdKey},
    {"device-id-iv", &Deployment::deviceIdIv},
};

constexpr const char* FOOTER =
    "Each option can also be an environment variable (NESTVALE_AD_SERVER), and those from\n"
    "--server on a line of the settings file (ad-server = \"https://...\"). The secrets salt,\n"
    "device-id-key, device-id-iv and video-ad-key can be given only in those two ways.";

/// "ad-server" is NESTVALE_AD_SERVER.
void FillFromEnvironment(std::string& value, std::string_view name) {
    const std::string variable = "NESTVALE_" + std::string(name);
    std::string upper;
    // The classic locale keeps the result the same whatever language the machine is set to.
    for (const char letter : variable) upper += letter == '-' ? '_' : std::toupper(letter, std::locale::classic());
    // A variable that is set but empty changes nothing, so the settings file can still supply the
    // value.
    if (const char* const given = std::getenv(upper.c_str()); given && value.empty()) value = given;
}

void FillFromFile(Deployment& deployment, const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw std::runtime_error("Cannot read " + file.string());
    for (const CLI::ConfigItem& line : CLI::ConfigTOML().from_config(input)) {
        const auto* const setting = std::ranges::find(DEPLOYMENT_SETTINGS, line.fullname(), &DeploymentSetting::name);
        // An unknown name stops the start, so a misspelt setting is reported instead of silently
        // ignored.
        if (setting == std::end(DEPLOYMENT_SETTINGS)) {
            throw std::runtime_error(fmt::format("{}: there is no setting \"{}\"", file.string(), line.fullname()));
        }
        std::string& value = deployment.*setting->field;
        // A list of several values becomes one string with blanks between them.
        if (value.empty()) value = fmt::to_string(fmt::join(line.inputs, " "));
    }
}

void ReadSize(HostOptions& window, const std::string& size) {
    std::smatch parts;
    // Each side takes three or four digits without a leading zero, so 100 to 9999: "1280x720"
    // passes and "99x720" does not. The bound also keeps std::stoi below from overflowing.
    if (!std::regex_match(size, parts, std::regex(R"(([1-9]\d{2,3})x([1-9]\d{2,3}))"))) {
        throw std::runtime_error(fmt::format("\"{}\" is no window size; write it like 1280x720", size));
    }
    window.width = std::stoi(parts[1]);
    window.height = std::stoi(parts[2]);
}

}  // namespace

std::optional<Settings> ReadSettings(std::vector<std::string> arguments) {
    Settings settings;
    std::string dataFolder, size, file;

    CLI::App program("Nestvale: keep and breed birds.", "nestvale");
    program.footer(FOOTER);
    program.set_version_flag("--version", "Nestvale " NESTVALE_VERSION);
    program.add_option("--data-dir", dataFolder, "Where the game keeps its files")->type_name("DIR");
    program.add_option("--size", size, "The size of the window")->type_name("WxH");
    program.add_option("--settings", file, "The settings file; by default nestvale.ini in the data folder")
        ->type_name("FILE");
    for (const auto& [name, field, help] : DEPLOYMENT_SETTINGS) {
        // A setting without help is not registered, so the parser refuses a secret given as an
        // option.
        if (help) program.add_option("--" + std::string(name), settings.deployment.*field, help);
    }
    try {
        std::ranges::reverse(arguments);  // the parser takes them from the back
        program.parse(arguments);
    } catch (const CLI::Success& request) {
        // Help and version arrive as CLI::Success; exit prints their text, and the empty result
        // tells the caller that there is nothing to run. Real parse errors are not caught here and
        // go on to the caller.
        program.exit(request);
        return std::nullopt;
    }

    // These must follow the parsing, or the environment would fill the values before the command
    // line had its say.
    FillFromEnvironment(dataFolder, "data-dir");
    FillFromEnvironment(size, "size");
    FillFromEnvironment(file, "settings");
    for (const auto& setting : DEPLOYMENT_SETTINGS)
        FillFromEnvironment(settings.deployment.*setting.field, setting.name);

    // The data folder has to be settled before the default settings file is looked for inside it.
    // An absolute path stays right if the working directory changes later.
    settings.dataFolder = dataFolder.empty() ? Device::GetDefaultDataFolder() : std::filesystem::absolute(dataFolder);
    if (!size.empty()) ReadSize(settings.window, size);
    std::error_code unreadable;
    // With the error code, a folder that cannot be examined counts as having no file instead of
    // throwing. A missing default file is fine, whereas one named by the player must be readable,
    // or FillFromFile throws.
    if (file.empty() && exists(settings.dataFolder / SETTINGS_FILE, unreadable))
        file = settings.dataFolder / SETTINGS_FILE;
    // Only one file is read: a named one replaces the default and is not added to it.
    if (!file.empty()) FillFromFile(settings.deployment, file);
    return settings;
}

}  // namespace nestvale
