#pragma once

#include "data/NewsData.h"
#include "engine/Component.h"

namespace nestvale {

/// One row of the news: a picture, a title, a text and perhaps the way to the entry's tutorial.
class NewsItem final : public Component {
public:
    /// The row takes the name "News <id>".
    void InitNewsItem(const NewsData& data);

private:
    void ShowTutorial();

    NewsData newsData;
};

}  // namespace nestvale
