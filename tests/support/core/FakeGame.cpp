/*
 * One object stands behind all five service interfaces, so whatever is recorded through any of
 * them lands in a single list, in order. Questions are answered from public fields that a test
 * fills, while actions go through Record into the list that Calls and Count read. The mutex covers
 * that list and the reported user; the lookup maps are read without it, so fill them before other
 * threads ask.
 */
#include "support/core/FakeGame.h"

#include <algorithm>

namespace nestvale::test {
namespace {

template <typename Map>
std::optional<std::string> Lookup(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::shared_ptr<FakeGame> FakeGame::Install() {
    auto game = std::make_shared<FakeGame>();
    Services::Install({game, game, game, game, game});
    return game;
}

std::vector<std::string> FakeGame::Calls() const {
    const std::lock_guard lock(mutex);
    return calls;
}

int FakeGame::Count(const std::string& start) const {
    // Calls hands over a copy, so the mutex is free again before the counting starts.
    return static_cast<int>(std::ranges::count_if(Calls(), [&](const auto& call) { return call.starts_with(start); }));
}

void FakeGame::ShowFailureDialog(Action onHide) {
    hideFailureDialog = std::move(onHide);
    Record("ShowFailureDialog");
}

void FakeGame::Notify(const std::exception& failure, const Util::UserMainProperties& user,
                      const std::map<std::string, std::string>&) {
    // Pushes straight into the list, because Record would lock the same non-recursive mutex again.
    const std::lock_guard lock(mutex);
    reportedUser = user;
    calls.push_back(std::string("Notify ") + failure.what());
}

Util::UserMainProperties FakeGame::LastReportedUser() const {
    const std::lock_guard lock(mutex);
    return reportedUser;
}

std::optional<std::string> FakeGame::FindShopBirdTitle(const std::string& birdId) const {
    return Lookup(shopBirds, birdId);
}

std::optional<std::string> FakeGame::FindShopItemName(const std::string& itemId) const {
    return Lookup(shopItems, itemId);
}

std::string FakeGame::Get(UiText text) const {
    static const std::map<UiText, std::string> TEXTS = {
        {UiText::day, "d"},
        {UiText::hour, "h"},
        {UiText::minute, "m"},
        {UiText::second, "s"},
        {UiText::cage, "Cage"},
        {UiText::invite_to_club_text, "Join my club"},
        {UiText::anyone_can_join, "Anyone can join"},
        {UiText::invite_only, "Invite only"},
        {UiText::Closed, "Closed"},
        {UiText::owner, "Owner"},
        {UiText::CO_OWNER, "Co-owner"},
        {UiText::member, "Member"},
    };
    // A text without an entry throws std::out_of_range, so a test that reaches a new one needs it
    // added above.
    return TEXTS.at(text);
}

std::string FakeGame::Find(ContentText kind, const std::string& id) const {
    return Lookup(translations, {kind, id}).value_or("");
}

void FakeGame::Record(std::string call) {
    const std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
}

}  // namespace nestvale::test
