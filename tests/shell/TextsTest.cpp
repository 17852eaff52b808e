#include <gmock/gmock.h>

#include "shell/GameServices.h"
#include "shell/texts/LocalizationManager.h"
#include "shell/texts/StringsConstants.h"
#include "support/ExpectedErrors.h"
#include "support/HostFixture.h"
#include "util/Constants.h"

namespace nestvale::test {
namespace {

class LanguageTexts : public HostFixture {
protected:
    LanguageTexts() { InstallGameServices(); }
    ~LanguageTexts() override { StringsConstants::Init({}); }

    static Ref<LocalizationManager> Load(const char* answer) {
        const Ref<LocalizationManager> texts = LocalizationManager::Create();
        texts->InitTextsByLanguage(Util::ParseJson(answer));
        return texts;
    }
};

TEST_F(LanguageTexts, TheFirstAnswerFillsTheLookups) {
    const auto texts = Load(R"({"language": "Spanish", "goals": {"goal_title_12": "Dos\\nlineas"},
        "birds": {"bird_title_11": "Tal\\ncual", "names": {"male": ["Paco"], "female": []}}})");
    texts->InitTextsByLanguage(Util::ParseJson(R"({"language": "Russian", "goals": {"goal_title_13": "late"}})"));

    EXPECT_EQ(LocalizationManager::GetUserCurrentLanguage(), "Spanish");
    EXPECT_EQ(texts->GetGoalTitleById(12), "Dos\nlineas");
    EXPECT_EQ(texts->GetGoalTitleById(13), "");
    EXPECT_EQ(texts->GetBirdTitleById("11"), "Tal\\ncual");
    EXPECT_EQ(texts->GetbirdeNameByGender(1), "Paco");
    EXPECT_THAT(Constants::FEMALE_PARROT_NAMES, testing::Contains(texts->GetbirdeNameByGender(0)));
}

TEST_F(LanguageTexts, AMalformedSectionKeepsThoseBeforeIt) {
    const ExpectedErrors malformed;
    const auto texts =
        Load(R"({"items": {"item_name_1": "Percha"}, "themes": 7, "string_constants": {"quit": "Salir"}})");

    EXPECT_GE(malformed.Count(), 1);
    EXPECT_EQ(texts->GetItemNameById("1"), "Percha");
    EXPECT_EQ(StringsConstants::quit, "Quit");
}

TEST_F(LanguageTexts, InterfaceTextsFollowTheirKeysAndFallBackToEnglish) {
    Load(R"({"string_constants": {"ok": "Vale", "SELL_BUTTON": "Vender", "invite_to_club": "Invitar"}})");
    EXPECT_EQ(StringsConstants::sell, "Vender");
    EXPECT_EQ(StringsConstants::invite_to_club, "Invitar");
    EXPECT_EQ(StringsConstants::invite_to_club_text, "Invitar");

    Load(R"({"string_constants": {"quit": "Salir", "ok": null, "empty": "x"}})");
    EXPECT_EQ(StringsConstants::quit, "Salir");
    EXPECT_EQ(StringsConstants::ok, "Ok");
    EXPECT_EQ(StringsConstants::empty, "");
}

}  // namespace
}  // namespace nestvale::test
