/*
 * Fills the widgets that OnAdded looks up with texts the caller hands in, so the setters need
 * OnAdded to have run. Closing the dialog may lead on to the rating dialog.
 */
#include "screens/shop/LevelUpDialog.h"

#include "data/DataManager.h"
#include "engine/ui/Widgets.h"
#include "screens/shop/RateDialog.h"
#include "shell/dialog/DialogManager.h"

namespace nestvale {
namespace {

// With the limit at 8 this holds for levels 4, 6 and 8: 2 fails the first test, 10 the last.
bool AsksForRating(int level) {
    return level > 2 && level % 2 == 0 && level <= RateDialog::SHOW_RATE_DIALOG_LEVEL;
}

}  // namespace

void LevelUpDialog::OnAdded() {
    ui::Find(*this, "Title", title);
    ui::Find(*this, "Description", description);
    ui::Find(*this, "Level", level);
    ui::Find(*this, "Ok", okButton);
}

void LevelUpDialog::setTitle(const std::string& text) {
    title->SetText(text);
}

void LevelUpDialog::setDescription(const std::string& text) {
    description->SetText(text);
}

void LevelUpDialog::setLevel(const std::string& nextLevel) {
    level->SetText(nextLevel);
}

void LevelUpDialog::setOkLabelText(const std::string& text) {
    okButton->SetCaption(text);
}

void LevelUpDialog::Hide() {
    Dialog::Hide();
    // Judged by the user's level at the moment of closing, not by the text that setLevel put on
    // the label.
    if (AsksForRating(DataManager::User().level)) DialogManager::GetInstance().ShowRateDialogImmediate();
}

void LevelUpDialog::RateApp() {
    DialogManager::HideAlertDialog();
    RateDialog::OpenStorePage();
}

}  // namespace nestvale
