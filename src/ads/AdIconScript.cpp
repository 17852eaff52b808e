/*
 * Runs the house ad's icon and decides when the dialog opens. The picture arrives through
 * AdImagesDataLoader, which calls ShowPicture; that sets ready, and the next Update plans one
 * opening by itself. A press on the button and the planned opening both end in ShowAdDialog, which
 * creates the dialog on first use and holds it back behind a loading screen.
 */
#include "ads/AdIconScript.h"

#include "ads/APIManager.h"
#include "ads/AdDialogScript.h"
#include "ads/AdManager.h"
#include "data/PreferenceManager.h"
#include "engine/ui/Widgets.h"
#include "screens/shop/TutorialDialog.h"
#include "shell/GameScene.h"
#include "shell/dialog/AlertDialog.h"
#include "shell/dialog/Loading.h"
#include "shell/dialog/LoadingBlack.h"
#include "shell/input/InputController.h"

namespace nestvale {
namespace {

constexpr float SECONDS_BEFORE_OPENING = 5;

}  // namespace

Ref<AdIconScript> AdIconScript::Create() {
    return ui::Layout::Instantiate("ads/icon.xml", InputController::GetInstance().uiPanel)
        ->AddComponent<AdIconScript>();
}

void AdIconScript::OnAdded() {
    ui::Find(*this, "Ad Icon", button);
    ui::Find(*this, "Ad Icon Picture", adTexture);
    button->onClick += Bind(this, &AdIconScript::ShowAdDialog);
}

void AdIconScript::ShowPicture(std::shared_ptr<Texture> picture) {
    adTexture->texture = std::move(picture);
    button->SetVisible(true);
    ready = true;
}

void AdIconScript::Update() {
    APIManager::GetInstance().Download();
    // The flag is exchanged only once ready holds, so planning happens in a single frame and is
    // not tried again, even when PlanOpening declines.
    if (ready && !std::exchange(timerSeted, true)) PlanOpening();
    tasks.Update();
}

void AdIconScript::PlanOpening() {
    const AdData& ad = *AdManager::GetInstance().adData;
    const GameScene& gameScene = *GameScene::instance;
    const int count = PreferenceManager::getInstance().GetInterstatialAdCount(ad.id);
    // With fullscreenCount at 2, stored counts of 0, 1 and 2 pass and 3 does not, which makes
    // three openings.
    if (count > ad.fullscreenCount || gameScene.tutorialDialogScript->IsOpen || gameScene.alertDialogScript->IsOpen)
        return;

    // Counted when planned, so a start that ends within the five seconds still uses one up.
    PreferenceManager::getInstance().SetInterstatialAdCount(ad.id, count + 1);
    CallAfter(SECONDS_BEFORE_OPENING, Bind(this, &AdIconScript::ShowAdDialog));
}

void AdIconScript::ShowAdDialog() {
    if (!adDialogScript) adDialogScript = AdDialogScript::Create();

    const GameScene& gameScene = *GameScene::instance;
    const Action show = Bind(adDialogScript, &AdDialogScript::Show);
    if (gameScene.loadingDialog->isOpen) {
        gameScene.loadingDialog->onHide += show;
    } else if (gameScene.loadingBlackDialog->isOpen) {
        gameScene.loadingBlackDialog->onHide += show;
    } else {
        // Show ignores a call while the dialog is open, so a press shortly before the planned
        // opening does not open it twice.
        show();
    }
}

void AdImagesDataLoader::getAdIconsAndImages(const std::shared_ptr<AdData>& adData) {
    const Ref<AdIconScript> icon = AdManager::GetInstance().adIcon;
    APIManager::GetInstance().DownLoadAdIcon(adData->iconUrl, Bind(icon, [icon, adData](const std::string& file) {
                                                 adData->icon = APIManager::GetInstance().textures.at(file);
                                                 icon->ShowPicture(adData->icon);
                                             }));
}

}  // namespace nestvale
