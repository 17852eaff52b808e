// What the HUD's buttons do.

#include <filesystem>

#include "ads/AdvertManager.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/FriendData.h"
#include "data/PreferenceManager.h"
#include "engine/Host.h"
#include "engine/Texture.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widgets.h"
#include "rules/ActionManager.h"
#include "rules/BreedManager.h"
#include "screens/breeding/BirdDialog.h"
#include "screens/breeding/BirdListDialog.h"
#include "screens/breeding/BreedLabDialog.h"
#include "screens/breeding/CagesDialog.h"
#include "screens/breeding/RouletteEggDialog.h"
#include "screens/shop/GoalsDialog.h"
#include "screens/shop/NewsDialog.h"
#include "screens/shop/Rename.h"
#include "screens/shop/SettingsDialog.h"
#include "screens/shop/ShopDialog.h"
#include "screens/shop/SpecialOfferDialog.h"
#include "screens/social/Chat.h"
#include "screens/social/ClanDialog.h"
#include "screens/social/FriendsDialog.h"
#include "shell/GameScene.h"
#include "shell/SoundManager.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/ScreenShotDialog.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

bool IsVisiting() {
    return Global::currentViewMode == Global::viewModeFriend;
}

Action Opening(const Ref<Dialog>& dialog) {
    return Bind(dialog, &Dialog::Show);
}

void RewardVideo() {
    const int feathers = DataManager::Config().adRewardFeathers;
    // The amount is read once, so that the feathers credited and the number that floats up can't
    // differ.
    ActionManager::instanse->DoAction(ActionManager::ACTION_ADD_FEATHER, feathers, false);
    Util::AnimateMoney(std::to_string(feathers));
}

}  // namespace

// Meant to run once, since handlers are added and a second call would make a click act twice.
// Opening takes its dialog at this moment, so the dialogs bound that way must be set beforehand;
// the handlers bound to the scene look up their dialogs when clicked.
void GameScene::BindButtons() {
    settingsBtn->onClick += Opening(settingsDialog);
    specialOfferBtn->onClick += Opening(specialOfferDialog);
    goalButton->GetComponent<ui::Button>()->onClick += Opening(goalsDialogScript);
    // One button with two jobs: in a friend's cage it leads home. ArrangeHudForView changes its
    // picture and text to match.
    shopBtn->onClick += Bind(this, [this] { IsVisiting() ? HomeBtnPressed() : ShopDialogScript->Show(); });
    chatRoomButton->onClick += Bind(this, [this] { initClanDialog(); });
    chatButton->onClick += Bind(this, &GameScene::initChat);
    birdListBtn->onClick += Bind(this, &GameScene::ShowBirdListDialog);
    newsBtn->onClick += Bind(this, &GameScene::ShowNewsDialog);
    cagesBtn->onClick += Bind(this, &GameScene::InitCageCells);
    friendsBtn->onClick += Bind(this, &GameScene::InitFriendsDialog);
    breedLabBtn->onClick += Bind(this, &GameScene::InitBreedLab);
    cageNameBtn->onClick += Bind(this, &GameScene::RenameCage);
    skipBreedingBtn->onClick += Bind(this, &GameScene::SkipBreeding);
    fullScreenBtn->onClick += Bind(this, &GameScene::FullScreenBtnPressed);
    screenShotBtn->onClick += Bind(this, &GameScene::ScreenShot);
    getFreeFeatherBtn->onClick += Bind(this, &GameScene::OfferFreeFeathers);

    // One tap on these both closes a bird's popup and does their work.
    birdDialogScript->onShow += Bind(this, [this] { ui::SetColliders(bottomRightAnchor, true); });
}

void GameScene::ShowBirdListDialog() {
    birdListDialog->Show();
}

void GameScene::ShowNewsDialog() {
    newsDialog->Show();
}

// Takes the text out of the label now, so the dialog doesn't depend on what the label shows later.
void GameScene::ShowRouletteEggDialog(const ui::Label& title, const Ref<GameObject>& egg) {
    rouletteEggDialogScript->Show(title.GetText(), egg);
}

// At home this opens the player's own cages. On a visit it opens the switch dialog with the
// friend's cages and the index of the one on screen, which needs currentFriend to be set.
void GameScene::InitCageCells() {
    if (!IsVisiting()) return cagesDialogScript->ShowOwnCages();
    const UserData& user = DataManager::User();
    cagesSwitchDialogScript->Show();
    cagesSwitchDialogScript->InitSwitchCageView(*user.currentFriend->Cages, user.cageData->index, {},
                                                /*isBirdSwitch=*/false, /*isFriendMode=*/true);
}

void GameScene::InitFriendsDialog() {
    // Without a name, this press opens the rename dialog only, and the friends dialog stays shut.
    if (!PreferenceManager::getInstance().HasName()) return renameUserScript->Show();
    friendsDialogScript->Show();
    friendsDialogScript->FriendTabSelected();
}

// An empty clanName means that no particular clan is asked for; the dialog gets that as a flag
// beside the name. The level is checked here too, so a caller other than the button can't get a
// low-level player in.
void GameScene::initClanDialog(const std::string& clanName) {
    const UserData& user = DataManager::User();
    if (user.level < Constants::CHAT_BUTTON_LEVEL) {
        Util::ShowToastMassage(Util::Substitute(StringsConstants::UNLOCKS_AT_LEVEL, Constants::CHAT_BUTTON_LEVEL));
        return;
    }
    clanDialog->Show();
    // Opening the dialog is what clears the badge; a player turned away by the level check keeps
    // it.
    clubInfoSprite->SetActive(false);
    // A member lands in their own clan's room, anybody else on the tab for joining one.
    if (user.clanData) {
        clanDialog->InitMyRoomView(!clanName.empty(), clanName);
    } else {
        clanDialog->JoinTabSelected(!clanName.empty(), clanName);
    }
}

// Works as a toggle: with the chat open it closes it and does nothing more. DisableChatButton
// relies on this to shut an open chat.
void GameScene::initChat() {
    if (chatScript->isOpen) return chatScript->Close();
    // The chat's tab sits on the HUD, and a fade that went on would hide the way to close it again.
    LeaveFullScreen();
    chatScript->Open();
    chatScript->InitChat();
}

void GameScene::InitBreedLab() {
    breedLabScript->Show();
}

void GameScene::RenameCage() {
    // A friend's cage can't be renamed, so on a visit the press does nothing.
    if (!IsVisiting()) DialogManager::GetInstance().ShowCageRenameDialog();
}

void GameScene::SkipBreeding() {
    BreedManager::GetInstance().Skip();
}

void GameScene::ScreenShot() {
    const std::filesystem::path folder = Constants::SCREENSHOT_PATH();
    // Does nothing if the folder is there already; without it, the first picture would have
    // nowhere to go.
    std::filesystem::create_directories(folder);
    SoundManager::getInstance().playSound("chktz", clickSoundSource);

    Image photo = Host::Get().CaptureWorld();
    // Has to come before the next line, which moves the pixels out of photo. The file name is
    // fixed, so a new screenshot replaces the last one.
    photo.SavePng(folder / "screenshot.png");
    screenShotDialogScript->setSprite(Texture::FromImage(std::move(photo)));
    screenShotDialogScript->Show();
}

// Checks for a video first, so that the player gets a toast rather than a press without effect.
void GameScene::OfferFreeFeathers() {
    AdvertManager& videos = AdvertManager::GetInstance();
    if (!videos.AdExists("")) return Util::ShowToastMassage(StringsConstants::NO_VIDEO_AVAILABLE);
    // The feathers are given in the callback, not here, so starting a video alone earns nothing.
    videos.ShowAd(Bind(this, [] { RewardVideo(); }), "FreeFeather", {});
}

}  // namespace nestvale
