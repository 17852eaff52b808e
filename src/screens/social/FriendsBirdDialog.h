#pragma once

#include "shell/dialog/Dialog.h"

namespace nestvale {

class BirdAI;
class BirdData;

/// A bubble beside a bird of a friend, with its name and how it is doing. The bird keeps still while it shows.
class FriendsBirdDialog final : public Dialog {
public:
    /// After Show.
    void InitFriendsBirdDialog(const Ref<BirdAI>& bird);
    void Hide() override;

private:
    void ShowBird(const BirdData& bird);
    void StandBeside(const GameObject& bird);

    Ref<BirdAI> birdAI;
};

}  // namespace nestvale
