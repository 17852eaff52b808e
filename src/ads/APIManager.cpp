/*
 * Sends the ad requests and reward reports over HTTP on network threads, and passes the answers to
 * the callbacks of the request. SendRequestAsyncForAds and SendRequestAsync compose the address
 * differently and meet in addRequest, which fetches the answer and gives it to
 * GetResponseCallback. Pictures take another way, through the downloads, and end in the callback
 * given to Download.
 */
#include "ads/APIManager.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "ads/AdConstants.h"
#include "ads/AdManager.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "server/ComposeRequest.h"
#include "server/HttpClientManager.h"
#include "server/HttpTransport.h"
#include "server/NetworkThreads.h"
#include "server/Parameters.h"
#include "util/Global.h"
#include "util/Util.h"

namespace nestvale {
namespace {

// Runs on the network thread. A status other than 200, 301 or 302 goes to onError and nothing else
// is called. Otherwise the raw text is handed over first, then the parsed answer.
void GetResponseCallback(const RequestObject& request, const HttpResponse& response) {
    if (response.status != 200 && response.status != 301 && response.status != 302) {
        request.onError("Bad response from server..");
        return;
    }
    request.onGetStringResponse(response.body);

    const Json answer = JsonText::TryParse<Json>(response.body);
    // An empty body, text that is not JSON and a plain null all count as success, so onSuccess
    // must be ready for a null value. A bare number such as 5 throws instead, and addRequest logs
    // it.
    if (answer.is_discarded() || answer.is_null()) {
        request.onSuccess(Json());
    } else if (answer.is_structured()) {
        request.onSuccess(answer);
    } else {
        throw std::runtime_error("The answer is neither an object nor a list");
    }
}

void addRequest(const Request& request) {
    // The activity begins on the caller's thread, before the new one starts, and lasts as long as
    // this closure. The request is captured by value because the caller returns at once.
    NetworkThreads::Start([request, activity = NetworkThreads::BeginActivity()](std::stop_token stop) {
        try {
            const HttpRequest exchange{
                .url = request->requestString, .method = request->requestMethod, .body = request->requestParams};
            GetResponseCallback(*request, HttpTransport::Fetch(exchange, stop));
        } catch (const std::exception& failure) {
            // A failure after a requested stop is expected and stays out of the log.
            if (!stop.stop_requested()) Log::Warning("{} failed: {}", request->command, failure.what());
        }
    });
}

}  // namespace

void APIManager::getAllAds() {
    const Request request = NewRequest(&AdManager::GetInstance(), &AdManager::onSuccess);
    request->command = GET_ADS;
    SendRequestAsyncForAds(request);
}

// Overwrites the command and method of the caller's request, but leaves its callbacks alone.
void APIManager::setAdRewardRecieved(int adId, const std::string& rewardType, int rewardValue,
                                     const std::string& position, const Request& observer) {
    observer->command = SET_AD_REWARD_RECEIVED;
    observer->requestMethod = "POST";
    Parameters body;
    body.Add("ad_id", adId)
        .AddText("reward_type", rewardType)
        .Add("reward_value", rewardValue)
        .AddText("anim_quality", Global::animQualityString)
        .AddText("position", position)
        .AddText("size", Global::sizeString);
    SendRequestAsync(observer, body.text);
}

void APIManager::SendRequestAsyncForAds(const Request& request) {
    // The server's address must already end where a parameter can follow. The user's id is not
    // added here, unlike in SendRequestAsync.
    Parameters address{AdConstants::AD_ROTATOR_SERVER_URL() + "t=" + request->command};
    address.Add("market", AdConstants::CONFIG_VERSION).Add("app", AdConstants::appName).Add("video_ads", 1);
    request->requestString = address.text;
    addRequest(request);
}

void APIManager::SendRequestAsync(const Request& request, const std::string& requestParams) {
    ComposeRequest(*request, {.userId = HttpClientManager::GetInstance().UserId}, requestParams);
    addRequest(request);
}

std::string APIManager::Md5(const std::string& input) {
    return Util::Md5(input);
}

void APIManager::Download(const std::string& url, const std::string& path, DownloadCompleted downloadCompleted) {
    const auto onEnded = [this, downloadCompleted](const std::string& file) {
        const auto picture = textures.find(file);
        // A file listed in textures has arrived if its picture is not null. One that is not listed
        // counts if it exists on disk. If neither holds, downloadCompleted is not called.
        const bool hasArrived = picture == textures.end() ? std::filesystem::exists(file) : picture->second != nullptr;
        if (hasArrived) downloadCompleted(file);
    };
    downloads.Add({.url = url, .path = path, .downloadCompleted = Bind(this, onEnded)});
}

void APIManager::DownLoadAdIcon(const std::string& iconUrl, DownloadCompleted onComplete) {
    // The folder must exist before a picture can be written there. An existing one is left as it
    // is.
    std::filesystem::create_directories(AdConstants::SHOP_BACKGROUND_PATH());
    Download(iconUrl, AdConstants::SHOP_BACKGROUND_PATH(), std::move(onComplete));
}

}  // namespace nestvale
