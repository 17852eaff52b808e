/*
 * Reads a gift field by field inside one try block, so the order of the reads decides what
 * survives a failure: a malformed "expire_time" leaves the sender and the message empty.
 */
#include "data/GiftData.h"

#include "engine/Log.h"

namespace nestvale {

using namespace Util;

GiftData::GiftData(const Json& giftsJson) {
    try {
        Id = OptInt(giftsJson, "id", 0);
        Good_id = OptInt(giftsJson, "good_id", 0);
        Type = OptString(giftsJson, "type", "");
        ClaimTime = OptInt(giftsJson, "claim_time", 0);
        ExpireTime = OptInt(giftsJson, "expire_time", 0);
        SenderId = OptString(giftsJson, "sender_id", "");
        Message = OptString(giftsJson, "message", "");
        SenderName = OptString(giftsJson, "sender_name", "");
    } catch (const std::exception& failure) {
        Log::Error(failure);
    }
}

}  // namespace nestvale
