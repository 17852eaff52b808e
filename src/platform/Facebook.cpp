/*
 * Acts as the Facebook service with a single account name from the deployment settings. LogIn
 * copies that name, and as long as the copy is empty nobody counts as logged in. A change of the
 * settings is therefore noticed at the next LogIn.
 */
#include "platform/Facebook.h"

#include <nlohmann/json.hpp>

#include "platform/Deployment.h"
#include "platform/Journal.h"

namespace nestvale {
namespace {

class LocalAccount final : public Facebook {
public:
    bool IsInitialized() const override { return isInitialized; }

    void Init(Action completion) override {
        // Set before the completion runs, so that code inside it already finds the service
        // initialised.
        isInitialized = true;
        completion();
    }

    void ActivateApp() override { LogAppEvent("app_activated"); }
    void LogAppEvent(const std::string& name) override { Journal::Append("app-events", {{"event", name}}); }

    void LogIn(const std::vector<std::string>&, Action completion) override {
        account = Deployment::Current()->facebookAccount;
        completion();
    }

    void LogOut() override { account.clear(); }
    bool IsLoggedIn() const override { return !account.empty(); }
    std::string GetUserId() const override { return account; }

    /// Whatever is asked, a local account has its name, and neither an e-mail address, a picture nor friends.
    void GraphRequest(const std::string&, Callback<const nlohmann::ordered_json&> completion) override {
        // The doubled braces make nested objects: the picture's address is found under picture,
        // data, url.
        completion({{"id", account}, {"name", account}, {"picture", {{"data", {{"url", ""}}}}}});
    }

private:
    bool isInitialized = false;
    std::string account;
};

}  // namespace

std::shared_ptr<Facebook> Facebook::MakeDesktop() {
    return std::make_shared<LocalAccount>();
}

}  // namespace nestvale
