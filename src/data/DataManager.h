#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/Event.h"
#include "engine/Singleton.h"
#include "util/Util.h"

namespace nestvale {

class BirdController;
struct ChangeOrder;
class GameObject;
class ItemsData;

namespace texturePacker {
class TextureAtlas;
}

/// The one place through which the game reaches the player's data and what stands in the cage on screen. It is dropped
/// at a restart. Main thread only, except `HandleEvents`.
class DataManager : public Singleton<DataManager> {
public:
    static DataManager& GetInstanse() { return GetInstance(); }

    /// The profile and its configuration. Both throw before the profile has arrived.
    static UserData& User();
    static ConfigData& Config() { return User().configData; }
    /// For crash reports; all empty without a profile.
    static Util::UserMainProperties GetUserMainProperties();

    /// The player's current own cage, also during a visit.
    std::shared_ptr<CageData> GetUserCurCage() const;

    /// Posts the merge of an answer's "events", the server's balances, into the profile. Safe on any thread.
    static void HandleEvents(const Json& events);
    /// Shows the balances as an answer does: the newest that the server has given, with what is pending and what it has
    /// not applied. After a refusal, which brings none, it keeps what another answer merged meanwhile from counting the
    /// refused request's amounts twice.
    void ShowNewestBalances();
    /// The number of the newest change of the player's that the balances shown hold; 0 when none is known, as for a
    /// player whose profile is not loaded.
    static std::int64_t NewestChangeOf(const std::string& player);
    /// Reports the claimed goals that the server has not acknowledged yet.
    void SendSyncRequest();
    /// Forgets the stored goals and balances, before another account is restored.
    void clearUserData();

    /// Null until start-up has read the profile.
    std::shared_ptr<UserData> userData;
    /// Raised when the server's balances have been merged.
    Event<> OnMoneyChanged;

    // The cage on screen. The aviary scene fills and clears these.
    std::vector<Ref<BirdController>> birdObjects;
    std::vector<Ref<GameObject>> itemObjects;
    std::vector<Ref<GameObject>> dirts;
    Ref<GameObject> background;
    std::string backgroundPath;
    std::string backGroundId;

    // Folders of the downloaded packs and of their descriptions.
    std::string birdPackPath;
    std::string birdXmlPath;
    std::string itemPackPath;
    std::string itemXmlPath;

    /// Loaded sprite sheets, by bird id and by item pack id.
    std::map<std::string, std::shared_ptr<texturePacker::TextureAtlas>> birdsTextureList;
    std::map<std::string, std::shared_ptr<texturePacker::TextureAtlas>> itemsTextureList;
    /// Null until the aviary scene first needs it.
    std::shared_ptr<ItemsData> itemsData;

private:
    void MergeEvents(const Json& events);
    /// Of balances no older than those shown: whether it can be told which unanswered requests they hold, which it
    /// marks.
    bool IsNewest(const ChangeOrder& order) const;
};

}  // namespace nestvale
