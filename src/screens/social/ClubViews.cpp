/*
 * Small helpers that turn club values into label text or sprites, and one that opens another
 * player's aviary. They keep no state of their own; only VisitPlayer changes something beyond its
 * arguments, namely the HTTP client and the scene.
 */
#include "screens/social/ClubViews.h"

#include <fmt/format.h>

#include "data/ClanData.h"
#include "data/ConfigData.h"
#include "data/DataManager.h"
#include "data/FriendData.h"
#include "engine/ui/Sprite.h"
#include "server/HttpClientManager.h"
#include "shell/GameScene.h"
#include "shell/texts/StringsConstants.h"

namespace nestvale {

void ShowFlag(ui::Sprite& sprite, const std::string& icon) {
    if (!icon.empty()) sprite.SetSprite(icon);
}

// Each "[" becomes "[[]", so that a bracket in a name is not read as markup: "[b]Jo" goes into the
// underline template as "[[]b]Jo".
std::string LinkText(const std::string& name) {
    return Util::Substitute(StringsConstants::UNDERLINED_TEXT, Util::ReplaceAll(name, "[", "[[]"));
}

std::string MemberCountText(const ClanData& club) {
    return fmt::format("{}/{}", club.clanMembersData.size(), DataManager::Config().maxMembersInClan);
}

std::string BoostText(int percent) {
    return fmt::format("+{}%", percent);
}

void VisitPlayer(const std::string& userId, const std::string& name) {
    const auto host = std::make_shared<FriendData>();
    host->Id = userId;
    host->FirstName = name;
    HttpClientManager::GetInstance().CageOwnerId = userId;
    GameScene::instance->setCage(host, std::nullopt);
}

}  // namespace nestvale
