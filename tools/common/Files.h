#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// The whole file. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Writes the whole file, making missing folders. Throws when it cannot.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Tells the build, in make's syntax, which sources `output` was made from.
void WriteDepfile(const std::filesystem::path& depfile, const std::filesystem::path& output,
                  const std::set<std::filesystem::path>& sources);

/// The body of a tool's `main`: hands over the arguments and turns an exception into a message and a failing status.
int RunTool(int argc, char** argv, const std::function<void(const std::vector<std::string>&)>& tool);

}  // namespace tools
