#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/InputEvent.h"

namespace nestvale {

class DrawList;

/// The component by which the widgets join the frame: while it is active it gets the raw input and draws over the cage.
class Overlay : public Component {
public:
    /// The active ones, oldest first.
    static std::vector<Ref<Overlay>> GetActive();

    /// Gets pointer, wheel, key, text and focus events. They come before the frame steps, except for a release, which
    /// comes after them: so whatever a press or a click opens or closes, the rest of the game does not take the same
    /// touch for its own. True keeps Key::Back from the game; for other events the result means nothing.
    virtual bool OnInput(const InputEvent& event) = 0;
    /// The last step of every frame, drawn or not, after all frame steps, tweens and start steps: the time to lay out.
    virtual void FinishFrame() {}
    /// Called only for frames that are drawn, with the identity transform. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;

protected:
    Overlay();
    ~Overlay() override;
};

}  // namespace nestvale
