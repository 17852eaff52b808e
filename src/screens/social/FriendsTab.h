#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

struct FriendData;
class FriendItem;

/// The ranking of the player among the friends: one row for each entry of the profile's list.
class FriendsTab final : public Component {
public:
    /// Has the next UpdateView rebuild the rows.
    bool update = false;

    /// Rebuilds the rows if `update` is set or the list has changed its length.
    void UpdateView();
    void InitVisitedFriends();
    void ShowRemoveBtns();
    void HideRemoveBtns();
    void UserRenamed(const std::string& newName);

    /// Into the profile's list, behind all friends of a higher level.
    void AddFriend(const std::shared_ptr<FriendData>& friendData);
    void DeleteFriend(const FriendData& friendData);

private:
    void OnAdded() override;
    void Update() override;
    void AddFriendBtn();

    Ref<GameObject> gridView;
    Ref<ui::Button> removeFriendsBtn;
    Ref<ui::Label> removeLabel;
    std::vector<Ref<FriendItem>> friendItemList;
    /// The player's own row.
    Ref<FriendItem> userItem;
    bool removeBtnsVisible = false;
};

}  // namespace nestvale
