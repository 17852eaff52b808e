/*
 * Handles buying, naming and breeding birds, and the log of past breedings. Breeding checks the
 * pair, starts the parents' cool-down, takes the elixir's price, adds an egg with a look inherited
 * from both and records it all in the log. New birds come from `AddBird`, get their name and
 * gender from the request, and are answered with `Delivery`. The log keeps whole copies of child
 * and parents, so it can be shown without looking the birds up again.
 */
#include "backend/Goods.h"
#include "backend/Inheritance.h"
#include "backend/Packs.h"
#include "backend/Views.h"
#include "backend/commands/Command.h"

namespace backend {
namespace {

Stage SentStage(const Call& call) {
    const std::string word = call.params.Text("stage");
    Require(word == "egg" || word == "teenage" || word == "adult", "bad_stage");
    // The check above leaves "adult" as the only word for the last case.
    return word == "egg" ? Stage::Egg : word == "teenage" ? Stage::Teen : Stage::Adult;
}

void GiveSentNameAndGender(const Call& call, Bird& bird) {
    bird.name = call.params.Text("name");
    // The bounds come before the cast, which would turn any number into a gender.
    bird.gender = static_cast<Gender>(call.params.Whole("gender", 0, 1));
}

Json BuyBird(const Call& call) {
    Player& player = call.Caller();
    const Stage stage = SentStage(call);
    const bool isStored = call.params.Flag("inventory");
    const Id kind = call.params.Whole("parrot_id");
    // An adult bird that goes straight to the inventory is treated as an offer's good: the offer
    // is taken, and neither price nor experience is booked below.
    const bool isFromOffer = isStored && stage == Stage::Adult;
    if (isFromOffer) TakeOfferedGood(call.world, player, OfferedGood::Bird, kind);
    // A stored bird needs a cage id too and gets the first cage's, so the player must have at
    // least one cage.
    const Id cage = isStored ? player.cages.front().id : call.OwnCageOnScreen().id;
    Bird& bird = AddBird(call.world, player, kind, stage, isStored ? Place::Inventory : Place::Cage, cage);
    GiveSentNameAndGender(call, bird);

    if (!isFromOffer) {
        const Json& kind = call.world.content.BirdKind(bird.kind);
        Charge(player, kind);
        AddTo(player.experience, WholeOr(kind, "buy_exp"));
    }
    return Delivery(call.world, bird);
}

Json RenameBird(const Call& call) {
    Own(call.Caller().birds, call.params.Whole("user_parrot_id")).name = call.params.Text("name");
    return Done();
}

/// Stage and cool-down are not checked: the sync that reports a speed-up may arrive after the breeding.
void RequirePair(const Content& content, const Bird& mother, const Bird& father) {
    // The genders must differ, which also refuses one bird sent as both parents.
    Require(mother.gender == Gender::Female && father.gender == Gender::Male, "not_a_pair");
    Require(mother.place == Place::Cage && father.place == Place::Cage, "not_in_a_cage");
    // Species are compared, not kinds, so two kinds of the same species can breed.
    Require(content.BirdKind(mother.kind).at("specie") == content.BirdKind(father.kind).at("specie"), "not_a_pair");
}

void StartCoolDown(const World& world, Bird& parent) {
    parent.breedsAt = world.now + Period(world.content.BirdKind(parent.kind), "breed_period");
}

void Log(const World& world, Player& player, const Breeding& breeding) {
    player.breedLog.insert(player.breedLog.begin(), breeding);
    // The newest entry is at the front. One goes in per call, so dropping one is enough: with a
    // limit of 30, the 31st pushes out the oldest.
    if (std::ssize(player.breedLog) > world.content.Rule("breed_log_length")) player.breedLog.pop_back();
}

Json Breed(const Call& call) {
    World& world = call.world;
    Player& player = call.Caller();
    // Copies, because adding the egg moves the player's birds.
    const Bird mother = Own(player.birds, call.params.Whole("mother_id"));
    const Bird father = Own(player.birds, call.params.Whole("father_id"));
    RequirePair(world.content, mother, father);
    // Goes back to the player's own records, since a change to the copies would be lost. The
    // copies, and so the log, keep the earlier `breedsAt`.
    for (const Id parent : {mother.id, father.id}) StartCoolDown(world, Own(player.birds, parent));

    // Zero or a missing id means no elixir, and nothing is charged.
    const Id elixir = call.params.WholeOr("elixir_id", 0);
    if (elixir != 0) TakeFrom(player.feathers, WholeOr(world.content.Elixir(elixir), "price"));

    // The toss picks the parent whose kind the egg takes and whose look is passed first. If it
    // picks the father, `like` is the father and `other` the mother; the egg still goes to the
    // mother's cage.
    const auto [like, other] = world.Toss() ? std::tie(mother, father) : std::tie(father, mother);
    const int eggType = call.params.Whole("breed_type", ORDINARY_EGG, WINTER_EGG);
    Bird& egg = AddBird(world, player, like.kind, Stage::Egg, Place::Cage, mother.cageId);
    egg.look = InheritLook(world, like.look, other.look, eggType, elixir);
    GiveSentNameAndGender(call, egg);
    // Comes after look, name and gender are set, because the log takes a copy of the egg as it is
    // now.
    Log(world, player, {egg, mother, father, elixir});
    return Delivery(world, egg);
}

Json ActivateSpecialBreed(const Call& call) {
    Player& player = call.Caller();
    const Json& allSpecies = call.world.content.config.at("specie");
    player.specialBreedSpecies = call.params.Whole("specie");
    // The species are keyed by their number as text, so 3 is looked up as "3".
    const auto species = allSpecies.find(std::to_string(player.specialBreedSpecies));
    Require(species != allSpecies.end(), "no_specie");
    // Counts from now, so activating again replaces both species and end time and adds nothing to
    // the time left.
    player.specialBreedEndsAt = call.world.now + WholeOr(*species, "special_breed_duration");
    return Done();
}

Json BreedingView(const World& world, const Breeding& breeding) {
    // Binds by position, so the names must follow the order of the fields in `Breeding`.
    const auto& [child, mother, father, elixir] = breeding;
    return {{"user_parrot_id", child.id},
            {"user_cage_id", child.cageId},
            {"specie", world.content.BirdKind(child.kind).at("specie")},
            {"elixir_id", elixir},
            {"parrot_id", child.kind},
            {"name", child.name},
            {"properties", LookView(child.look)},
            {"parrot_id_mother", mother.kind},
            {"mother_name", mother.name},
            {"mother_properties", LookView(mother.look)},
            {"parrot_id_father", father.kind},
            {"father_name", father.name},
            {"father_properties", LookView(father.look)}};
}

Json GetBreedLog(const Call& call) {
    const Player& player = call.Caller();
    Json log = Json::array();
    std::vector<Bird> children;
    for (const Breeding& breeding : player.breedLog) {
        log.push_back(BreedingView(call.world, breeding));
        // Gathered so that one manifest covers the children of the whole log.
        children.push_back(breeding.child);
    }
    return {{"cross_breed_log", log},
            {"resources", Manifest(call.world.content, children, {}, player.cages.front().theme)}};
}

}  // namespace

Commands BirdCommands() {
    return {
        {"buy_parrot", BuyBird, CHANGES},
        {"set_parrot_name", RenameBird, CHANGES},
        {"breeding_new", Breed, CHANGES},
        {"activate_special_breed", ActivateSpecialBreed, CHANGES},
        {"get_cross_breeded_parrots", GetBreedLog, EVENTS},
    };
}

}  // namespace backend
