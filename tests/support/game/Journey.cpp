#include "support/game/Journey.h"

#include "data/PreferenceManager.h"

namespace nestvale::test {

void Journey::StartAsPlayer(int level, const std::function<void(backend::Id)>& prepare) {
    const backend::Id player = server.CreateReadyPlayer(level);
    if (prepare) prepare(player);
    RememberPlayer(player);
    Launch();
    WaitForAviary();
}

backend::Id Journey::PlayerId() const {
    return Util::ParseLong(PreferenceManager::GetUserID());
}

}  // namespace nestvale::test
