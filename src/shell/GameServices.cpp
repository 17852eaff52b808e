/*
 * Connects the game's dialogs, failure reports and texts to the interfaces that lower layers call,
 * so those layers need not know the shell. InstallGameServices hands one set of implementations to
 * Services; calls then come in through FailureReporter and Texts and are passed to DialogManager,
 * BugsnagManager, StringsConstants or LocalizationManager. The two classes hold no state of their
 * own, and the singletons are looked up on each call.
 */
#include "shell/GameServices.h"

#include <stdexcept>

#include "ads/BugsnagManager.h"
#include "engine/ui/Label.h"
#include "rules/RulesService.h"
#include "shell/GameScene.h"
#include "shell/aviary/AviaryServices.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/Loading.h"
#include "shell/texts/LocalizationManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/services/Services.h"

namespace nestvale {

namespace {

class GameFailures final : public FailureReporter {
    void ShowFailureAlert() override { DialogManager::GetInstance().ShowFailureAlert(); }
    void ShowFailureDialog(Action onHide) override { DialogManager::GetInstance().ShowFailureDialog(onHide); }
    void ShowNoNetworkDialog() override { DialogManager::GetInstance().ShowNoNetworkDialog(); }
    void ShowCannotSaveDialog(bool isOutboxFull) override {
        DialogManager::GetInstance().ShowCannotSaveDialog(isOutboxFull);
    }

    void AbandonLoading() override {
        // The loading dialog belongs to the aviary scene, so without one there is nothing to
        // dereference, and the two hide calls are skipped as well.
        if (!GameScene::instance) return;
        DialogManager::GetInstance().HideLoadingScreen();
        DialogManager::GetInstance().HideLoadingBlackScreen();
        GameScene::instance->loadingDialog->isOpen = true;
    }

    void Notify(const std::exception& failure, const Util::UserMainProperties& user,
                const std::map<std::string, std::string>& userProps) override {
        BugsnagManager::Notify(failure, user, userProps, {});
    }
};

// Neither switch has a default label, so compilers that warn about unhandled enumerators can point
// out a new UiText or ContentText that lacks a case. The throw after each switch catches a value
// outside the enumeration.
class GameTexts final : public Texts {
    std::string Get(UiText text) const override {
        switch (text) {
            case UiText::day: return StringsConstants::day;
            case UiText::hour: return StringsConstants::hour;
            case UiText::minute: return StringsConstants::minute;
            case UiText::second: return StringsConstants::second;
            case UiText::cage: return StringsConstants::cage;
            case UiText::invite_to_club_text: return StringsConstants::invite_to_club_text;
            case UiText::anyone_can_join: return StringsConstants::anyone_can_join;
            case UiText::invite_only: return StringsConstants::invite_only;
            case UiText::Closed: return StringsConstants::Closed;
            case UiText::owner: return StringsConstants::owner;
            case UiText::CO_OWNER: return StringsConstants::CO_OWNER;
            case UiText::member: return StringsConstants::member;
        }
        throw std::invalid_argument("Unknown interface text");
    }

    std::string Find(ContentText kind, const std::string& id) const override {
        const Ref<LocalizationManager> texts = LocalizationManager::instance;
        // Without a LocalizationManager the answer is an empty string, whatever the kind. This
        // check comes before the switch, so even an unknown kind throws only once the manager
        // exists.
        if (!texts) return {};
        switch (kind) {
            case ContentText::BirdTitle: return texts->GetBirdTitleById(id);
            case ContentText::SpeciesName: return texts->GetDogSpecieNameBySpecie(id);
            case ContentText::ItemName: return texts->GetItemNameById(id);
            case ContentText::ThemeName: return texts->GetThemeNameById(id);
            // Goals are looked up by number, the other kinds by their text id: "12" becomes 12
            // here and in the description below. A goal's id must therefore be numeric.
            case ContentText::GoalTitle: return texts->GetGoalTitleById(Util::ParseLong(id));
            case ContentText::GoalDescription: return texts->GetGoalDescriptionById(Util::ParseLong(id));
            case ContentText::BoostName: return texts->GetBoostsNameById(id);
            case ContentText::OfferTitle: return texts->GetSpecialOfferTitleById(id);
            case ContentText::OfferDescription: return texts->GetSpecialOfferDescriptionById(id);
            case ContentText::OfferFeature: return texts->GetSpecialOfferFeatureById(id);
            case ContentText::WheelName: return texts->GetRouletteNameById(id);
        }
        throw std::invalid_argument("Unknown kind of text");
    }
};

}  // namespace

// Has to run before code that asks Services for one of these five. The designated initialisers
// must keep the order in which the struct declares its fields, or this does not compile.
void InstallGameServices() {
    Services::Install({.aviary = MakeAviaryService(),
                       .effects = MakeEffectsService(),
                       .failures = std::make_shared<GameFailures>(),
                       .rules = MakeRulesService(),
                       .texts = std::make_shared<GameTexts>()});
    // Labels get their texts through this function pointer, not through GameTexts, so a change to
    // GameTexts alone does not reach them.
    ui::Label::SetTextResolver(&StringsConstants::Find);
}

}  // namespace nestvale
