#pragma once

#include <string>
#include <vector>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

/// Explains, a page for each kind of egg, how the chick takes after its parents.
class EggTypesDialog final : public Dialog {
public:
    /// One sentence about the chick of that kind of egg.
    static const std::string& Describe(int eggType);

    void Show() override;

private:
    void OnAdded() override;
    void Start() override;
    void ShowPage(std::size_t index);

    Ref<ui::Label> desc;
    Ref<ui::Picture> child;
    std::vector<Ref<ui::Toggle>> pageToggles;
};

}  // namespace nestvale
