#pragma once

#include "engine/Ref.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class GameObject;

/// The widgets of the aviary's HUD, which GameScene inherits.
struct AviaryHud {
    Ref<ui::Label> coinsLabel, cageNameLabel, specialBreedTimeLbl, clubLevelLabel;
    Ref<ui::Button> specialOfferBtn, getFreeFeatherBtn, chatRoomButton, chatButton;
    Ref<ui::Button> settingsBtn, birdListBtn, newsBtn, fullScreenBtn;
    /// The badges; shown and hidden with SetActive.
    Ref<GameObject> breedInfoSprite, newsInfoBg, shopInfoSprite, clubInfoSprite, notificationImage;
    Ref<GameObject> goalButton, clubExpPosition;
};

}  // namespace nestvale
