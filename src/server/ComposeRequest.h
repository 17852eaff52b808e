#pragma once

#include <string>

namespace nestvale {

class RequestObject;

/// Who asks, and about which cage. An empty id is left out.
struct RequestIdentity {
    std::string userId;
    std::string syncUserCageId;
    std::string cageOwnerId;
};

/// Writes the signed address on the game server, the signature and, for a POST, the body into a request whose command
/// and method are set. Nothing is escaped here.
void ComposeRequest(RequestObject& request, const RequestIdentity& identity, const std::string& requestParams);

}  // namespace nestvale
