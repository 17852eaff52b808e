/*
 * Turns a news entry into tutorial cards that share its title, each with its own downloaded
 * picture.
 */
#include "screens/shop/TutorialDialogDynamic.h"

#include <iterator>

#include "engine/ui/Picture.h"
#include "rules/NewsManager.h"
#include "screens/DownloadedPicture.h"

namespace nestvale {

void TutorialDialogDynamic::InitDynamicTutorialDialog(const NewsData& data) {
    if (data.tutorialCards <= 0) return;
    BeginCards(data.tutorialCards);
    for (int index = 0; index < data.tutorialCards; ++index) {
        // Texts may be fewer than cards: with 3 cards and 2 texts, index 2 gets an empty text.
        const auto picture = AddCard(data.title, index < std::ssize(data.texts) ? data.texts[index] : "");
        DownloadedPicture::Show(*picture, NewsManager::GetCardUrl(data, index), NewsManager::GetCardFolder(data));
    }
}

}  // namespace nestvale
