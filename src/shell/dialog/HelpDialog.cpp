#include "shell/dialog/HelpDialog.h"

#include "engine/ui/Widgets.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {

void HelpDialog::OnAdded() {
    ui::Find(*this, "Close", closeBtn);
    ui::Find(*this, "Title", title);
    ui::Find(*this, "Description", description);
}

void HelpDialog::Start() {
    title->SetText(StringsConstants::help);
    description->SetText(StringsConstants::help_text);
}

void HelpDialog::Show() {
    Dialog::Show();
    closeBtn->onClick.AddOnce(Bind(this, &HelpDialog::Hide));
}

}  // namespace nestvale
