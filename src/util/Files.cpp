#include "util/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "util/Text.h"

namespace nestvale::Util {
namespace {

[[noreturn]] void ThrowRefused(std::string_view name) {
    throw std::invalid_argument(fmt::format("{:?} cannot be used in a local path", name));
}

[[noreturn]] void ThrowFileError(int error, const std::string& path) {
    throw std::system_error(error, std::generic_category(), path);
}

bool WriteToDisk(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return fdatasync(file) == 0;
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

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) ThrowFileError(errno, path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteWholeFile(const std::string& path, std::string_view content) {
    std::string temporary = path + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    if (file < 0) ThrowFileError(errno, path);

    const bool replaced = WriteToDisk(file, content) && std::rename(temporary.c_str(), path.c_str()) == 0;
    const int error = errno;
    close(file);
    if (replaced) return;
    std::remove(temporary.c_str());
    ThrowFileError(error, path);
}

std::vector<std::string> ReadLinesFromFile(const std::string& path) {
    if (!std::filesystem::exists(path)) WriteWholeFile(path, "");
    const std::string text = ReplaceAll(ReplaceAll(ReadWholeFile(path), "\r\n", "\n"), "\r", "\n");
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
