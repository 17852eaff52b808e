/*
 * Gives the tools their file access and their common main body. Failures to read or write become
 * exceptions, which RunTool turns into a message and status 1, so a tool need not check each call.
 */
#include "common/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace tools {
namespace {

std::string EscapedForMake(const std::filesystem::path& path) {
    std::string escaped;
    for (const char letter : path.string()) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    if (!(bytes << std::ifstream(file, std::ios::binary).rdbuf()))
        throw std::runtime_error("cannot read " + file.string());
    return bytes.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    // A bare file name has no parent, and there is no folder to make for an empty path.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Without the flush, a full disk might show only when the stream closes, after the check.
    stream << bytes << std::flush;
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

void WriteDepfile(const std::filesystem::path& depfile, const std::filesystem::path& output,
                  const std::set<std::filesystem::path>& sources) {
    std::string rule = EscapedForMake(output) + ":";
    // The set is sorted and free of duplicates, so equal sources give an equal rule.
    for (const auto& source : sources) rule += " " + EscapedForMake(source);
    WriteFile(depfile, rule + "\n");
}

int RunTool(int argc, char** argv, const std::function<void(const std::vector<std::string>&)>& tool) {
    try {
        tool({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: error: {}\n", std::filesystem::path(argv[0]).filename().string(), failure.what());
        return 1;
    }
}

}  // namespace tools
