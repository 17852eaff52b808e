#pragma once

#include <string>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

/// Base of the boxes in which the player types a new name. Its layout is a `<rename-dialog key="..."/>`.
class RenameDialog : public Dialog {
public:
    void Show() override;

protected:
    void OnAdded() override;

    /// What the field holds when the box opens.
    virtual std::string GetInitialName() const { return {}; }
    /// The rename button, or Enter. The name is as typed, and the box stays open.
    virtual void Submit(const std::string& name) = 0;
    virtual void Cancel() { Hide(); }

private:
    Ref<ui::TextInput> input;
};

}  // namespace nestvale
