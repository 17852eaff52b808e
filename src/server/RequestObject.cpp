/*
 * A failure text that arrives while the game is paused is dropped, not kept for later.
 */
#include "server/RequestObject.h"

#include "util/services/Services.h"

namespace nestvale {

void RequestObject::OnRequestOnError(const std::string& errorMessage) const {
    if (!Services::GetAviary()->IsGamePaused()) onError(errorMessage);
}

Request NewRequest() {
    return std::make_shared<RequestObject>();
}

}  // namespace nestvale
