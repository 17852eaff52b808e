/*
 * Makes another player a friend through the server. AddNeighbor checks for room and shows the
 * loading screen; OnNeighborAnswer hides it, adds the friend to the tab, has the goal counted and
 * runs the caller's callback last.
 */
#include "social/AddNeighbor.h"

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/FriendData.h"
#include "data/GoalData.h"
#include "data/UserData.h"
#include "rules/GoalManager.h"
#include "screens/social/FriendsDialog.h"
#include "screens/social/FriendsTab.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "util/Util.h"

namespace nestvale {
namespace {

using OnAdded = Callback<const std::shared_ptr<FriendData>&>;

bool HasRoomForFriend() {
    // Five entries mean four friends. std::ssize is signed, so an empty list gives -1 instead of
    // wrapping to a huge number.
    const auto friends = std::ssize(DataManager::User().friendsDataList) - 1;  // the list holds the player too
    return friends < Constants::FRIENDS_LIMIT;
}

void OnNeighborAnswer(const Json& answer, const OnAdded& onAdded) {
    DialogManager::GetInstance().HideLoadingScreen();
    const Json* neighbor = Util::OptObject(answer, "neighbor");
    // An answer without a "neighbor" object counts as a failure: the player gets a toast and
    // `onAdded` does not run.
    if (!neighbor) return Util::ShowToastMassage(StringsConstants::failure);

    const auto added = std::make_shared<FriendData>(*neighbor);
    FriendsDialog& friendsDialog = *GameScene::instance->friendsDialogScript;
    friendsDialog.friendsTabScript->AddFriend(added);
    GoalManager::getInstance().HandleGoal(GoalData::TYPE_HAVE_X_FRIEND);
    friendsDialog.EnableTouches();
    onAdded(added);
}

}  // namespace

void AddNeighbor(const std::string& userId, OnAdded onAdded) {
    if (!HasRoomForFriend()) return Util::ShowToastMassage(StringsConstants::friendsLimit);

    DialogManager::GetInstance().ShowLoadingScreen();
    HttpClientManager::GetInstance().AddNeighbor(
        userId, NewRequest(GameScene::instance, [onAdded](const Json& answer) { OnNeighborAnswer(answer, onAdded); }));
}

}  // namespace nestvale
