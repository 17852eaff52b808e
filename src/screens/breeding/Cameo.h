#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

/// A round frame of the lab with one bird and its name: a chosen parent, or a member of the family tree.
class Cameo final : public Component {
public:
    /// Shows the question mark, and in place of the name an invitation to choose, if it has one.
    void ResetToQuestionTexture();
    /// Shows the name, and returns the emptied picture for the caller to fill.
    Ref<ui::Picture> Present(const std::string& name);

private:
    void OnAdded() override;

    Ref<ui::Picture> picture;
    Ref<ui::Label> nameLabel;
    Ref<GameObject> emptyLabel;
};

}  // namespace nestvale
