#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Singleton.h"
#include "engine/ui/Fwd.h"
#include "util/Json.h"

namespace nestvale {

class Texture;

/// Links the player's game to a Facebook account. When the server holds another game for that account, the player
/// chooses between the two, and nothing on the device changes unless the other one is chosen.
class FacebookManager : public Singleton<FacebookManager> {
public:
    /// Starts the platform if need be, and reports the activation of the app.
    static void ActivateApp();

    /// A login that fails or is cancelled ends without a word.
    void FacebookLogin();
    // These two do nothing while nobody is logged in.
    void GetUserInfo();
    void GetFBFriends();
    /// Without a picture yet, it starts the download and leaves the widget empty.
    void SetFbAvatar(ui::Picture& picture);
    static void LogOutSuccess();
    /// Restarts the game.
    static void UpdateGooglePlusOrFbMapHandle();

    std::string userPicUrl;
    std::shared_ptr<Texture> fbTexture;
    /// Of the last friends query: the ids joined by ",", and by id their pictures and names.
    std::string fbFriendsIds;
    std::map<std::string, std::string> friendsPictureURL, friendsName;

private:
    void OnLoggedIn();
    void Connect(const Json& me);
    void TakePicture(const Json& me);
    void DownloadPicture();
    void GetFriendsResponce(const Json& answer);
    void OnConnectAnswer(const Json& answer);
    void AskWhichGame(const Json& answer);
    void KeepThisGame();
};

}  // namespace nestvale
