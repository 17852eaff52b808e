#pragma once

#include "engine/Ref.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

class GameObject;

/// The widgets of the aviary's HUD (layouts/aviary/hud.xml), which GameScene inherits. All are on the UI layer.
struct AviaryHud {
    Ref<ui::Label> coinsLabel, feathersLabel, expValueLabel, userLevelLabel, cageNameLabel, birdCountLabel, friendName;
    Ref<ui::Label> shopText, specialOfferTimeLbl, specialBreedTimeLbl, clubLevelLabel, clubProgressBarValue;
    Ref<ui::ProgressBar> expProgressBar, hungerProgressBar, happyProgressBar, clubProgressBar;
    Ref<ui::Sprite> shopIcon, clubIcon;
    Ref<ui::Toggle> handToggle, birdToggle, itemToggle, cleanToggle;

    Ref<ui::Button> shopBtn, breedLabBtn, cagesBtn, friendsBtn, chatRoomButton, chatButton;
    Ref<ui::Button> specialOfferBtn, getFreeFeatherBtn, settingsBtn, birdListBtn, newsBtn, fullScreenBtn;
    Ref<ui::Button> cageNameBtn, screenShotBtn, skipBreedingBtn;

    /// The badges, and the tag of the special breeding's time; shown and hidden with SetActive.
    Ref<GameObject> breedInfoSprite, newsInfoBg, shopInfoSprite, clubInfoSprite, notificationImage, specialBreedTag;
    Ref<GameObject> goalButton, goalButtonPosition, clubExpPosition, friendNameObject;
    Ref<GameObject> fullScreenHidePanel, bottomLeftAnchor, bottomRightAnchor;

protected:
    /// Throws when the layout lacks one.
    void BindHud(const GameObject& root);
};

}  // namespace nestvale
