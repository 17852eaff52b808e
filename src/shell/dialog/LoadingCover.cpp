/*
 * Shows and hides a full-screen cover, switching the touches of the UI off and on with it.
 */
#include "shell/dialog/LoadingCover.h"

#include <utility>

#include "engine/ui/Widgets.h"
#include "shell/input/InputController.h"

namespace nestvale {

Ref<GameObject> LoadingCover::Instantiate(const char* layoutFile, const Ref<GameObject>& uiRoot) {
    const Ref<GameObject> object = ui::Layout::Instantiate(layoutFile, uiRoot);
    object->SetActive(false);
    return object;
}

void LoadingCover::Open() {
    GetObject().SetActive(true);
    isOpen = true;
    InputController::GetInstance().DisableUITouches();
}

void LoadingCover::Close() {
    GetObject().SetActive(false);
    // Must be cleared before EnableUITouches, which does nothing while the loading dialog counts
    // as open.
    isOpen = false;
    InputController::GetInstance().EnableUITouches();
    onLoadingHide();
}

void LoadingCover::onLoadingHide() {
    // The event is emptied before its handlers run, so one that a handler adds waits for the next
    // hide.
    std::exchange(onHide, {})();
}

}  // namespace nestvale
