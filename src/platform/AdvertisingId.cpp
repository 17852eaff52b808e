/*
 * Answers within the call itself, and counts tracking as enabled exactly when the id is not empty.
 */
#include "platform/AdvertisingId.h"

#include "platform/Deployment.h"

namespace nestvale {

void AdvertisingId::Request(const Callback<const AdvertisingId&>& answer) {
    const std::string id = Deployment::Current()->advertisingId;
    answer({.id = id, .trackingEnabled = !id.empty()});
}

}  // namespace nestvale
