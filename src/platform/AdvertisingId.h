#pragma once

#include <string>

#include "engine/Callback.h"

namespace nestvale {

/// The identifier by which a phone lets advertisers recognise it. A desktop has none, so tracking is off unless the
/// deployment settings name one.
struct AdvertisingId {
    std::string id;
    bool trackingEnabled = false;
    std::string error;

    /// `answer` runs on the main thread, possibly inside this call.
    static void Request(const Callback<const AdvertisingId&>& answer);
};

}  // namespace nestvale
