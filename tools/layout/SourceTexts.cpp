/*
 * Builds an array of the known texts at compile time, and looks names up in it to find their
 * translation in one language file.
 */
#include "SourceTexts.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace tools {
namespace {

struct Text {
    const char* name;
    const char* key;
    const char* english;
};

// The macros turn each row of the included table into a Text; without a key of its own, a text is
// looked up by its name.
constexpr Text TEXTS[] = {
#define KEYED_TEXT(name, key, english) {#name, key, english},
#define TEXT(name, english) {#name, #name, english},
#define EARLY_TEXT(name, early, english) {#name, #name, english},
#include "../../src/shell/texts/StringsConstants.def"
};

}  // namespace

nestvale::ui::Label::TextResolver LoadTexts(const std::filesystem::path& languageFile,
                                            std::shared_ptr<bool> hasMissed) {
    std::ifstream stream(languageFile);
    if (!stream) throw std::runtime_error("cannot read " + languageFile.string());
    // A file without "string_constants" counts as one without translations, so every known text
    // comes out in English.
    const auto translations = nlohmann::json::parse(stream).value("string_constants", nlohmann::json::object());
    return [translations, hasMissed = std::move(hasMissed)](const std::string& name) -> std::optional<std::string> {
        for (const Text& text : TEXTS) {
            if (name == text.name) return translations.value(text.key, text.english);
        }
        *hasMissed = true;
        return std::nullopt;
    };
}

}  // namespace tools
