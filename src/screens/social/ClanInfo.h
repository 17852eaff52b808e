#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class ClanDialog;
class ClanMemberItem;
struct ClanData;
struct ClanMemberData;

/// The page of the club dialog that shows one club, the player's or any other, with its members.
class ClanInfo final : public Component {
public:
    explicit ClanInfo(ClanDialog& dialog);

    void InitClanInfo(std::shared_ptr<ClanData> club, bool fromSearch, bool createItems);
    bool ShowsOwnClub() const;
    void ScrollToStart();

    void AddMemberItem(const std::shared_ptr<ClanMemberData>& member);
    void RemoveMemberItem(const ClanMemberData& member);
    void UpdateItemRole(const ClanMemberData& member);
    void ClearmemberItemsControlPanel();

    /// Adds experience to the player's club, whichever club is on the page, and raises its level as far as that goes.
    void ChangeClanExpAndLevel(const std::string& exp);
    /// The first boost of the club's level, in percent.
    static int GetCurrentBoostValue(const ClanData& club);

private:
    void OnAdded() override;
    void ShowButtons();
    void CreateClanMembersItems();
    void ClearMembersView();
    void SetClanExpSlider();
    void ShowProgress(int levelStart, int levelEnd);

    void GoBack();
    void ShowClubBoostView();
    void InitBoostDialog();
    void JoinClan();
    void JoinToClan();
    void LeaveClan();
    void LeaveFromClan();

    Ref<ClanDialog> dialog;
    std::shared_ptr<ClanData> clanData;
    bool isFromSearch = false;
    std::vector<Ref<ClanMemberItem>> membersItems;

    Ref<ui::Label> nameLabel, typeLabel, descriptionLabel, requiredLevelLabel, membersCountLabel;
    Ref<ui::Label> levelLabel, expLabel, barValueLabel, currentBoostLabel;
    Ref<ui::Sprite> clanIcon;
    Ref<ui::ProgressBar> clanExpSlider;
    Ref<ui::Widget> boostContainer, membersListGrid;
    Ref<ui::ScrollView> membersScroll;
    Ref<ui::Button> joinButton, leaveButton, editButton, backButton;
};

}  // namespace nestvale
