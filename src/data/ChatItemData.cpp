/*
 * Turns one chat entry of the server's JSON into a record, with the two names and the message
 * passed through URL decoding and the ids and type words left undecoded.
 */
#include "data/ChatItemData.h"

#include <nlohmann/json.hpp>

#include "util/Text.h"

namespace nestvale {

using namespace Util;

ChatItemData::ChatItemData(const Json& json)
    : timestamp(OptString(json, "timestamp", "0")),
      userName(URLDecodeOrKeep(OptString(json, "sender_name", ""))),
      message(URLDecodeOrKeep(OptString(json, "message", ""))),
      userId(OptString(json, "sender_user_id", "")),
      messageType(OptString(json, "type", "")),
      targetName(URLDecodeOrKeep(OptString(json, "target_name", ""))),
      targetUserId(OptString(json, "target_user_id", "")),
      role(OptString(json, "role", "")),
      messageId(OptString(json, "message_id", "")) {
    const Json* extra = OptValue(json, "extra_object");
    // The record gets its own copy, so it does not depend on how long the parsed JSON lives. A
    // value of another kind, such as a list, leaves the pointer null.
    if (extra && extra->is_object()) extraObject = std::make_shared<const Json>(*extra);
}

}  // namespace nestvale
