/*
 * Fills a news card field by field, so the order of the reads decides what survives a failure.
 */
#include "data/NewsData.h"

#include "engine/Log.h"

namespace nestvale {

using namespace Util;

NewsData::NewsData(const Json& newsJson) {
    try {
        id = OptInt(newsJson, "id", 0);
        title = OptString(newsJson, "title", "");
        descrpition = OptString(newsJson, "description", "");
        imgUrl = OptString(newsJson, "image", "");
        tutorialCards = OptInt(newsJson, "tutorial_cards", 0);
        // The list is read only when the card count is not 0; a failure here also leaves
        // dateReleased at 0.
        if (tutorialCards != 0) texts = AsTexts(GetList(newsJson, "texts"));
        dateReleased = OptLong(newsJson, "date_released", 0);
    } catch (const std::exception& failure) {
        Log::Error(failure);
    }
}

}  // namespace nestvale
