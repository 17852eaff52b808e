/*
 * Fetches the texts of one language, sorts the answer into maps by section and looks them up by a
 * prefix plus an id. GetSupportedLanguageTexts sends the stored language or the device's,
 * InitTextsByLanguage reads the first answer, and then the caller's callback runs. The sections
 * are read in a fixed order, the interface texts last. Choosing another language only stores it
 * and restarts the game.
 */
#include "shell/texts/LocalizationManager.h"

#include <nlohmann/json.hpp>

#include "data/PreferenceManager.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "server/HttpClientManager.h"
#include "shell/GlobalScene.h"
#include "shell/ReportFailure.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {

namespace {

/// The server writes a line break as a backslash and an n. A member without a value is left out.
std::map<std::string, std::string> ReadTexts(const Json& section) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : section.items()) {
        if (!value.is_null()) texts[key] = Util::ReplaceAll(Util::TextOf(value), "\\n", "\n");
    }
    return texts;
}

std::vector<std::string> ReadNames(const Json& names, const char* gender) {
    // nlohmann's find gives end() on a value that is no object, so malformed names also yield an
    // empty list, and GetbirdeNameByGender then falls back to Util's names.
    const auto list = names.find(gender);
    return list != names.end() && list->is_array() ? Util::AsTexts(*list) : std::vector<std::string>();
}

}  // namespace

Ref<LocalizationManager> LocalizationManager::Create() {
    // The old manager has to go first, because OnAdded removes a newcomer that finds `instance`
    // still set.
    if (instance) instance->GetObject().Destroy();
    return GameObject::Create(OBJECT_NAME)->AddComponent<LocalizationManager>();
}

void LocalizationManager::OnAdded() {
    if (instance) {
        Remove();
        return;
    }
    instance = this;
    GetObject().KeepAcrossScenes();
}

void LocalizationManager::GetSupportedLanguageTexts(UserInfoByLanguageDelegate getUserInfoByLanguage) {
    // Kept in a member, not in the request: a second call before the first answer replaces it. It
    // also runs after a repeated answer, whose texts are skipped.
    userInfoByLanguage = std::move(getUserInfoByLanguage);
    const Request request = NewRequest(this, [this](const Json& response) {
        InitTextsByLanguage(response);
        userInfoByLanguage();
    });
    HttpClientManager::GetInstance().GetSupportedLanguageTexts(GetUserCurrentLanguage(), request);
}

void LocalizationManager::InitTextsByLanguage(const Json& response) {
    // The flag is set before the reading, so an answer that fails halfway still counts as the
    // first.
    if (std::exchange(LocalizationManagerInited, true)) return;
    ReportAnyFailure([&] { ReadSections(response); });
}

void LocalizationManager::ReadSections(const Json& response) {
    // The answer's language is stored over the one asked for. If the device says French and the
    // server answers with English, the next start asks for English.
    if (const auto language = Util::OptString(response, "language")) {
        currentLanguage = *language;
        PreferenceManager::getInstance().SetLocalizationLanguage(currentLanguage);
    }
    if (const Json* section = Util::OptObject(response, "birds")) ReadBirds(*section);

    const std::pair<const char*, Section*> sections[] = {{"items", &items},
                                                         {"themes", &themes},
                                                         {"goals", &goals},
                                                         {"boosts", &boosts},
                                                         {"special_offers", &specialOffers}};
    for (const auto& [name, texts] : sections) {
        // A section that is present replaces its whole map; an absent one leaves the map as it
        // was.
        if (const Json* section = Util::OptObject(response, name)) *texts = ReadTexts(*section);
    }
    if (const Json* section = Util::OptObject(response, "string_constants"))
        StringsConstants::Init(ReadTexts(*section));
}

void LocalizationManager::ReadBirds(const Json& section) {
    for (const auto& [key, value] : section.items()) {
        if (key == BIRD_NAMES) {
            maleNames = ReadNames(value, "male");
            femaleNames = ReadNames(value, "female");
        } else if (value.is_primitive() && !value.is_null()) {
            // nlohmann counts null as a primitive, hence the second test. Nested objects and
            // arrays are passed over.
            birds[key] = Util::TextOf(value);
        }
    }
}

std::string LocalizationManager::GetUserCurrentLanguage() {
    const std::string stored = PreferenceManager::getInstance().GetLocalizationLanguage();
    return stored.empty() ? Device::GetSystemLanguage() : stored;
}

void LocalizationManager::SetNewLanguage(const std::string& language) {
    PreferenceManager::getInstance().SetLocalizationLanguage(language);
    GlobalScene::instance->CleareRunnables();
    GlobalScene::RestartGame();
}

std::string LocalizationManager::GetbirdeNameByGender(int gender) const {
    // Every gender other than 0 is taken for male.
    if (gender == 0) return femaleNames.empty() ? Util::GetRandomFemaleName() : Random::Pick(femaleNames);
    return maleNames.empty() ? Util::GetRandomMaleName() : Random::Pick(maleNames);
}

std::string LocalizationManager::GetPrologByChapterIdAndTextIndex(int chapterId, int index) const {
    // Chapter 2 with index 3 looks up "prolog_2_3".
    return Find(prologes, PROLOG + std::to_string(chapterId) + "_", index);
}

std::string LocalizationManager::Find(const Section& section, const std::string& key) {
    const auto found = section.find(key);
    return found == section.end() ? std::string() : found->second;
}

std::string LocalizationManager::Find(const Section& section, const std::string& prefix, std::int64_t id) {
    return Find(section, prefix + std::to_string(id));
}

}  // namespace nestvale
