#pragma once

#include <string>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

/// The message box of a scene, with one or two buttons. DialogManager fills and shows it.
class AlertDialog final : public Dialog {
public:
    /// A touch beside a dialog with this tag does not close it.
    static constexpr const char* TAG = "Alert Dialog";

    Ref<ui::Label> title, description, okLabel, cancelLabel;
    Ref<ui::Button> okButton, cancelButton, closeButton;

    /// Without a title there is no ribbon.
    void setTitle(const std::string& text);
    void setDescription(const std::string& text);
    void setOkLabelText(const std::string& text);
    void setCancelLabelText(const std::string& text);

    /// Two buttons that do nothing, side by side, the cancel button in its passive look.
    void Reset();
    /// Leaves the OK button alone, in the middle.
    void HideCancelButton();
    void ChangeToPassiveCancel();
    void ChangeToGreenCancel();

private:
    void OnAdded() override;

    void PlaceOkButton(float x);

    Ref<GameObject> ribbon;
};

}  // namespace nestvale
