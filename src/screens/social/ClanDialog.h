#pragma once

#include <memory>
#include <string>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"
#include "util/Json.h"

namespace nestvale {

class BoostInfo;
class ClanInfo;
class ClanToggles;
struct ClanData;

/// The club screen: a row of tabs above one panel at a time. The form that creates or edits a club is in
/// ClanDialogForm.cpp.
class ClanDialog final : public Dialog {
public:
    /// None until the dialog has been shown.
    static inline Ref<ClanDialog> instance;

    Ref<ClanInfo> clanInfo;
    /// The player's club page, or without a club the join list, must be rebuilt when it is next shown.
    bool update = true;

    void Show() override;
    void Hide() override;

    // The two ways in, with and without a club; either may go straight to a search for a club's name.
    void InitMyRoomView(bool searchUser = false, const std::string& searchUserName = {});
    void JoinTabSelected(bool searchUser = false, const std::string& searchUserName = {});

    /// The club page as it was left, or the player's club if that is due.
    void ShowMyRoom();
    /// Shows a club on the page, and leaves the member rows as they are.
    void OpenClanInfo(const std::shared_ptr<ClanData>& clanData);
    void ActivateJoinView(bool isLeave);
    void ActivateSearchView();
    /// Shows the panel of boosts, for the caller to fill.
    BoostInfo& ActivateBoostView();

    void SetSearchHint(int count);
    void InitSearchList(const Json& answer);
    void ShowInboxNotification();
    void InitInboxView();

    /// Opens the form on the player's club.
    void EditClan();
    void ResetCreateView();

private:
    static constexpr int FLAG_COUNT = 20;

    void OnAdded() override;
    void Start() override;
    Ref<ClanToggles> BindTab(const char* name, Action onClick);
    void ShowPanel(const Ref<GameObject>& panel);
    void ShowTabs(bool isInClub);
    void SelectToggle(const Ref<ClanToggles>& toggle);
    void SelectJoinButton();
    void InitJoinList();
    void SetJoinListItems(const Json& answer);
    void SelectSearchTab(const std::string& clubName);
    void InitSearchView();
    void FillClanList(ui::Widget& list, const Json& answer, bool isFromSearch);
    void OpenListedClan(const std::shared_ptr<ClanData>& clanData, bool isFromSearch);
    void ActivateInboxView();

    void BindForm();
    void CreateClanTabSelected(bool isEdit);
    void InitFlagView(bool isEditMode);
    bool validateInputData(bool editMode);
    std::string GetRequiredLevel() const;
    void CreateClan();
    void SaveClan();

    Ref<GameObject> clanInfoPanel, joinPanel, searchPanel, inboxPanelView, createPanel, flagsPanel, clanBoostView;
    Ref<ClanToggles> myRoomToggle, joinToggle, searchToggle, inboxToggle, createToggle, currentToggle;
    Ref<ui::Widget> joinList, searchList, inboxList, flagGrid;
    Ref<ui::TextInput> searchInput;
    Ref<ui::Label> searchHintLabel;

    Ref<ui::TextInput> clanName, clanDesc, clanRequired;
    Ref<ui::Label> nameRequired, descRequired;
    Ref<ui::Sprite> roomSymbol;
    Ref<ui::Toggle> openTypeToggle, inviteTypeToggle;
    Ref<ui::Button> browseButton, createButton, saveButton, backFromEditButton, backFromFlagsButton;
    int createClanPrice = 0;
    std::string clanFlagId = "1";
    int clanTypeValue = 1;
};

}  // namespace nestvale
