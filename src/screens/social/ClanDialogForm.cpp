// The form of the club dialog, which creates a club or edits the player's, and its flag chooser.

#include "data/ClanData.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "engine/ui/Widgets.h"
#include "screens/social/ClanDialog.h"
#include "screens/social/FlagItem.h"
#include "shell/dialog/DialogManager.h"
#include "shell/texts/StringsConstants.h"
#include "social/ClanManager.h"
#include "util/Text.h"

namespace nestvale {

// Finds the form's widgets once and binds the clicks that mean the same in both modes. Browse and
// the flag panel's Back depend on whether a club is being edited, so CreateClanTabSelected and
// InitFlagView set those.
void ClanDialog::BindForm() {
    ui::Find(*createPanel, "Name Text", clanName);
    ui::Find(*createPanel, "Description Text", clanDesc);
    ui::Find(*createPanel, "Level Text", clanRequired);
    ui::Find(*createPanel, "Name Required", nameRequired);
    ui::Find(*createPanel, "Description Required", descRequired);
    ui::Find(*createPanel, "Symbol", roomSymbol);
    ui::Find(*createPanel, "Anyone", openTypeToggle);
    ui::Find(*createPanel, "Invite Only", inviteTypeToggle);
    ui::Find(*createPanel, "Browse", browseButton);
    ui::Find(*createPanel, "Create", createButton);
    ui::Find(*createPanel, "Save", saveButton);
    ui::Find(*createPanel, "Back", backFromEditButton);
    ui::Find(*flagsPanel, "Back", backFromFlagsButton);
    ui::Find(*flagsPanel, "Flags", flagGrid);

    openTypeToggle->onClick += Bind(this, [this] { clanTypeValue = ClanData::CLAN_TYPE_OPEN; });
    inviteTypeToggle->onClick += Bind(this, [this] { clanTypeValue = ClanData::CLAN_TYPE_CAN_INVITE; });
    createButton->onClick += Bind(this, &ClanDialog::CreateClan);
    saveButton->onClick += Bind(this, &ClanDialog::SaveClan);
    backFromEditButton->onClick += Bind(this, [this] { InitMyRoomView(); });
}

// Empties what was typed and hides the marks, but leaves the required level, flag and type, which
// EditClan fills from the club.
void ClanDialog::ResetCreateView() {
    for (const auto& input : {clanName, clanDesc}) {
        input->SetText("");
        input->SetHint(StringsConstants::HINT);
    }
    nameRequired->SetVisible(false);
    descRequired->SetVisible(false);
}

// Needs a club in the profile. The reset has to come before CreateClanTabSelected, which then
// replaces the plain hints with the club's name and description.
void ClanDialog::EditClan() {
    const ClanData& club = *DataManager::User().clanData;
    ResetCreateView();
    // clanFlagId holds the part after the prefix, and CreateClanTabSelected puts the prefix back
    // to name the sprite. An icon without the prefix leaves the last chosen flag in place.
    if (club.icon.starts_with(ClanData::FLAG)) clanFlagId = club.icon.substr(ClanData::FLAG.size());
    clanTypeValue = club.clanTypeId;
    clanRequired->SetText(std::to_string(club.requiredRating));
    CreateClanTabSelected(true);
}

// Also runs on the way back from the flags, so it changes hints but not the typed text.
void ClanDialog::CreateClanTabSelected(bool isEdit) {
    ShowPanel(createPanel);
    if (!isEdit) SelectToggle(createToggle);

    // Null for a player without a club, so it is read only when isEdit is set.
    const auto& club = DataManager::User().clanData;
    clanName->SetEnabled(!isEdit);
    clanName->SetHint(isEdit ? club->name : StringsConstants::HINT);
    clanDesc->SetHint(isEdit ? club->description : StringsConstants::HINT);
    roomSymbol->SetSprite(ClanData::FLAG + clanFlagId);
    openTypeToggle->SetOnSilently(clanTypeValue == ClanData::CLAN_TYPE_OPEN);
    inviteTypeToggle->SetOnSilently(clanTypeValue == ClanData::CLAN_TYPE_CAN_INVITE);

    createButton->SetVisible(!isEdit);
    saveButton->SetVisible(isEdit);
    backFromEditButton->SetVisible(isEdit);
    // Set, not +=, because this runs on every visit and the handler carries the mode of the
    // present one.
    browseButton->onClick.Set(Bind(this, [this, isEdit] { InitFlagView(isEdit); }));
}

void ClanDialog::InitFlagView(bool isEditMode) {
    ShowPanel(flagsPanel);
    backFromFlagsButton->onClick.Set(Bind(this, [this, isEditMode] { CreateClanTabSelected(isEditMode); }));

    // Rebuilt on each visit, because the buttons' handlers capture isEditMode.
    flagGrid->GetObject().DestroyChildren();
    for (int number = 1; number <= FLAG_COUNT; ++number) {
        const Ref<GameObject> button = ui::Layout::Instantiate("social/flag_button.xml", *flagGrid);
        const Ref<FlagItem> flag = button->AddComponent<FlagItem>();
        flag->Init(number);
        button->GetComponent<ui::Button>()->onClick += Bind(this, [this, flag, isEditMode] {
            clanFlagId = flag->imageId;
            CreateClanTabSelected(isEditMode);
        });
    }
}

bool ClanDialog::validateInputData(bool editMode) {
    // When editing, the name field is disabled and editClan takes no name, so this check is for
    // creation. The level must be an integer in both modes, as GetRequiredLevel parses it.
    if (!editMode && clanName->GetText().empty()) {
        nameRequired->SetVisible(true);
        descRequired->SetVisible(true);
        return false;
    }
    return Util::isInteger(clanRequired->GetText());
}

// Passing through an int sends the number as std::to_string writes it, not the characters typed.
std::string ClanDialog::GetRequiredLevel() const {
    return std::to_string(Util::ParseInt(clanRequired->GetText()));
}

void ClanDialog::CreateClan() {
    // Exactly the price is enough: at a price of 100, a player with 100 coins gets through and one
    // with 99 stops here.
    if (!validateInputData(false) || DataManager::User().coin < createClanPrice) return;

    DialogManager::GetInstance().ShowLoadingScreen();
    ClanManager::GetInstance().createClan(clanName->GetText(), clanFlagId, clanDesc->GetText(),
                                          std::to_string(clanTypeValue), GetRequiredLevel());
}

void ClanDialog::SaveClan() {
    if (!validateInputData(true)) return;

    // Until the player types a new description, the field shows the present one as its hint.
    const std::string& description = clanDesc->GetText().empty() ? clanDesc->GetHint() : clanDesc->GetText();
    DialogManager::GetInstance().ShowLoadingScreen();
    ClanManager::GetInstance().editClan(clanFlagId, description, clanTypeValue, GetRequiredLevel());
}

}  // namespace nestvale
