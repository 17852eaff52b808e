/*
 * Sends a new name to the server and, once it is accepted, carries it into the user data, the
 * preferences and the open or closed friends dialog. The work is split by the request: RenameUser
 * starts it, and OnRenamed finishes it when the answer comes.
 */
#include "screens/shop/Rename.h"

#include "data/DataManager.h"
#include "data/FriendData.h"
#include "data/PreferenceManager.h"
#include "engine/ui/Label.h"
#include "screens/shop/ProfileTab.h"
#include "screens/social/FriendsDialog.h"
#include "screens/social/FriendsTab.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {

void Rename::RenameUser(const std::string& name) {
    // Kept in a field because TakeName needs it after the answer has come.
    curName = name;
    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager::GetInstance().RenameUser(curName, NewRequest(this, &Rename::OnRenamed));
}

void Rename::OnRenamed(const Json& answer) {
    DialogManager::GetInstance().HideLoadingScreen();
    // The server refuses a name by answering with the old one.
    if (Util::OptString(answer, "name", "") == DataManager::User().firstName) {
        // Returns without Hide, so the player can try another name.
        return Util::ShowToastMassage(StringsConstants::userRenameFailed);
    }

    // Runs before the friends dialog is opened, so that the data already holds the new name by
    // then.
    TakeName();
    Util::ShowToastMassage(StringsConstants::userRenameSuccess);
    if (!gameScene()->friendsDialogScript->IsOpen) gameScene()->InitFriendsDialog();
    Hide();
}

void Rename::TakeName() {
    UserData& user = DataManager::User();
    user.firstName = curName;
    user.userFriendData->FirstName = curName;
    PreferenceManager::getInstance().SetHasName(true);

    FriendsDialog& friends = *gameScene()->friendsDialogScript;
    friends.profileTabScript->userName->SetText(curName);
    friends.friendsTabScript->UserRenamed(curName);
}

}  // namespace nestvale
