#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Fwd.h"
#include "util/SceneLoop.h"

namespace nestvale {

struct AdData;
class AdDialogScript;
class Texture;

/// The house ad's icon at the left edge of the aviary. It is part of the HUD, and so deaf whenever that is. For as long
/// as it exists it also runs the ads' picture loop and their own queue of main-thread tasks.
class AdIconScript final : public Component {
public:
    using Runnable = Action;

    /// It shows nothing until it has a picture.
    static Ref<AdIconScript> Create();

    void RunOnMainThread(Runnable run) { tasks.RunOnMainThread(std::move(run)); }
    void ShowPicture(std::shared_ptr<Texture> picture);
    /// Behind a loading screen, the dialog waits for that to go.
    void ShowAdDialog();

    bool ready = false;

private:
    void OnAdded() override;
    void Update() override;
    void PlanOpening();

    Ref<ui::Button> button;
    Ref<ui::Picture> adTexture;
    Ref<AdDialogScript> adDialogScript;
    SceneLoop tasks;
    bool timerSeted = false;
};

/// Fetches the drawn ad's icon and puts it in place.
class AdImagesDataLoader : public Singleton<AdImagesDataLoader> {
public:
    void getAdIconsAndImages(const std::shared_ptr<AdData>& adData);
};

}  // namespace nestvale
