#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

/// A line of text that floats over everything for a moment. For the usual one, call Util::ShowToastMassage.
class ToastLabel final : public Component {
public:
    /// At the UI camera's origin. Whoever moves it ends the move with OnToastComleted.
    static Ref<ToastLabel> Create(const std::string& text, const Color& color);

    void OnToastComleted();

    Ref<ui::Label> longLabel;
};

}  // namespace nestvale
