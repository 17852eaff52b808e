#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace nestvale {

class GameScene;

/// Base of every dialog. A dialog is built with its scene from one layout file (a row of DialogTable.def), and from
/// then on only shown and hidden in place.
///
/// A subclass binds its widgets and its own buttons in OnAdded, which runs while the scene is being built, so they are
/// there whenever anyone calls it, also before the first Show. Its Start runs once, at the head of the first
/// Dialog::Show: the place for what needs the game's records or costs pictures. Show fills in what changes. Texts that
/// never change are the layout's `key`s, not code.
class Dialog : public Component {
public:
    using DialogAction = Action;

    /// Raised by every dialog: before it counts as open, and after it counts as closed.
    static inline Event<> onDialogOpened;
    static inline Event<> onDialogClosed;

    Event<> onShow;
    Event<> onHide;
    bool IsOpen = false;
    /// While set, Show does not open it anew and the back key does not close it. Hide clears it.
    bool modalDialog = false;
    /// The dialog that waits for this one to hide; see QueuedDialog.
    Ref<Dialog> dialogToShow;

    /// Showing an open dialog hides it first.
    virtual void Show();
    virtual void Hide();

    /// Undoes what the touch dispatch switched off while another dialog lay on top.
    void EnableColliders();

protected:
    /// The opening animation, and its end.
    virtual void TweenDialog();
    virtual void OnTweenComplete();

    /// The aviary scene; none on the loading scene.
    static Ref<GameScene> gameScene();
};

}  // namespace nestvale
