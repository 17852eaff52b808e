#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

struct AdData;

/// The house ad's picture over the whole screen. While it is there the game's own interface is hidden, and nothing
/// behind it can be touched. A press on it opens the app's store page.
class AdDialogScript final : public Component {
public:
    static inline Ref<AdDialogScript> instance;

    static Ref<AdDialogScript> Create();

    /// The first time, it shows nothing until its picture has arrived.
    void Show();
    void Hide();
    void PlayNow();

    bool IsOpen = false;
    /// Closes it on its next frame.
    bool isReady = false;

private:
    void OnAdded() override;
    void Update() override;
    void LoadImage();
    void OnImageLoaded(const std::string& file);
    void CoverScene();

    std::shared_ptr<AdData> data;
    Ref<GameObject> uiRoot;
    Ref<ui::Picture> imageRenderer;
    bool isFirstTime = true;
};

}  // namespace nestvale
