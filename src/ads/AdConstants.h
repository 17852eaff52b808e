#pragma once

#include <string>

#include "platform/Deployment.h"
#include "util/Constants.h"

/// The settings of the house ads and the rewarded videos.
namespace nestvale::AdConstants {

/// The game's name and market at the ad service.
inline const std::string appName = "nestvalepalmerino";
inline const std::string CONFIG_VERSION = "2";

using Constants::AD_ROTATOR_SERVER_URL;
/// Where the ads' pictures are kept.
using Constants::SHOP_BACKGROUND_PATH;

inline std::string APPLOVIN_SDK_KEY() {
    return Deployment::Current()->videoAdSdkKey;
}

inline std::string APPLOVIN_REWARDED_VIDEO_AD_UNIT() {
    return Deployment::Current()->videoAdUnit;
}

}  // namespace nestvale::AdConstants
