#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// What a phone would send to an outside service stays on the desktop, as lines of JSON in the data folder.
namespace nestvale::Journal {

/// A file that has grown past this is set aside with ".old" added to its name, replacing the one before.
constexpr std::uintmax_t MAX_BYTES = 256 * 1024;

std::filesystem::path GetPath(std::string_view name);

/// Adds the entry with the time. Safe on any thread; a failure is only logged.
void Append(std::string_view name, nlohmann::ordered_json entry);

}  // namespace nestvale::Journal
