#pragma once

#include <string>

#include "engine/ui/Fwd.h"
#include "shell/dialog/Dialog.h"

namespace nestvale {

/// Base of the two tutorials: a line of cards, a screen apart, that slides from one to the next. A player without a
/// gift box is offered one when it closes.
class TutorialCards : public Dialog {
public:
    /// Opens on the first card.
    void Show() override;
    void Hide() override;

protected:
    void OnAdded() override;

    /// Destroys the cards, and makes room for that many.
    void BeginCards(int count);
    /// Adds the next card, named "Card <number>", and returns its picture to be filled.
    Ref<ui::Picture> AddCard(const std::string& title, const std::string& text);

private:
    void TweenDialog() override { OnTweenComplete(); }

    void MoveLeft() { MoveTo(currentCard - 1); }
    void MoveRight() { MoveTo(currentCard + 1); }
    void MoveTo(int card);
    void CloseDialog() { Hide(); }

    Ref<GameObject> tutorialObjects;
    int cardCount = 0;
    int currentCard = 0;
};

}  // namespace nestvale
