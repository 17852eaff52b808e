/*
 * Probes one address to tell whether the internet answers. An override wins over the system
 * language, which wins over the deployment's default address. An exception from the fetch is
 * logged and becomes a status, so callers compare numbers.
 */
#include "server/Connectivity.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "platform/Deployment.h"
#include "server/HttpTransport.h"

namespace nestvale::Connectivity {
namespace {

constexpr int FAILED_PROBE = 400;

}  // namespace

std::string CheckInternetUrl() {
    if (!checkInternetUrl.empty()) return checkInternetUrl;

    const auto deployment = Deployment::Current();
    const std::string language = Device::GetSystemLanguage();
    if (language == "Persian") return deployment->persianProbeUrl;
    if (language == "Chinese") return deployment->chineseProbeUrl;
    return deployment->probeUrl;
}

int CheckForInternetConnectionAsync(const std::string& url, std::stop_token stop) {
    try {
        return HttpTransport::Fetch({.url = url, .timeout = DEFAULT_TIMEOUT_FOR_INTERNET_CHECK}, stop).status;
    } catch (const std::exception& failure) {
        Log::Info(failure);
        return FAILED_PROBE;
    }
}

bool CheckForInternetConnection(std::stop_token stop) {
    // Any status but 400 counts as a connection, even one that IsStatusCodeOk refuses, such as
    // 204.
    return CheckForInternetConnectionAsync(CheckInternetUrl(), stop) != FAILED_PROBE;
}

bool IsStatusCodeOk(int status) {
    return status == 200 || status == 301 || status == 302;
}

}  // namespace nestvale::Connectivity
