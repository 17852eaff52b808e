#pragma once

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

/// The form for a mail to the support team. What was typed stays in it until the server has taken the mail.
class SupportDialog final : public Dialog {
public:
    /// Opens the form. `rating` is the number of stars that led here, or 0.
    void Init(int rating);

private:
    void OnAdded() override;

    void Submit();
    void OnMailSent();

    Ref<ui::TextInput> titleInput, emailInput, detailInput;
    Ref<ui::Button> submitBtn;
    int rateStars = 0;
};

}  // namespace nestvale
