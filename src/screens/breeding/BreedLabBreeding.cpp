/*
 * Carries a lab breeding from the paid start to the request for the egg. AnimateLeftContainer
 * checks everything, notes the breeding, takes the coins and starts the wheel; Breed then sends
 * the result, by way of a question when an elixir is in use. UnfinishedBreeding holds the note of
 * a paid breeding between those two steps, and SendBreeding hands it over together with the egg.
 * The club's share can fall due on several paths, so isClubExpDue lets it be given once per start.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "creature/BirdController.h"
#include "data/BirdData.h"
#include "data/BreedLogData.h"
#include "data/ChatItemData.h"
#include "data/ClanData.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Widgets.h"
#include "rules/ActionManager.h"
#include "rules/BreedManager.h"
#include "rules/UnfinishedBreeding.h"
#include "screens/breeding/BreedBackground.h"
#include "screens/breeding/BreedLabDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/effects/ToastLabel.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {
namespace {

constexpr Color CLUB_TOAST_COLOR = Color::FromRgb(0xe2b8ff);
constexpr Vec2 CLUB_TOAST_OFFSET{0, -0.15f};
constexpr float CLUB_TOAST_DELAY = 0.2f;
constexpr float CLUB_TOAST_SECONDS = 2;

/// The colours of both parents by turns; none when neither has any.
EggColors MixColors(const BirdData& mother, const BirdData& father) {
    // With one set of colours missing the other is taken whole; with both missing the father's
    // empty value is returned.
    if (!mother.colours || !father.colours) return mother.colours ? mother.colours : father.colours;
    std::vector<std::string> mixed = *mother.colours;
    // Odd places come from the father: a, b, c, d with w, x, y, z gives a, x, c, z. The result
    // keeps the mother's length, and places beyond the father's end stay hers.
    for (std::size_t i = 1; i < std::min(mixed.size(), father.colours->size()); i += 2) {
        mixed.at(i) = father.colours->at(i);
    }
    return mixed;
}

// A gain of 5 reads "+ 5 CLUB EXP"; a loss brings its own minus sign, as in "-5 CLUB EXP".
void ShowClubExpPopup(int exp) {
    if (exp == 0) return;
    const GameScene& scene = *GameScene::instance;
    const Ref<ToastLabel> toast =
        ToastLabel::Create(fmt::format("{}{} CLUB EXP", exp > 0 ? "+ " : "", exp), CLUB_TOAST_COLOR);
    toast->GetObject().SetPosition(Vec2(scene.clubExpPosition->GetPosition()) + CLUB_TOAST_OFFSET);
    Tween::MoveTo(toast->GetObject(), scene.chatRoomButton->GetObject().GetPosition(), CLUB_TOAST_SECONDS)
        .With(Ease::InOutQuart)
        .Delay(CLUB_TOAST_DELAY)
        .OnComplete(Bind(toast, &ToastLabel::OnToastComleted));
}

}  // namespace

/// The start button: takes the coins and brings in the wheel.
void BreedLabDialog::AnimateLeftContainer() {
    // All refusals come before the first change of state, so a refused start costs nothing and
    // leaves the lab as it was.
    if (const auto refusal = BreedManager::FindFullCageRefusal()) return Util::ShowToastMassage(*refusal);
    if (!RequireParents()) return;
    const UserData& user = DataManager::User();
    const int price = GetBreedPrice();
    if (user.coin < price) return;

    // The special wheel needs both time left and a mother of the special specie; the father's
    // specie plays no part in this choice.
    const bool hasSpecialWheel = user.specialBreedRemainingTime > 0 && user.specialBreedSpecie == female.parent->specie;
    const int wheelId = hasSpecialWheel ? user.configData.specialRouletteId : BreedWheel::FIRST_ID;
    if (!FindTables(wheelId)) {
        Log::Error("The configuration has no wheel {} for breed category {}", wheelId, male.parent->breedCategory);
        return Util::ShowToastMassage(StringsConstants::JSON_ERROR);
    }

    // AddClanExp later reads this amount back as clubExp, so it is set at each start, from the
    // father.
    BreedManager::GetInstanse().setBirdClubExp(male.parent->sellExp);
    isClubExpDue = true;
    eggColors = MixColors(*female.parent, *male.parent);
    SetWheelView(true);
    initRoulette(wheelId);
    // The note is begun before the coins are taken, so that a charge has a breeding on record to
    // belong to.
    UnfinishedBreeding::Begin(*female.parent, *male.parent, price);
    UnfinishedBreeding::Charge([price] { ActionManager::instanse->DoAction(ActionManager::ACTION_ADD_COIN, -price); });
}

/// The Finish button. The club's share of a result other than the parents' kind goes with the egg, once the server has
/// laid it; it is given here when no egg is asked for at once, for want of a parent or while the elixir's price waits
/// for the player's word.
void BreedLabDialog::Breed() {
    // OnClose ignores the close button while this is set.
    isSpinMode = false;
    const bool isClubShareDue = eggColorMode != EggColorMode::parent;
    if (!RequireParents()) {
        if (isClubShareDue) AddClanExp();
        // Without both parents no egg can be sent, so the player needs a way out of the lab.
        closeBtn->SetVisible(true);
    } else if (elixirData) {
        // On disk before the egg is asked for, and the breeding's note says that it was given.
        if (isClubShareDue) AddClanExp();
        DialogManager::GetInstance().ShowAlertDialog({
            .title = StringsConstants::breed,
            .description =
                Util::Substitute(StringsConstants::breed_elixir, elixirData->price, StringsConstants::feathers),
            .okLblText = StringsConstants::ok,
            .cancelLblText = StringsConstants::cancel,
            .okBtnClick = Bind(this, &BreedLabDialog::ElixirBreed),
            .cancelBtnClick = Bind(&DialogManager::HideAlertDialog),
        });
    } else {
        // FindParent can be used unchecked here, as RequireParents has just found both birds.
        for (const Side* side : {&female, &male}) side->FindParent()->birdData->canShowNotification = false;
        SendBreeding(GetBreedPrice());
    }
}

void BreedLabDialog::ElixirBreed() {
    DialogManager::HideAlertDialog();
    // The question may have stood open for a while, so the wheel, the feathers and the parents are
    // checked again. If one is lacking, nothing is sent and the lab stays open.
    if (!wheel || DataManager::User().feather < elixirData.value().price || !RequireParents()) return;
    SendBreeding();
}

void BreedLabDialog::SendBreeding(std::optional<int> goalPrice) {
    const Ref<BirdController> mother = female.FindParent();
    const Ref<BirdController> father = male.FindParent();
    // Type and club share are worked out before Hide resets the wheels, and the callback holds its
    // own copy of the share.
    const int breedType = wheel.value().EggTypeOf(eggColorMode);
    const bool isClubShareDue = eggColorMode != EggColorMode::parent;
    // The note's end, the egg and the club's share are written in one go.
    HttpClientManager::GetInstance().SendTogether([&] {
        // The hand-over comes first because the amounts it returns travel with the request for the
        // egg.
        const OutboxAmounts returns = UnfinishedBreeding::HandOver(mother, father);
        BreedManager::GetInstanse().BreedInLab(mother, father, elixirData ? &*elixirData : nullptr, breedType, returns,
                                               goalPrice, [this, isClubShareDue] {
                                                   if (isClubShareDue) AddClanExp();
                                               });
    });

    // Must follow the hand-over: Hide treats a wheel that is still set as one the player has left.
    Hide();
    DialogManager::GetInstance().ShowLoadingScreen();
    BreedBackground::ShowParticles();
}

bool BreedLabDialog::RequireParents() const {
    if (female.FindParent() && male.FindParent()) return true;
    Util::ShowToastMassage(StringsConstants::selectBirdsToBreed);
    return false;
}

void BreedLabDialog::AddClanExp() {
    // Without a club the share stays due. With one, the exchange stops a second grant: after an
    // elixir breeding the share was given before the question, and the callback of SendBreeding
    // finds the flag down.
    if (!DataManager::User().clanData || !std::exchange(isClubExpDue, false)) return;
    // Noted before the grant, so that the record already counts the share as given.
    UnfinishedBreeding::NoteClubExpGiven();
    GrantClubExp(BreedManager::GetInstanse().clubExp);
}

// Reads clanData unchecked, so the caller has to make sure that the player is in a club. The
// configuration can switch off the popup, but not the grant or the chat message.
void BreedLabDialog::GrantClubExp(int exp) {
    const UserData& user = DataManager::User();
    BreedManager& breeder = BreedManager::GetInstanse();
    const std::string text = std::to_string(exp);
    breeder.AddClanExp(user.clanData->clanId, text);
    breeder.SendMessage(Util::Substitute(StringsConstants::ADDED_CLUB_EXPS, text), Json{{"exp", text}}.dump(),
                        ChatItemData::TYPE_ADD_CLUB_EXP);
    if (user.configData.canShowClubExp) ShowClubExpPopup(exp);
}

}  // namespace nestvale
