/*
 * Reads an inbox message from JSON with a default for each absent field, then gives an invitation
 * its own text and club.
 */
#include "data/MessageLogData.h"

#include "util/services/Services.h"

namespace nestvale {

using namespace Util;

MessageLogData::MessageLogData(const Json& jsonObject)
    : id(OptString(jsonObject, "id", "1")),
      senderName(OptString(jsonObject, "sender_name", "")),
      senderId(OptString(jsonObject, "sender_id", "")),
      type(OptString(jsonObject, "type", "")),
      message(OptString(jsonObject, "message", "")),
      dateSent(OptString(jsonObject, "date_created", "")) {
    if (type != INVITE_TO_CLAN) return;
    // Replaces whatever message the JSON held with the game's own text.
    message = Services::GetTexts()->Get(UiText::invite_to_club_text);
    // Without this object extra stays unset even for an invitation, so test it before use.
    if (const Json* club = OptObject(jsonObject, "extra")) {
        extra = ClanMessageData{OptString(*club, "clan_id", ""), OptString(*club, "clan_name", ""),
                                OptString(*club, "icon", "")};
    }
}

}  // namespace nestvale
