/*
 * Asks the server for the news, starts fetching each entry's pictures while reading the answer,
 * and switches a badge by comparing the first entry's release date with the one stored when the
 * news was last seen.
 */
#include "rules/NewsManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/PreferenceManager.h"
#include "engine/GameObject.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "util/Constants.h"

namespace nestvale {
namespace {

void PrefetchPictures(const NewsData& news) {
    HttpClientManager& client = HttpClientManager::GetInstance();
    if (!news.imgUrl.empty()) client.Download(news.imgUrl, Constants::NEWS_PATH(), /*isImportant=*/false);
    for (int index = 0; index < news.tutorialCards; ++index) {
        client.Download(NewsManager::GetCardUrl(news, index), NewsManager::GetCardFolder(news), /*isImportant=*/false);
    }
}

}  // namespace

std::string NewsManager::GetCardFolder(const NewsData& news) {
    return fmt::format("{}/{}", Constants::NEWS_PATH(), news.id);
}

// Picture names count from 1, so index 0 gives 1.png. No separator is put between NEWS_URL and the
// id, so the constant must end with its own.
std::string NewsManager::GetCardUrl(const NewsData& news, int index) {
    return fmt::format("{}{}/{}.png", Constants::NEWS_URL(), news.id, index + 1);
}

void NewsManager::Init() {
    allNews.clear();
    HttpClientManager::GetInstance().GetUserNews(NewRequest(this, &NewsManager::OnNews));
}

void NewsManager::OnNews(const Json& answer) {
    for (const Json& entry : answer) PrefetchPictures(allNews.emplace_back(entry));
    // Without a scene there is no badge to switch, and ShowNotificationOnIcon has to be called
    // once there is one.
    if (GameScene::instance) ShowNotificationOnIcon();
}

void NewsManager::ShowNotificationOnIcon() const {
    if (allNews.empty()) return;
    // Strictly later, so the badge stays off once MarkSeen has stored this same date.
    if (allNews.front().dateReleased > PreferenceManager::getInstance().GetPLastNewsReleaseedDate()) {
        GameScene::instance->newsInfoBg->SetActive(true);
    }
}

void NewsManager::MarkSeen() const {
    if (allNews.empty()) return;
    PreferenceManager::getInstance().SetLastNewsReleasedDate(allNews.front().dateReleased);
    GameScene::instance->newsInfoBg->SetActive(false);
}

}  // namespace nestvale
