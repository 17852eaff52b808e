/*
 * Binds Enter and the rename button to one action, which takes the focus from the field before
 * passing its text to Submit, and refills the field at each opening.
 */
#include "screens/RenameDialog.h"

#include "engine/ui/Widgets.h"

namespace nestvale {

void RenameDialog::OnAdded() {
    ui::Find(*this, "Name", input);
    const Action submit = Bind(this, [this] {
        input->SetFocused(false);
        Submit(input->GetText());
    });
    input->onSubmit += submit;
    ui::Find<ui::Button>(*this, "Rename")->onClick += submit;
    ui::Find<ui::Button>(*this, "Cancel")->onClick += Bind(this, &RenameDialog::Cancel);
}

void RenameDialog::Show() {
    Dialog::Show();
    input->SetText(GetInitialName());
}

}  // namespace nestvale
