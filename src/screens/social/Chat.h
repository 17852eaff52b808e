#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class ChatMessageItem;

/// The club chat: a panel that slides in from the right edge and pushes the HUD's chat button along. It is no Dialog,
/// so the game goes on beside it. It also owns the unread dot on that button.
class Chat final : public Component {
public:
    bool isOpen = false;

    /// Follows the chat of the player's club, if there is one; called once, when the scene starts.
    void StartChatTimers();
    /// The HUD buttons that the panel covers are disabled while it is open.
    void Open();
    void Close();
    /// Draws the club and its messages, or else the advice to join one.
    void InitChat();
    void ClearAllChatItems();
    void showNotificationImage();
    void hideNotificationImage();

private:
    void OnAdded() override;
    void ActivateChatView() { ShowChatView(true); }
    void DeactivateChatView() { ShowChatView(false); }
    void ShowChatView(bool isInClub);
    void Init();
    void CreateChatItems(std::size_t count);
    void Slide(bool open);
    void OnSlideComplete();
    void OpenClanDialog();
    void Send();

    std::vector<Ref<ChatMessageItem>> chatItemList;
    Ref<ui::Widget> panel, table, noClubView;
    Ref<ui::ScrollView> messageContainer;
    Ref<ui::TextInput> messageInput;
    Ref<ui::Button> sendButton;
    Ref<ui::Sprite> clanIcon;
    Ref<ui::Label> clanNameLabel;
    /// The distance of the slide, and where the panel rests off the screen; in widget units.
    float moveX = 0;
    float closedX = 0;
};

}  // namespace nestvale
