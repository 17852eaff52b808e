#pragma once

#include "engine/Overlay.h"
#include "engine/ui/Pointer.h"

namespace nestvale::ui {

/// Joins the widgets to the frame: it hands them the input, lets them settle, and draws them. The first widget makes
/// it, and it outlives scenes.
class Stage final : public Overlay {
public:
    static void EnsureExists();
    /// Brings the rows, columns, grids and scroll views at and below an object up to date, as each frame's end does.
    static void Settle(const GameObject& object);
    /// Draws the active widgets at and below an object into the list as they stand, in the order of the tree and
    /// without clips. What their drawing keeps, such as their lines of text, is then ready before they are first shown.
    static void Rehearse(const GameObject& object, DrawList& list);

    bool OnInput(const InputEvent& event) override;
    void FinishFrame() override;
    void Draw(DrawList& list) override;

private:
    static void HandleTyping(const InputEvent& event);

    Pointer pointer;
};

}  // namespace nestvale::ui
