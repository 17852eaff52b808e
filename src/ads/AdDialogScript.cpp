/*
 * Shows the drawn house ad over the game and hides the game's interface meanwhile. Show fetches
 * the interface and the ad on its first call, then either covers the scene at once or waits for
 * OnImageLoaded. The close button and a press on the picture both go through Hide, which leaves
 * the actual closing to Update.
 */
#include "ads/AdDialogScript.h"

#include "ads/APIManager.h"
#include "ads/AdConstants.h"
#include "ads/AdManager.h"
#include "data/DataManager.h"
#include "engine/Device.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Widgets.h"
#include "shell/input/InputController.h"

namespace nestvale {
namespace {

/// The part of the picture that leads to the store: all but a border as wide as the close button.
class ImageScript final : public ui::Widget {
public:
    explicit ImageScript(Ref<AdDialogScript> adDialog) : adDialog(std::move(adDialog)) { hasCollider = true; }

private:
    void OnPress(Vec2) override { adDialog->PlayNow(); }

    Ref<AdDialogScript> adDialog;
};

}  // namespace

Ref<AdDialogScript> AdDialogScript::Create() {
    instance = ui::Layout::Instantiate("ads/dialog.xml")->AddComponent<AdDialogScript>();
    return instance;
}

void AdDialogScript::OnAdded() {
    ui::Find(*this, "Ad Picture", imageRenderer);
    const auto closeBtn = ui::Find<ui::Button>(*this, "Close Ad");
    closeBtn->onClick += Bind(this, &AdDialogScript::Hide);

    const Ref<GameObject> link = GameObject::Create("Ad Link", imageRenderer->GetObject());
    link->SetSiblingIndex(0);
    // A picture of 800 by 600 with a close button of 50 by 50 gets a pressable area of 700 by 500.
    link->AddComponent<ImageScript>(this)->SetSize(imageRenderer->GetSize() - 2.f * closeBtn->GetSize());
}

void AdDialogScript::Show() {
    if (IsOpen) return;
    IsOpen = true;
    GetObject().SetActive(true);
    if (std::exchange(isFirstTime, false)) {
        uiRoot = InputController::GetInstance().uiRoot;
        data = AdManager::GetInstance().adData;
    }
    if (data->image) {
        CoverScene();
    } else {
        LoadImage();
    }
}

void AdDialogScript::LoadImage() {
    APIManager::GetInstance().Download(data->imageUrl, AdConstants::SHOP_BACKGROUND_PATH(),
                                       Bind(this, &AdDialogScript::OnImageLoaded));
}

// The picture is kept even if the dialog was closed while it loaded, so the next Show covers the
// scene without a download.
void AdDialogScript::OnImageLoaded(const std::string& file) {
    data->image = APIManager::GetInstance().textures.at(file);
    if (IsOpen) CoverScene();
}

void AdDialogScript::CoverScene() {
    imageRenderer->texture = data->image;
    imageRenderer->SetVisible(true);
    uiRoot->SetActive(false);
}

// Ignored while closed; otherwise the leftover request would shut the next opening on its first
// frame.
void AdDialogScript::Hide() {
    if (IsOpen) isReady = true;
}

void AdDialogScript::Update() {
    if (!std::exchange(isReady, false)) return;
    IsOpen = false;
    GetObject().SetActive(false);
    uiRoot->SetActive(true);
}

// The ad's id and the player's are stored before the store page opens, as the game may not live on
// behind it. AdManager::SettleInstalled reads both at a later start.
void AdDialogScript::PlayNow() {
    AdManager::GetInstance().SetRewardTimer();
    SettingsStore::SetString(AdManager::AD_APP_ID, std::to_string(data->id));
    SettingsStore::SetString(AdManager::AD_APP_PLAYER, DataManager::User().id);
    Device::OpenUrl(data->actionUrl);
    AdManager::GetInstance().DestroyAdIcon();
    Hide();
}

}  // namespace nestvale
