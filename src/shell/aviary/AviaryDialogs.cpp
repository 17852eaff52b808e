/*
 * Fills the dialog handles from the table, skipping entries that have no bind function.
 */
#include "shell/aviary/AviaryDialogs.h"

#include "shell/dialog/DialogTable.h"

namespace nestvale {

void AviaryDialogs::BindDialogs() {
    for (const DialogTable::Entry& entry : DialogTable::Entries()) {
        if (entry.bind) entry.bind(*this);
    }
}

}  // namespace nestvale
