/*
 * Fills one news row from its data and, on a tap of its tutorial button, swaps the news dialog for
 * the tutorial one.
 */
#include "screens/shop/NewsItem.h"

#include "engine/ui/Widgets.h"
#include "screens/DownloadedPicture.h"
#include "screens/shop/NewsDialog.h"
#include "screens/shop/TutorialDialogDynamic.h"
#include "shell/GameScene.h"
#include "util/Constants.h"

namespace nestvale {

void NewsItem::InitNewsItem(const NewsData& data) {
    // A copy is kept because ShowTutorial needs the entry later, when the button is tapped and the
    // argument may be gone.
    newsData = data;
    GetObject().name = "News " + std::to_string(data.id);
    ui::Find<ui::Label>(*this, "Title")->SetText(data.title);
    ui::Find<ui::Label>(*this, "Desc")->SetText(data.descrpition);
    DownloadedPicture::Show(*ui::Find<ui::Picture>(*this, "Picture"), data.imgUrl, Constants::NEWS_PATH());

    const auto tutorialBtn = ui::Find<ui::Button>(*this, "Tutorial");
    // An entry with 0 tutorial cards gets no button.
    tutorialBtn->SetVisible(data.tutorialCards > 0);
    tutorialBtn->onClick.Set(Bind(this, &NewsItem::ShowTutorial));
}

void NewsItem::ShowTutorial() {
    GameScene& scene = *GameScene::instance;
    scene.newsDialog->Hide();
    // Filled before it is shown, so that it opens with this entry's content.
    scene.tutorialDialogDynamic->InitDynamicTutorialDialog(newsData);
    scene.tutorialDialogDynamic->Show();
}

}  // namespace nestvale
