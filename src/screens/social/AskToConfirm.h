#pragma once

#include <string>

#include "engine/Callback.h"

namespace nestvale {

/// Shows the alert with Ok and Cancel. Both close it, even when the row that asked is gone; Ok then runs `onOk`.
void AskToConfirm(const std::string& title, const std::string& question, Action onOk);

}  // namespace nestvale
