#include "util/Files.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "util/Text.h"

namespace nestvale::Util {
namespace {

[[noreturn]] void ThrowRefused(std::string_view name) {
    throw std::invalid_argument(fmt::format("{:?} cannot be used in a local path", name));
}

}  // namespace

bool IsPathSegment(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

bool IsFeatureSuffix(std::string_view suffix) {
    return suffix.empty() || IsPathSegment(suffix.starts_with('/') ? suffix.substr(1) : suffix);
}

std::string CheckedSegment(std::string_view name) {
    if (!IsPathSegment(name)) ThrowRefused(name);
    return std::string(name);
}

std::string CheckedFeatureSuffix(std::string_view suffix) {
    if (!IsFeatureSuffix(suffix)) ThrowRefused(suffix);
    return std::string(suffix);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}", folder, CheckedSegment(name));
}

std::string LastSegment(std::string_view address) {
    const std::size_t slash = address.rfind('/');
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

void WriteWholeFile(const std::string& path, std::string_view content) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error(folder.string() + " does not exist");
    Files::WriteAtomically(path, content);
}

std::vector<std::string> ReadLinesFromFile(const std::string& path) {
    if (!std::filesystem::exists(path)) WriteWholeFile(path, "");
    const std::string text = ReplaceAll(ReplaceAll(Files::Read(path), "\r\n", "\n"), "\r", "\n");
    std::vector<std::string> lines = Split(text, "\n");
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void WriteLinesToFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) content += line + '\n';
    WriteWholeFile(path, content);
}

}  // namespace nestvale::Util
