#include "screens/shop/NewsDialog.h"

#include "engine/ui/Widgets.h"
#include "rules/NewsManager.h"
#include "screens/shop/NewsItem.h"

namespace nestvale {

void NewsDialog::OnAdded() {
    ui::Find(*this, "Rows", gridView);
    ui::Find<ui::Button>(*this, "Close")->onClick += Bind(this, &NewsDialog::Hide);
}

void NewsDialog::Show() {
    Dialog::Show();
    const NewsManager& news = NewsManager::GetInstance();
    // The rows are kept, but the news may have arrived only after an earlier opening.
    for (std::size_t index = gridView->GetChildCount(); index < news.allNews.size(); ++index) {
        const Ref<GameObject> row = ui::Layout::Instantiate("shop/news_row.xml", gridView);
        row->AddComponent<NewsItem>()->InitNewsItem(news.allNews[index]);
    }
    news.MarkSeen();
}

}  // namespace nestvale
