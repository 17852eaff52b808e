#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Whole files as bytes; usable on any thread. Every failure throws, with the file's path in the message.
namespace nestvale::Files {

std::string Read(const std::filesystem::path& file);

/// Makes the folder if need be. A crash leaves the old contents or the new, never a part. Only the user can read it.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Sees every file before WriteAtomically writes it, and throws to refuse it. Tests put in one that fails as a full
/// disk does; none for no check.
using WriteCheck = std::function<void(const std::filesystem::path&)>;
void UseWriteCheck(WriteCheck check);

}  // namespace nestvale::Files
