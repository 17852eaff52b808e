#pragma once

#include <string>

#include "backend/Exchange.h"

namespace backend {

class Game;

/// Answers every request: game commands, the ad service, the connectivity probe and files.
class Router {
public:
    Router(Game& game, std::string salt, int changesPerDay)
        : game(game), salt(std::move(salt)), changesPerDay(changesPerDay) {}

    /// Fills in `params` and `command`.
    static void Parse(Exchange& exchange);
    /// Fills in `status` and `answer`.
    void Answer(Exchange& exchange);

private:
    bool IsSigned(const Exchange& exchange) const;
    void AnswerCommand(Exchange& exchange);
    void AnswerAdService(Exchange& exchange) const;
    void AnswerFile(Exchange& exchange) const;

    Game& game;
    std::string salt;
    int changesPerDay;
};

}  // namespace backend
