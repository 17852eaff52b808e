#pragma once

#include <memory>
#include <string>

#include "engine/Callback.h"
#include "server/RequestObject.h"

namespace nestvale {

class BirdData;
class CageData;
class ItemData;

/// What the inventory and the wish list share: bringing a good that was kept outside the cages into the current one.
/// The loading screen stays up from the request until the good stands in the cage or the attempt has failed, because
/// the last step works on the cage that is on screen and on the shop card that was tapped last.
namespace StoredGoods {

/// The player's current own cage; throws when there is none.
CageData& CurrentCage();

/// Shows the loading screen, which goes again should the request get no answer.
Request BlockUntilAnswered(Request request);

/// Fetches the good's pack, as the answer names it, unless it is loaded. Then it places the good, has its keeper
/// `forget` it and removes the shop's card.
void Place(const std::shared_ptr<BirdData>& bird, const Json& answer, Action forget);
void Place(const std::shared_ptr<ItemData>& item, const Json& answer, Action forget);

}  // namespace StoredGoods
}  // namespace nestvale
