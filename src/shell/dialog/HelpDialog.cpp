/*
 * Wires the layout's "Close" button to Hide when the component is added.
 */
#include "shell/dialog/HelpDialog.h"

#include "engine/ui/Widgets.h"

namespace nestvale {

void HelpDialog::OnAdded() {
    ui::Find(*this, "Close", closeBtn);
    closeBtn->onClick += Bind(this, &HelpDialog::Hide);
}

}  // namespace nestvale
