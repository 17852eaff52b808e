// The cage's background and its music, and a change of theme.

#include <filesystem>

#include "animation/SpineAnimationController.h"
#include "data/CageData.h"
#include "data/DataManager.h"
#include "data/GoalData.h"
#include "data/ShopItemData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/SpriteRenderer.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "loader/DataLoader.h"
#include "rules/ActionManager.h"
#include "rules/GoalManager.h"
#include "screens/shop/ItemBuyDialog.h"
#include "screens/shop/ShopDialog.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/SoundManager.h"
#include "shell/aviary/BrokenPack.h"
#include "shell/dialog/DialogManager.h"

namespace nestvale {
namespace {

// Puts up a theme's background, either an animated skeleton or a plain picture, and picks the
// music to go with it. A change of theme starts at the server: SetCurentTheme sends the request,
// DownloadTheme records the choice and fetches the files, and BgDownloadComplete closes the shop
// and calls setBackground. The folder and id pass through DataManager, so they must be in place
// before a background is built. Music falls back from the current feature's track to the theme's
// own and then to this one.
constexpr const char* DEFAULT_MUSIC = "normalsoundtrack";

/// The size that every background is made for. A picture is measured in its sprite's units, and one of another size
/// keeps that scale: it is drawn at its own size, not stretched to the screen.
const Vec2 BACKGROUND_SIZE(SpineAnimationController::BACKGROUND_WIDTH, SpineAnimationController::BACKGROUND_HEIGHT);
// Has to stay below BACKGROUND_SIZE, since constants in one file are initialised from top to
// bottom.
const Vec2 IMAGE_BACKGROUND_SIZE = BACKGROUND_SIZE / Sprite::DEFAULT_PIXELS_PER_UNIT;

/// Puts the new background in place of the old one, scaled so that one of `size` fills the screen.
void SetBgSize(const Ref<GameObject>& newBackground, Vec2 size) {
    Ref<GameObject>& background = DataManager::GetInstanse().background;
    if (background) background->Destroy();
    background = newBackground;
    // Each axis is scaled by itself. A view of 20 by 10 and a size of 10 by 10 give a scale of 2
    // by 1.
    background->SetLocalScale(Camera::Main().GetBounds().Size() / size);
}

void PlayBgSound(const std::string& name) {
    SoundManager::getInstance().PlayBgSound(name);
}

// Reads the skeleton from the manager's current folder. The id is used only for loading the
// sounds.
void setBackgroundSpine(const std::string& backgroundId) {
    const std::string folder = DataManager::GetInstanse().backgroundPath;
    SoundManager& sounds = SoundManager::getInstance();
    sounds.ClearBgSources();

    const Ref<GameObject> object = GameObject::Create("background");
    const Ref<SpineAnimationController> scenery = object->AddComponent<SpineAnimationController>();
    // The old background is replaced only in SetBgSize at the end, so when reading fails it stays
    // up and just the new object is destroyed.
    if (!Guard("Reading the theme", [&] { scenery->Init(folder); })) {
        object->Destroy();
        return DiscardBrokenPack(folder);
    }
    scenery->gotoAndPlay("animation");
    // Events in the animation carry the name of the sound to play, which is how the scenery
    // triggers its own sounds.
    scenery->playerAnim->state.onEvent += Bind(&PlayBgSound);
    for (const char* sound : {"sound", "sound1", "sound2"}) sounds.LoadBgAudio(object, backgroundId, folder, sound);
    SetBgSize(object, BACKGROUND_SIZE);
}

void setBackgroundImage() {
    const DataManager& manager = DataManager::GetInstanse();
    // The name comes from the manager's backGroundId, so that field and backgroundPath must belong
    // to the same theme.
    const std::string path = Util::JoinPath(manager.backgroundPath, manager.backGroundId + ".png");
    const TexturePtr texture = DataLoader::getInstance().FindTexture(path);
    // The texture must have been loaded already. If it is missing, the previous background stays.
    if (!texture) return Log::Error("The background {} is not loaded", path);

    const Sprite picture = Sprite::Whole(texture);
    const Ref<GameObject> object = GameObject::Create("backGround");
    object->AddComponent<SpriteRenderer>(picture);
    SetBgSize(object, IMAGE_BACKGROUND_SIZE);
}

void ShowThemeFailure(const std::string& failure) {
    Log::Error("ERRRRROR THEME: {}", failure);
    DialogManager::GetInstance().ShowFailureAlert();
}

}  // namespace

void GameScene::setBackground(const std::string& backgroundId) {
    const std::map<std::string, bool>& isSkeletal = DataManager::User().userThemeIdsDic;
    // An id that the map does not know is treated as a picture. The contains test is needed
    // because at would throw for it.
    if (isSkeletal.contains(backgroundId) && isSkeletal.at(backgroundId)) {
        setBackgroundSpine(backgroundId);
    } else {
        setBackgroundImage();
    }
    PlayDefaultMusic();
}

// Tries the sources in order and stops at the first that plays. Each is compared with
// currentMusicStr first, so a track that is already running is not started again.
void GameScene::PlayDefaultMusic() {
    SoundManager& sounds = SoundManager::getInstance();
    if (!currentFeature.empty()) {
        // Drops the first character, so "Xabc" becomes "abc". The check above guarantees that
        // there is one to drop.
        const std::string featureMusic = currentFeature.substr(1);
        if (sounds.currentMusicStr == featureMusic || sounds.playMusic(featureMusic, musicSource)) return;
    }

    const DataManager& manager = DataManager::GetInstanse();
    if (sounds.currentMusicStr == manager.backGroundId) return;
    if (sounds.LoadBgMusic(manager.backGroundId, manager.backgroundPath, musicSource)) return;
    if (sounds.currentMusicStr != DEFAULT_MUSIC) sounds.playMusic(DEFAULT_MUSIC, musicSource);
}

// Nothing about the player's theme changes here until the server has answered.
void GameScene::SetCurentTheme(const std::shared_ptr<ShopItemData>& itmData) {
    const Request request = NewRequest(this, [this, itmData](const Json& answer) {
        // The shop's overlay is up, and only the end of the download would take it away.
        if (Guard("Changing the theme", [&] { DownloadTheme(itmData, answer); })) return;
        DialogManager::GetInstance().ShowFailureAlert();
    });
    // The error handler opens an alert, so it is moved to the main thread.
    request->onError += OnMainThread(Bind(&ShowThemeFailure));
    HttpClientManager::GetInstance().SetTheme(itmData->ItemId, request);
}

void GameScene::DownloadTheme(const std::shared_ptr<ShopItemData>& theme, const Json& answer) {
    // The id becomes a folder name and part of a URL below, so it goes through this check before
    // any state is touched.
    const std::string id = Util::CheckedSegment(theme->ItemId);
    DataManager& manager = DataManager::GetInstanse();
    UserData& user = DataManager::User();
    user.currentTheme = id;
    manager.GetUserCurCage()->themeId = id;
    // setBackground reads this entry to choose between skeleton and picture. try_emplace leaves
    // the value of an already known theme as it was.
    user.userThemeIdsDic.try_emplace(id, theme->isSpine);
    GoalManager::getInstance().HandleGoal(GoalData::TYPE_BUY_THEME, theme->SalePrice());

    PackFiles files;
    if (theme->isSpine) {
        files.AddBackground(Util::GetObject(answer, "background_resources"));
    } else {
        // These two fields are where setBackgroundImage looks for the picture, so they are set
        // before the download can complete.
        manager.backGroundId = id;
        manager.backgroundPath = Util::JoinPath(Constants::SHOP_BACKGROUND_PATH(), id);
        std::filesystem::create_directories(manager.backgroundPath);
        files.Add(Global::themeURL + "backgrounds/" + id + "/" + id + ".png", manager.backgroundPath);
    }
    files.Download(Bind(this, [this, id] { BgDownloadComplete(id); }));
    ActionManager::instanse->DoAction(ActionManager::ACTION_BUY_THEME, theme, false);
}

// Clears away the loading screen and the shop dialogs first, then shows the new background.
void GameScene::BgDownloadComplete(const std::string& backgroundId) {
    DialogManager::GetInstance().HideLoadingScreen();
    if (itemBuyDialogScript->IsOpen) itemBuyDialogScript->Hide();
    if (ShopDialogScript->IsOpen) ShopDialogScript->Hide();
    setBackground(backgroundId);
}

}  // namespace nestvale
