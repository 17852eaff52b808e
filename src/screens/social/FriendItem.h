#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

struct FriendData;

/// One player in the friends list, where it shows the rank, or in the community, where it shows the club.
class FriendItem final : public Component {
public:
    static Ref<FriendItem> Create(GameObject& list);

    Ref<ui::Label> userName;

    /// For the tab that the friends dialog is showing.
    void InitFriendItem(std::shared_ptr<FriendData> player, int index);
    void ChangeToVisitBtn();
    void ChangeToAddBtn();
    /// Shows or takes away the mark of a recent visit.
    void SetVisitedDate();
    void ShowBtnRemove();
    void HideBtnRemove();

private:
    void OnAdded() override;
    bool IsOwnRow() const;
    bool IsFriendInClan() const;
    void ShowClub();
    void Visited();
    void NotVisited();

    void AddUser();
    void OnUserAdded(const std::shared_ptr<FriendData>& added);
    void VisitUser();
    void RemoveUser();
    void InviteToClub();
    void SendInvitation();
    void ShowFriendClub();

    std::shared_ptr<FriendData> friendData;
    Ref<ui::Button> visitBtn, inviteBtn, removeBtn, clubInfo;
    Ref<GameObject> visitedFlag;
};

}  // namespace nestvale
