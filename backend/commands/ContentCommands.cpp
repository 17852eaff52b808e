/*
 * Answers requests for served content. Some handlers pass on a part of the world's content as it
 * stands, while the two resource handlers first work out which goods the answer must cover.
 * ContentCommands ties each handler to the word under which AllCommands files it, and no row has
 * SAVES.
 */
#include <iterator>

#include "backend/Goods.h"
#include "backend/Packs.h"
#include "backend/Views.h"
#include "backend/commands/Command.h"

namespace backend {
namespace {

Json GetTexts(const Call& call) {
    return call.world.content.Texts(call.params.Text("language"));
}

Json GetCatalogue(const Call& call) {
    return call.world.content.Catalogue();
}

Json GetGoals(const Call& call) {
    return call.world.content.goals;
}

/// No screen shows achievements, so the content has none.
Json GetAchievements(const Call&) {
    return Json::array();
}

Json GetNews(const Call& call) {
    return call.world.content.news;
}

template <typename Kind>
std::vector<Kind> GoodsIn(const Cage& cage, const std::vector<Kind>& goods) {
    std::vector<Kind> found;
    std::ranges::copy_if(goods, std::back_inserter(found), [&cage](const Good& good) { return good.IsIn(cage.id); });
    return found;
}

Json GetCageResources(const Call& call) {
    // The cage may be another player's, so the goods are picked from its owner's and not from the
    // caller's.
    const auto [owner, cage] = call.CageOnScreen();
    return Manifest(call.world.content, GoodsIn(cage, owner.birds), GoodsIn(cage, owner.items), cage.theme);
}

Json GetBirdResources(const Call& call) {
    Id kind = call.params.WholeOr("bird_id", 0);
    // A missing or zero "bird_id" falls back to the first bird of "specie", which is read only
    // then: 7 is used as it is, 0 is looked up.
    if (kind == 0) kind = AsWhole(call.world.content.FirstBirdOfSpecies(call.params.Whole("specie")).at("parrot_id"));
    return Delivery(call.world, SampleBird(call.world, kind, Stage::Adult));
}

}  // namespace

Commands ContentCommands() {
    return {
        {"supported_language_texts", GetTexts, READS},
        {"get_shop_items", GetCatalogue, READS},
        {"get_goals", GetGoals, READS},
        {"get_achievements", GetAchievements, READS},
        {"get_news", GetNews, READS},
        {"get_resources_spine1", GetCageResources, READS},
        {"get_bird_resources", GetBirdResources, EVENTS},
    };
}

}  // namespace backend
