/*
 * Hides the dialog when its "Ok" button is clicked.
 */
#include "item/AllCleanDialog.h"

#include "engine/ui/Widgets.h"

namespace nestvale {

void AllCleanDialog::OnAdded() {
    ui::Find<ui::Button>(*this, "Ok")->onClick += Bind(this, &AllCleanDialog::Hide);
}

}  // namespace nestvale
