#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

struct ChatItemData;

/// One row of the chat panel. A tap offers to visit the sender or to make a friend of them.
class ChatMessageItem final : public Component {
public:
    /// Rows are reused, so this is called again with ever older messages.
    void drawMessage(std::shared_ptr<ChatItemData> data);

    /// Of the one row that shows its buttons.
    static void HideButtons();

private:
    void OnAdded() override;
    void ShowText();
    void InitRowHeight();
    void InitListener();
    void InitFriendButton();
    void Visit();
    void AddUser();

    static inline Ref<ui::Widget> currentButtons;

    std::shared_ptr<ChatItemData> chatItemData;
    Ref<ui::Button> bg, addFriendBtn;
    Ref<ui::Widget> buttons;
    /// The line of the sender's name, role and the message's age, which moves with the bubble's height.
    Ref<ui::Widget> header;
    Ref<ui::Label> name, message, grade, time;
    Color messageColor, greenColor, redColor;
    /// The room above the name; the same again lies between name and text, and below the text.
    float borderHeight = 0;
};

}  // namespace nestvale
