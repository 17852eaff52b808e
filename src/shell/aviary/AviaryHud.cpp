/*
 * Connects the HUD's handles to the widgets of the layout, looking each up by its path below the
 * Hud object. The paths are plain strings, so renaming an object in the layout calls for the same
 * change here, and a mismatch shows only when the scene binds its HUD. The handles must be bound
 * before other code uses them.
 */
#include "shell/aviary/AviaryHud.h"

#include "engine/ui/Widgets.h"

namespace nestvale {

void AviaryHud::BindHud(const GameObject& root) {
    const Ref<GameObject> hud = root.FindChild("Hud");
    // Generic in the field, so one helper serves labels, bars, buttons, toggles and bare objects
    // alike; the field's type goes along to ui::Find.
    const auto bind = [&hud](std::string_view path, auto& field) { ui::Find(hud, path, field); };

    bind("UI Panel", fullScreenHidePanel);
    bind("Level", userLevelLabel);
    bind("Exp Bar", expProgressBar);
    // The parent is part of the path because the name Caption occurs again under the club bar and
    // the shop button.
    bind("Exp Bar/Caption", expValueLabel);
    bind("Coins/Amount", coinsLabel);
    bind("Feathers/Amount", feathersLabel);
    bind("Cage Name Button", cageNameBtn);
    bind("Cage Name", cageNameLabel);
    bind("Bird Count", birdCountLabel);
    bind("Friend Name Tag", friendNameObject);
    bind("Friend Name", friendName);
    bind("Happiness/Bar", happyProgressBar);
    bind("Hunger/Bar", hungerProgressBar);

    bind("Settings Button", settingsBtn);
    bind("Bird List Button", birdListBtn);
    bind("News Button", newsBtn);
    bind("News Badge", newsInfoBg);
    bind("Chat Button", chatButton);
    bind("Chat Badge", notificationImage);
    bind("Screenshot Button", screenShotBtn);
    bind("Full Screen Btn", fullScreenBtn);

    bind("Goal Button", goalButton);
    bind("Goal Button Position", goalButtonPosition);
    bind("Special Offer Button", specialOfferBtn);
    bind("Offer Time", specialOfferTimeLbl);
    bind("Free Feather Button", getFreeFeatherBtn);

    bind("BottomLeftAnchor", bottomLeftAnchor);
    bind("Hand Tool", handToggle);
    bind("Bird Tool", birdToggle);
    bind("Item Tool", itemToggle);
    bind("Clean Tool", cleanToggle);

    bind("BottomRightAnchor", bottomRightAnchor);
    // The layout's Club Button is chatRoomButton in code, while chatButton is the separate Chat
    // Button bound above.
    bind("Club Button", chatRoomButton);
    bind("Club Button/Icon", clubIcon);
    bind("Club Bar", clubProgressBar);
    bind("Club Bar/Caption", clubProgressBarValue);
    bind("Club Level", clubLevelLabel);
    bind("Club Badge", clubInfoSprite);
    bind("Club Exp Position", clubExpPosition);
    bind("Friends Button", friendsBtn);
    bind("Cage View Button", cagesBtn);
    bind("Breed Button", breedLabBtn);
    bind("Breed Badge", breedInfoSprite);
    bind("Special Breed Tag", specialBreedTag);
    bind("Special Breed Time", specialBreedTimeLbl);
    bind("Shop Button", shopBtn);
    bind("Shop Button/Icon", shopIcon);
    bind("Shop Button/Face/Caption", shopText);
    bind("Shop Badge", shopInfoSprite);
    bind("Skip Breeding Button", skipBreedingBtn);
}

}  // namespace nestvale
