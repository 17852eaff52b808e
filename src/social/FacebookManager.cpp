/*
 * Logs the player in to Facebook, reads the profile through Graph queries and has the server tie
 * the account to this game. Each step starts the next from its callback: login, profile query,
 * connect request, answer. A choice between two games either restores the other one or sends a
 * second request, whose answer is handled like the first. The picture and the friend lists are
 * filled in as downloads and answers arrive.
 */
#include "social/FacebookManager.h"

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/PreferenceManager.h"
#include "engine/Log.h"
#include "engine/ui/Picture.h"
#include "loader/DataLoader.h"
#include "platform/Facebook.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {
namespace {

// The Graph API returns the id without being asked for it, and Connect relies on that.
constexpr const char* PLAYER_QUERY = "/me?fields=email,name,picture.type(large)";
// Facebook nests the list as friends.data, and it holds only friends who use the app too.
constexpr const char* FRIENDS_QUERY = "/me?fields=friends.fields(id,name,picture.type(large))";

// Profile fields may be absent, such as the email of a player who withheld that permission; they
// then count as empty.
std::string GetDataValueForKey(const Json& object, const char* key) {
    return Util::OptString(object, key, "");
}

std::string PictureUrlOf(const Json& person) {
    return GetDataValueForKey(Util::GetObject(Util::GetObject(person, "picture"), "data"), "url");
}

void SwitchToGame(const std::string& restoringUserId) {
    PreferenceManager::getInstance().SetJustConnected(true);
    GameScene::instance->RestoreLinkedGame(restoringUserId);
}

}  // namespace

// The SDK has to be initialized before it can take the activation, so on a first call that waits
// for Init's callback. The plus sign turns the captureless lambda into a plain function pointer.
void FacebookManager::ActivateApp() {
    const auto activate = [] { Facebook::Current().ActivateApp(); };
    if (Facebook::Current().IsInitialized()) return activate();
    Log::Debug("=====fb init");
    Facebook::Current().Init(Bind(+activate));
}

void FacebookManager::FacebookLogin() {
    Facebook::Current().LogIn({"public_profile", "email", "user_friends"}, Bind(this, &FacebookManager::OnLoggedIn));
}

void FacebookManager::OnLoggedIn() {
    Facebook& facebook = Facebook::Current();
    if (!facebook.IsLoggedIn()) return;

    DataManager::User().fbId = facebook.GetUserId();
    facebook.ActivateApp();
    facebook.GraphRequest(PLAYER_QUERY, Bind(this, &FacebookManager::Connect));
}

void FacebookManager::Connect(const Json& me) {
    // Has to come first: it fills userPicUrl, which the connect request sends. The download of the
    // picture itself may end later.
    TakePicture(me);
    DataManager::User().fbId = Util::GetString(me, "id");
    HttpClientManager::GetInstance().ConnectToFb(DataManager::User().fbId, Util::GetString(me, "name"),
                                                 GetDataValueForKey(me, "email"), userPicUrl,
                                                 NewRequest(this, &FacebookManager::OnConnectAnswer));
}

// The request of KeepThisGame ends here as well, so another "replace" would put the question
// again.
void FacebookManager::OnConnectAnswer(const Json& answer) {
    const std::string status = GetDataValueForKey(answer, "status");
    if (status == "replace") return AskWhichGame(answer);
    if (status == "add" || status == "done") return Util::ShowToastMassage(StringsConstants::success);

    Util::ShowToastMassage(StringsConstants::failure);
    DialogManager::HideAlertDialog();
}

void FacebookManager::AskWhichGame(const Json& answer) {
    const std::string& caption = StringsConstants::game_restart_btn_text;
    const std::string otherId = Util::GetString(answer, "restoringUserId");
    // If the server's game is at level 12 and this one at 7, OK shows 12 and restores the server's
    // game, while cancel shows 7 and keeps this one. The id is captured by value, since the button
    // may be pressed long after the answer is gone.
    DialogManager::GetInstance().ShowAlertDialog(
        {.title = StringsConstants::game_exists,
         .description = StringsConstants::game_exists_desc,
         .okLblText = Util::Substitute(caption, Util::GetString(answer, "restoringUserLvl")),
         .cancelLblText = Util::Substitute(caption, DataManager::User().level),
         .okBtnClick = Bind(this, [otherId] { SwitchToGame(otherId); }),
         .cancelBtnClick = Bind(this, &FacebookManager::KeepThisGame)});
}

void FacebookManager::KeepThisGame() {
    DialogManager::HideAlertDialog();
    HttpClientManager::GetInstance().UpdateGooglePlusOrFbMap(DataManager::User().fbId, "fb",
                                                             NewRequest(this, &FacebookManager::OnConnectAnswer));
}

void FacebookManager::LogOutSuccess() {
    Facebook::Current().LogOut();
}

void FacebookManager::UpdateGooglePlusOrFbMapHandle() {
    GlobalScene::RestartGame();
}

void FacebookManager::GetUserInfo() {
    if (!Facebook::Current().IsLoggedIn()) return;
    Facebook::Current().GraphRequest(PLAYER_QUERY, Bind(this, &FacebookManager::TakePicture));
}

void FacebookManager::TakePicture(const Json& me) {
    userPicUrl = PictureUrlOf(me);
    DownloadPicture();
}

void FacebookManager::DownloadPicture() {
    if (userPicUrl.empty()) return;
    const auto keep = [this](const std::string& path) { fbTexture = DataLoader::getInstance().FindTexture(path); };
    HttpClientManager::GetInstance().Download(userPicUrl, Constants::DATA_PATH() + "/avatars", false, Bind(this, keep));
}

// The widget gets the texture that is there now. A download that ends later sets fbTexture but not
// the widget, so the caller has to call again.
void FacebookManager::SetFbAvatar(ui::Picture& picture) {
    if (!fbTexture) DownloadPicture();
    picture.texture = fbTexture;
}

void FacebookManager::GetFBFriends() {
    if (!Facebook::Current().IsLoggedIn()) return;
    Facebook::Current().GraphRequest(FRIENDS_QUERY, Bind(this, &FacebookManager::GetFriendsResponce));
}

void FacebookManager::GetFriendsResponce(const Json& answer) {
    Log::Info("Facebook friends: {}", Util::ToJsonText(answer));
    const Json* friends = Util::OptObject(answer, "friends");
    // An answer without friends leaves the earlier lists as they were.
    if (!friends) return;

    fbFriendsIds.clear();
    friendsPictureURL.clear();
    friendsName.clear();
    for (const Json& person : Util::GetList(*friends, "data")) {
        const std::string id = GetDataValueForKey(person, "id");
        fbFriendsIds += (fbFriendsIds.empty() ? "" : ",") + id;
        friendsPictureURL.insert_or_assign(id, PictureUrlOf(person));
        friendsName.insert_or_assign(id, GetDataValueForKey(person, "name"));
    }
}

}  // namespace nestvale
