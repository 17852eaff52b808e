#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Singleton.h"

namespace nestvale {

/// Names the dialog objects of the scenes, and picks the variant of each that suits the size of the screen.
class LayoutManager : public Singleton<LayoutManager> {
public:
    // One constant per dialog object, named as in DialogTable.def: ALERT_DIALOG is "Alert Dialog", and so on.
#define DIALOG(constant, objectName, type, field, layoutFile) static constexpr const char* constant = objectName;
#define LOADING_DIALOG(constant, objectName, type, layoutFile) static constexpr const char* constant = objectName;
#define SHARED_DIALOG DIALOG
#include "shell/dialog/DialogTable.def"
#undef DIALOG
#undef LOADING_DIALOG
#undef SHARED_DIALOG

    /// The component of the chosen variant. Throws when the scene lacks the object, the variant or the component.
    template <typename T>
    Ref<T> GetLayoutByName(std::string_view layoutName) const {
        const Ref<T> component = FindVariant(layoutName).GetComponent<T>();
        if (!component) ThrowMissing(layoutName);
        return component;
    }

    /// The child "Small", "Medium" or "Large" of a dialog object for a screen of that many inches, if it has it.
    static Ref<GameObject> ChooseVariant(const GameObject& layout, float diagonal);

private:
    static const GameObject& FindVariant(std::string_view layoutName);
    [[noreturn]] static void ThrowMissing(std::string_view layoutName);
};

}  // namespace nestvale
