/*
 * Draws a bird's record into three widgets: the picture, the sex sign and the tint behind them.
 * Show sets all three from the record it is given and keeps no reference to it, so a changed bird
 * needs another call.
 */
#include "screens/breeding/BirdPortrait.h"

#include "creature/OptimalSpineManager.h"
#include "data/BirdData.h"
#include "engine/ui/Widgets.h"
#include "screens/breeding/LabPictures.h"

namespace nestvale {

void BirdPortrait::OnAdded() {
    ui::Find(*this, "Picture", image);
    ui::Find(*this, "Sex", birdSexSprite);
    ui::Find(*this, "Tint", bgOverSprite);
}

void BirdPortrait::Show(const BirdData& bird, float size) {
    setBirdImage(bird, size);
    setSex(bird);
    setBackground(bird);
}

void BirdPortrait::setBirdImage(const BirdData& bird, float size) {
    if (bird.age != BirdData::egg) return LabPictures::ShowBird(image, bird, size, /*mirrorsFemale=*/false);
    // The same widget may still hold a bird from an earlier Show.
    LabPictures::Clear(image);
    OptimalSpineManager::GetInstance().LoadRouletteEgg(bird.eggType, image, bird.colours);
}

void BirdPortrait::setSex(const BirdData& bird) {
    birdSexSprite->SetSprite(bird.gender == BirdData::male ? MALE_SPRITE : FEMALE_SPRITE);
}

void BirdPortrait::setBackground(const BirdData& bird) {
    const Color bySex = bird.gender == BirdData::male ? maleColor : femaleColor;
    // Eggs and teens share one tint whatever their sex; the sign still tells it.
    bgOverSprite->color = bird.age == BirdData::adult ? bySex : teenColor;
}

}  // namespace nestvale
