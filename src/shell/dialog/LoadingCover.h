#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace nestvale {

/// What the aviary's two loading screens share: while one is open, nothing below it takes a touch. DialogManager opens
/// and closes them.
class LoadingCover : public Component {
public:
    bool isOpen = false;
    /// Its handlers run at the next hide only.
    Event<> onHide;

    void Open();
    void Close();
    /// Runs the handlers of `onHide` and forgets them.
    void onLoadingHide();

protected:
    /// The layout as a closed screen under the UI root.
    static Ref<GameObject> Instantiate(const char* layoutFile, const Ref<GameObject>& uiRoot);
};

}  // namespace nestvale
