#pragma once

#include <filesystem>
#include <memory>

#include "engine/ui/Label.h"

namespace tools {

/// Resolves text keys as the game does: from a language file, or else to the built-in English. The keys are those of
/// the texts' table as it was when the viewer was built; `hasMissed` turns true at the first key that is not among
/// them.
nestvale::ui::Label::TextResolver LoadTexts(const std::filesystem::path& languageFile, std::shared_ptr<bool> hasMissed);

}  // namespace tools
