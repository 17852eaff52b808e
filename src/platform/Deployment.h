#pragma once

#include <memory>
#include <string>

namespace nestvale {

/// Everything that differs from one deployment of the game to another. The app fills it before the first scene starts.
struct Deployment {
    /// Scheme and host of the game server, without a closing slash: "https://birds.example".
    std::string gameHost;
    /// The same for the ad service.
    std::string adHost;

    /// Addresses that tell whether the internet can be reached; the device's language chooses among them.
    std::string probeUrl;
    std::string persianProbeUrl;
    std::string chineseProbeUrl;

    /// Signs every request; the game server holds the same.
    std::string signingSalt;
    /// Key and initialisation vector of the device-id cipher, 16 hexadecimal digits each.
    std::string deviceIdKey;
    std::string deviceIdIv;

    std::string videoAdSdkKey;
    std::string videoAdUnit;

    std::string googlePlayUrl;
    std::string amazonAppStoreUrl;

    /// The local accounts that stand in for the phone's sign-in services.
    std::string playGamesAccount;
    std::string facebookAccount;
    /// Stands in for the phone's; without one, none is reported.
    std::string advertisingId;

    /// The settings in force, all empty until `Use` is called. Safe on any thread.
    static std::shared_ptr<const Deployment> Current();
    static void Use(Deployment deployment);
};

}  // namespace nestvale
