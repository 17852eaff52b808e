#pragma once

#include <functional>
#include <memory>

#include "engine/Callback.h"
#include "util/Json.h"

namespace nestvale {

class ItemData;

/// Takes in the goods of an answer while the loading screen is up.
namespace GiftDelivery {

/// Runs a step that reads the answer. If it throws, the loading screen goes and the player sees the failure toast.
void Read(const std::function<void()>& step);

/// Fetches the pack of the answer's "item", then adds the item to the player's cage and places it.
void ReceiveItem(const Json& answer, Callback<const std::shared_ptr<ItemData>&> onPlaced);

/// Fetches the pack of the answer's "resources". `onReady` is guarded as by Read.
void FetchBirdPack(const Json& answer, Action onReady);

}  // namespace GiftDelivery
}  // namespace nestvale
