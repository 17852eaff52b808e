#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "util/Json.h"

namespace nestvale {

/// The texts of the player's language, which the server sends at every start: it keeps the names and descriptions of
/// the goods, and hands the interface texts to StringsConstants. A lookup of a key that the language lacks gives "".
class LocalizationManager final : public Component {
public:
    using UserInfoByLanguageDelegate = Action;

    static constexpr const char* OBJECT_NAME = "LocalizationManager";

    /// Made anew by every start-up; it outlives the loading scene.
    static inline Ref<LocalizationManager> instance;

    /// Replaces the manager with an empty one.
    static Ref<LocalizationManager> Create();

    /// The language of the texts that have arrived.
    std::string currentLanguage = "English";

    /// Asks the server for the texts, and goes on with `getUserInfoByLanguage` once they are in.
    void GetSupportedLanguageTexts(UserInfoByLanguageDelegate getUserInfoByLanguage);
    /// Only the first answer counts. A malformed section is reported; those before it stay.
    void InitTextsByLanguage(const Json& response);

    /// The stored choice, or else the device's language.
    static std::string GetUserCurrentLanguage();
    /// Stores the choice and restarts the game.
    static void SetNewLanguage(const std::string& language);

    /// A random pet name: a female one for gender 0.
    std::string GetbirdeNameByGender(int gender) const;

    // clang-format off
    std::string GetBirdTitleById(const std::string& birdId) const { return Find(birds, BIRD_TITTLE_BY_ID + birdId); }
    std::string GetDogSpecieNameBySpecie(const std::string& specie) const { return Find(birds, SPECIE + specie); }
    std::string GetDogDecriptionBySpecie(const std::string& specie) const { return Find(birds, DOG_DESCRIPTION_BY_SPECIE + specie); }
    std::string GetItemNameById(const std::string& itemId) const { return Find(items, ITEM_NAME_BY_ID + itemId); }
    std::string GetThemeNameById(const std::string& themeId) const { return Find(themes, THEME_NAME_BY_ID + themeId); }
    std::string GetGoalTitleById(std::int64_t goalId) const { return Find(goals, GOAL_TITLE, goalId); }
    std::string GetGoalDescriptionById(std::int64_t goalId) const { return Find(goals, GOAL_DESCRIPTION, goalId); }
    std::string GetBoostsNameById(const std::string& id) const { return Find(boosts, BOOSTS_NAME + id); }
    std::string GetSpecialOfferTitleById(const std::string& id) const { return Find(specialOffers, SPECIAL_OFFER_TITLE + id); }
    std::string GetSpecialOfferDescriptionById(const std::string& id) const { return Find(specialOffers, SPECIAL_OFFER_DESCRIPTION + id); }
    std::string GetSpecialOfferFeatureById(const std::string& id) const { return Find(specialOffers, SPECIAL_OFFER_FEATURE + id); }
    /// The breeding wheels are named with the birds.
    std::string GetRouletteNameById(const std::string& id) const { return Find(birds, ROULETTE_NAME + id); }

    // No section of a language fills these yet.
    std::string GetStoryQuestTitleById(int questIndex) const { return Find(storyQuest, QUEST_STORY_TITLE, questIndex); }
    std::string GetStoryQuestDescriptionById(int questIndex) const { return Find(storyQuest, QUEST_STORY_DESCRIPTION, questIndex); }
    std::string GetStoryQuestChapterName(int chapterIndex) const { return Find(storyQuest, QUEST_STORY_CHAPTER_NAME, chapterIndex); }
    std::string GetDailyQuestTitleById(int questIndex) const { return Find(dailyQuest, QUEST_DAILY_TITLE, questIndex); }
    std::string GetDailyQuestDescriptionById(int questIndex) const { return Find(dailyQuest, QUEST_DAILY_DESCRIPTION, questIndex); }
    std::string GetTutorialSubStepText(int index) const { return Find(tutorial, TUTORIAL_SUBSTEP_TEXT, index); }
    std::string GetGeneNameById(int geneId) const { return Find(geneNames, GENE_NAME, geneId); }
    std::string GetPackNameById(int packId) const { return Find(packs, PACK_TITLE, packId); }
    std::string GetPackDescriptionById(int packId) const { return Find(packs, PACK_DESCRIPTION, packId); }
    std::string GetPrologByChapterIdAndTextIndex(int chapterId, int index) const;
    // clang-format on

private:
    using Section = std::map<std::string, std::string>;

    static constexpr const char* BIRD_TITTLE_BY_ID = "bird_title_";
    static constexpr const char* SPECIE = "specie_";
    static constexpr const char* DOG_DESCRIPTION_BY_SPECIE = "dog_description_byspecie_";
    static constexpr const char* BIRD_NAMES = "names";
    static constexpr const char* ITEM_NAME_BY_ID = "item_name_";
    static constexpr const char* THEME_NAME_BY_ID = "theme_name_";
    static constexpr const char* GOAL_TITLE = "goal_title_";
    static constexpr const char* GOAL_DESCRIPTION = "goal_description_";
    static constexpr const char* BOOSTS_NAME = "boosts_name_";
    static constexpr const char* SPECIAL_OFFER_TITLE = "special_offer_title_";
    static constexpr const char* SPECIAL_OFFER_DESCRIPTION = "special_offer_description_";
    static constexpr const char* SPECIAL_OFFER_FEATURE = "special_offer_feature_";
    static constexpr const char* ROULETTE_NAME = "roulette_name_";
    static constexpr const char* QUEST_STORY_TITLE = "quest_story_title_";
    static constexpr const char* QUEST_STORY_DESCRIPTION = "quest_story_description_";
    static constexpr const char* QUEST_STORY_CHAPTER_NAME = "quest_story_chapter_name_";
    static constexpr const char* QUEST_DAILY_TITLE = "quest_daily_title_";
    static constexpr const char* QUEST_DAILY_DESCRIPTION = "quest_daily_description_";
    static constexpr const char* TUTORIAL_SUBSTEP_TEXT = "tutorial_substep_text_";
    static constexpr const char* GENE_NAME = "gene_name_";
    static constexpr const char* PACK_TITLE = "pack_title_";
    static constexpr const char* PACK_DESCRIPTION = "pack_descripton_";
    static constexpr const char* PROLOG = "prolog_";

    static std::string Find(const Section& section, const std::string& key);
    static std::string Find(const Section& section, const std::string& prefix, std::int64_t id);

    void OnAdded() override;
    void ReadSections(const Json& response);
    void ReadBirds(const Json& section);

    bool LocalizationManagerInited = false;
    UserInfoByLanguageDelegate userInfoByLanguage;

    Section birds, items, themes, goals, boosts, specialOffers;
    Section storyQuest, dailyQuest, tutorial, geneNames, packs, prologes;
    std::vector<std::string> maleNames, femaleNames;
};

}  // namespace nestvale
