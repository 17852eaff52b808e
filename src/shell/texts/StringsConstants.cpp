/*
 * Defines the interface texts and a table of them by including one list twice under different
 * macros. Init walks the table and fills each text from the server's map or with its English
 * default; Find reads one text through the same table.
 */
#include "shell/texts/StringsConstants.h"

#include <algorithm>

namespace nestvale::StringsConstants {

#define TEXT(name, english) std::string name = english;
#define KEYED_TEXT(name, key, english) TEXT(name, english)
// Such a text holds its early wording until Init runs, which then sets the translation or the
// English default.
#define EARLY_TEXT(name, early, english) TEXT(name, early)
#include "shell/texts/StringsConstants.def"
#undef TEXT
#undef KEYED_TEXT
#undef EARLY_TEXT

const std::string empty, rating_note, rate_title, rate;

namespace {

struct Entry {
    std::string_view name;
    std::string* field;
    const char* key;
    const char* english;
};

constexpr Entry ENTRIES[] = {
#define KEYED_TEXT(name, key, english) {#name, &name, key, english},
#define TEXT(name, english) KEYED_TEXT(name, #name, english)
#define EARLY_TEXT(name, early, english) TEXT(name, english)
#include "shell/texts/StringsConstants.def"
};

}  // namespace

void Init(const std::map<std::string, std::string>& languageJson) {
    for (const Entry& entry : ENTRIES) {
        const auto sent = languageJson.find(entry.key);
        *entry.field = sent == languageJson.end() ? entry.english : sent->second;
    }
}

std::optional<std::string> Find(std::string_view name) {
    // Compares the name of the variable, which for a KEYED_TEXT may differ from the server's key.
    const auto* const entry = std::ranges::find(ENTRIES, name, &Entry::name);
    return entry == std::end(ENTRIES) ? std::nullopt : std::optional(*entry->field);
}

}  // namespace nestvale::StringsConstants
