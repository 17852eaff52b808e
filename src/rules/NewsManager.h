#pragma once

#include <string>
#include <vector>

#include "data/NewsData.h"
#include "engine/Singleton.h"
#include "util/Json.h"

namespace nestvale {

/// Fetches the news once per run, with their pictures, and keeps the HUD's badge on while the newest is unread.
class NewsManager : public Singleton<NewsManager> {
public:
    /// In the server's order, newest first.
    std::vector<NewsData> allNews;

    /// Where an entry's tutorial cards are kept, and the address of one of them, counted from 0.
    static std::string GetCardFolder(const NewsData& news);
    static std::string GetCardUrl(const NewsData& news, int index);

    /// The answer may come before or after the aviary has opened.
    void Init();
    void ShowNotificationOnIcon() const;
    void MarkSeen() const;

private:
    void OnNews(const Json& answer);
};

}  // namespace nestvale
