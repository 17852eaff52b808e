#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Files.h"

/// Local files and their names. Safe on any thread; a failure throws.
namespace nestvale::Util {

/// Whether a name from a server may become one step of a local path: it is not empty, "." or "..", and holds no slash,
/// backslash or NUL.
bool IsPathSegment(std::string_view name);
/// The same for the seasonal feature's folder suffix, which may also be empty or begin with one slash.
bool IsFeatureSuffix(std::string_view suffix);

/// The name itself; throws when it is refused.
std::string CheckedSegment(std::string_view name);
std::string CheckedFeatureSuffix(std::string_view suffix);
/// folder + "/" + name; throws when the name is refused.
std::string JoinPath(std::string_view folder, std::string_view name);
/// What follows the last slash of an address or a path, unchecked.
std::string LastSegment(std::string_view address);

inline constexpr auto ReadWholeFile = Files::Read;
/// Replaces the file in one step, so that a write that is cut off leaves the old file whole. The folder must exist.
void WriteWholeFile(const std::string& path, std::string_view content);

/// The lines without their line breaks. A file that does not exist is created empty.
std::vector<std::string> ReadLinesFromFile(const std::string& path);
void WriteLinesToFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace nestvale::Util
