/*
 * Creates a coloured line of text from the toast layout; it has no timer, so it stays until
 * OnToastComleted is called.
 */
#include "shell/effects/ToastLabel.h"

#include "engine/ui/Widgets.h"

namespace nestvale {

Ref<ToastLabel> ToastLabel::Create(const std::string& text, const Color& color) {
    const Ref<ToastLabel> toast = ui::Layout::Instantiate("aviary/toast.xml")->AddComponent<ToastLabel>();
    ui::Find(*toast, "Long Label", toast->longLabel);
    toast->longLabel->SetText(text);
    toast->longLabel->color = color;
    return toast;
}

void ToastLabel::OnToastComleted() {
    GetObject().Destroy();
}

}  // namespace nestvale
