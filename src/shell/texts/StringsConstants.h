#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Every interface text, in the player's language; StringsConstants.def lists them. Main thread only. A text with {0}
/// is filled by Util::Substitute. The texts outlive a restart, so the loading scene already speaks the player's
/// language.
namespace nestvale::StringsConstants {

#define TEXT(name, english) extern std::string name;
#define KEYED_TEXT(name, key, english) TEXT(name, english)
#define EARLY_TEXT(name, early, english) TEXT(name, english)
#include "shell/texts/StringsConstants.def"
#undef TEXT
#undef KEYED_TEXT
#undef EARLY_TEXT

/// These have no key, so no language fills them.
extern const std::string empty, rating_note, rate_title, rate;

/// Takes the server's texts by key; every text that the server leaves out goes back to English.
void Init(const std::map<std::string, std::string>& languageJson);

/// The text of that name, for the layouts.
std::optional<std::string> Find(std::string_view name);

}  // namespace nestvale::StringsConstants
