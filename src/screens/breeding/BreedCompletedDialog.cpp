/*
 * Closes the notice when Ok is pressed; the rest of its behaviour is Dialog's.
 */
#include "screens/breeding/BreedCompletedDialog.h"

#include "engine/ui/Widgets.h"

namespace nestvale {

void BreedCompletedDialog::OnAdded() {
    ui::Find<ui::Button>(*this, "Ok")->onClick += Bind(this, &BreedCompletedDialog::Hide);
}

}  // namespace nestvale
