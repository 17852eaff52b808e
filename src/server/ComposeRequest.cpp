/*
 * Composes the address of a game server request from its command, the ids that are set and the
 * caller's parameters, then signs it with a digest over a nonce, the deployment's salt and the
 * user id. A POST carries the caller's parameters in its body, any other method in the address.
 */
#include "server/ComposeRequest.h"

#include "engine/Random.h"
#include "platform/Deployment.h"
#include "server/Parameters.h"
#include "server/RequestObject.h"
#include "util/Constants.h"
#include "util/Util.h"

namespace nestvale {
namespace {

constexpr int NONCE_END = 1'000'000;

}  // namespace

void ComposeRequest(RequestObject& request, const RequestIdentity& identity, const std::string& requestParams) {
    Parameters address{Constants::SERVER_URL() + "t=" + request.command};
    address.AddTextIf(!identity.userId.empty(), "user_id", identity.userId)
        .AddTextIf(!identity.syncUserCageId.empty(), "sync_user_cage_id", identity.syncUserCageId)
        .AddTextIf(!identity.cageOwnerId.empty(), "cage_owner_id", identity.cageOwnerId);

    if (request.requestMethod == "POST") {
        request.requestParams = requestParams;
    } else {
        address.text += requestParams;
    }

    const std::string nonce = std::to_string(Random::Range(1, NONCE_END));
    request.secret = Util::Md5(nonce + Deployment::Current()->signingSalt + identity.userId);
    // `r` repeats the nonce of the digest and follows the caller's parameters, so RequestNumberOf,
    // which searches from the end, reads this one back.
    address.Add("sig", request.secret)
        .Add("r", nonce)
        .Add("v", Constants::APP_VERSION)
        .Add("configVersion", Constants::CONFIG_VERSION);
    request.requestString = std::move(address.text);
}

}  // namespace nestvale
