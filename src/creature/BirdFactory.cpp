/*
 * Tests the age before the species, so an egg of a walking species still behaves as an egg. The
 * configured list of walking species matters for hatched birds, and a species outside it flies.
 */
#include "creature/BirdFactory.h"

#include <algorithm>

#include "creature/EggBirdAI.h"
#include "creature/SpineEggBird.h"
#include "creature/WalkingBird.h"
#include "data/DataManager.h"

namespace nestvale {

void BirdFactory::AddTrueComponent(const Ref<GameObject>& bird, const BirdData& birdData) const {
    const bool isEgg = birdData.age == BirdData::egg;
    if (isEgg && birdData.isSpine) {
        bird->AddComponent<SpineEggBird>()->InitSpineEgg(birdData.eggType, birdData.colours, true);
    } else if (isEgg) {
        bird->AddComponent<EggBirdAI>();
    } else if (std::ranges::count(DataManager::Config().wolkingBirdSpecie, birdData.specie) > 0) {
        bird->AddComponent<WalkingBird>();
    } else {
        bird->AddComponent<BirdAI>();
    }
}

}  // namespace nestvale
