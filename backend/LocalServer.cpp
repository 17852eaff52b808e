/*
 * Runs the game server on top of a listener, a game and a router, which Internals owns together
 * with two hooks. A request is parsed, shown to the first hook, answered by the router unless that
 * hook has settled it, and shown to the second hook. The public members that read or change
 * records bypass HTTP and work on the World inside Game::Transact, and those that change something
 * save before that transaction ends. Restart throws the whole Internals away and builds another
 * from its options and hooks.
 */
#include "backend/LocalServer.h"

#include "backend/Game.h"
#include "backend/Goods.h"
#include "backend/HttpListener.h"
#include "backend/Population.h"
#include "backend/Router.h"

namespace backend {
namespace {

// Taking the front relies on the rule that a player's cages are never empty.
Id CageOrFirst(const Player& player, Id cage) {
    return cage == 0 ? player.cages.front().id : Own(player.cages, cage).id;
}

}  // namespace

struct LocalServer::Internals {
    Internals(ServerOptions serverOptions, ExchangeHook beforeHook = {}, ExchangeHook afterHook = {})
        : options(std::move(serverOptions)),
          listener(options.port),
          game(options, listener.BaseAddress()),
          router(game, options.salt, options.changesPerDay),
          before(std::move(beforeHook)),
          after(std::move(afterHook)) {
        // Starting comes last, because a request may arrive at once and Handle uses the router and
        // both hooks.
        listener.Start([this](Exchange& exchange) { Handle(exchange); });
    }

    // Members are destroyed in reverse order, so the listener would go last. Stopping it here
    // keeps requests from reaching a router or game that is already gone.
    ~Internals() { listener.Stop(); }

    void Handle(Exchange& exchange) {
        Router::Parse(exchange);
        RunHook(before, exchange);
        // Status 0 means that nobody has answered yet. If the first hook sets 503, the router is
        // skipped, but the second hook still sees the exchange.
        if (exchange.status == 0 && !exchange.drop) router.Answer(exchange);
        RunHook(after, exchange);
    }

    void SetHook(ExchangeHook& slot, ExchangeHook hook) {
        const std::lock_guard lock(hookMutex);
        slot = std::move(hook);
    }

    // Copies the hook under the lock and calls it after unlocking. A hook can therefore set hooks
    // itself without deadlocking on this mutex, and one that is replaced during its call stays
    // alive until it returns.
    void RunHook(const ExchangeHook& slot, Exchange& exchange) {
        std::unique_lock lock(hookMutex);
        const ExchangeHook hook = slot;
        lock.unlock();
        if (hook) hook(exchange);
    }

    // Hands the result out of the transaction by value, so callers get their own copy of a record
    // and not a reference into the World. The result type must be default-constructible and
    // assignable.
    template <typename Work>
    auto Read(Work work) {
        std::invoke_result_t<Work, World&> result;
        game.Transact([&](World& world) { result = work(world); });
        return result;
    }

    // Work and Save share one transaction. If the work throws, Save is not reached.
    template <typename Work>
    Id Change(Work work) {
        return Read([&](World& world) {
            const Id id = work(world);
            world.Save();
            return id;
        });
    }

    // The order of these members matters: the listener takes its port from the options, the game
    // needs the listener's address, and the router needs the game.
    const ServerOptions options;
    HttpListener listener;
    Game game;
    Router router;
    std::mutex hookMutex;
    ExchangeHook before;
    ExchangeHook after;
};

LocalServer::LocalServer(ServerOptions options) : internals(std::make_unique<Internals>(options)) {}

LocalServer::~LocalServer() = default;

int LocalServer::Port() const {
    return internals->listener.Port();
}

std::string LocalServer::BaseAddress() const {
    return internals->listener.BaseAddress();
}

void LocalServer::BeforeExchange(ExchangeHook hook) {
    internals->SetHook(internals->before, std::move(hook));
}

void LocalServer::AfterExchange(ExchangeHook hook) {
    internals->SetHook(internals->after, std::move(hook));
}

void LocalServer::Restart() {
    ServerOptions options = internals->options;
    // The options may say 0 for any free port, so the port actually in use is written in;
    // otherwise the new listener could end up on another one.
    options.port = Port();
    ExchangeHook before, after;
    {
        const std::lock_guard lock(internals->hookMutex);
        before = internals->before;
        after = internals->after;
    }
    // The old listener has to give up the port before the new one takes it. Assigning directly
    // would build the new Internals while the old one still listened.
    internals.reset();
    internals = std::make_unique<Internals>(std::move(options), std::move(before), std::move(after));
}

std::vector<Id> LocalServer::PlayerIds() {
    return internals->Read([](World& world) { return world.store.HumanPlayers(); });
}

Player LocalServer::ReadPlayer(Id player) {
    return internals->Read([player](World& world) { return world.GetPlayer(player); });
}

Club LocalServer::ReadClub(Id club) {
    return internals->Read([club](World& world) { return world.GetClub(club); });
}

int LocalServer::LevelOf(Id player) {
    return internals->game.content.LevelAt(ReadPlayer(player).experience);
}

Id LocalServer::CreatePlayer() {
    return internals->Change([](World& world) { return AddNewPlayer(world).id; });
}

// The edit works on the record in place; if it throws, nothing is saved here.
void LocalServer::EditPlayer(Id player, const std::function<void(Player&)>& edit) {
    internals->game.Transact([&](World& world) {
        edit(world.GetPlayer(player));
        world.Save();
    });
}

void LocalServer::EditClub(Id club, const std::function<void(Club&)>& edit) {
    internals->game.Transact([&](World& world) {
        edit(world.GetClub(club));
        world.Save();
    });
}

// A player record holds experience and no level, so this overwrites the experience, and any
// progress within a level is lost. LevelOf goes the other way.
void LocalServer::SetLevel(Id player, int level) {
    EditPlayer(player, [&](Player& record) { record.experience = internals->game.content.ExperienceAt(level); });
}

Id LocalServer::AddCage(Id player) {
    return internals->Change([player](World& world) { return AddFurnishedCage(world, world.GetPlayer(player)).id; });
}

Id LocalServer::AddBird(Id player, Id kind, Gender gender, Stage stage, Place place, Id cage) {
    return internals->Change([&](World& world) {
        Player& owner = world.GetPlayer(player);
        // The qualifier is needed because the member function of the same name hides the free one.
        Bird& bird = backend::AddBird(world, owner, kind, stage, place, CageOrFirst(owner, cage));
        Christen(world, bird, gender);
        return bird.id;
    });
}

Id LocalServer::AddItem(Id player, Id kind, Place place, Id cage) {
    return internals->Change([&](World& world) {
        Player& owner = world.GetPlayer(player);
        return backend::AddItem(world, owner, kind, place, CageOrFirst(owner, cage)).id;
    });
}

Id LocalServer::AddGift(Id player, const std::string& type, Id good, Seconds ripensIn) {
    return internals->Change([&](World& world) {
        // The gift needs a sender, so it comes from the neighbour who sends the welcome gift.
        const Id sender = Neighbour(world, world.content.world.at("welcome_gift").at("from")).id;
        const Gift gift{.type = type, .good = good, .senderId = sender};
        return backend::AddGift(world, world.GetPlayer(player), gift, ripensIn).id;
    });
}

}  // namespace backend
