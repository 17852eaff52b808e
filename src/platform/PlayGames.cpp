/*
 * Signs the player in with a local account name from the deployment settings. Activate must come
 * first; Authenticate then copies the name, and an empty one counts as failure.
 */
#include "platform/PlayGames.h"

#include <utility>

#include "engine/Log.h"
#include "platform/Deployment.h"

namespace nestvale {

namespace {

class LocalAccount final : public PlayGames {
public:
    void Activate(bool debugLog) override {
        isActive = true;
        logs = debugLog;
    }

    void Authenticate(Callback<bool> completion) override {
        // Stored before the completion runs, so that GetLocalUser already answers with the new
        // account inside it. An account that has since vanished from the settings also ends an
        // earlier sign-in.
        account = isActive ? Deployment::Current()->playGamesAccount : "";
        if (logs) Log::Debug(account.empty() ? "No local Play Games account" : "Signed in to the local account");
        completion(!account.empty());
    }

    void SignOut() override { account.clear(); }
    LocalUser GetLocalUser() const override { return {.id = account, .userName = account}; }

private:
    bool isActive = false;
    bool logs = false;
    std::string account;
};

}  // namespace

std::shared_ptr<PlayGames> PlayGames::MakeDesktop() {
    return std::make_shared<LocalAccount>();
}

}  // namespace nestvale
