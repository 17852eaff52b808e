#pragma once

#include <filesystem>

#include "engine/ui/Label.h"

namespace tools {

/// Resolves text keys as the game does: from a language file, or else to the built-in English.
nestvale::ui::Label::TextResolver LoadTexts(const std::filesystem::path& languageFile);

}  // namespace tools
