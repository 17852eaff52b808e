#pragma once

#include <memory>

#include "util/services/Aviary.h"
#include "util/services/Effects.h"
#include "util/services/FailureReporter.h"
#include "util/services/Rules.h"
#include "util/services/Texts.h"

namespace nestvale {

/// Every call from the core up into the game goes through these. The game installs its implementations once, before
/// the first scene; a test installs fakes.
struct Services {
    std::shared_ptr<Aviary> aviary;
    std::shared_ptr<Effects> effects;
    std::shared_ptr<FailureReporter> failures;
    std::shared_ptr<Rules> rules;
    std::shared_ptr<Texts> texts;

    static void Install(Services services);

    // Safe on any thread. Each throws while its service is not installed.
    static std::shared_ptr<Aviary> GetAviary();
    static std::shared_ptr<Effects> GetEffects();
    static std::shared_ptr<FailureReporter> GetFailures();
    static std::shared_ptr<Rules> GetRules();
    static std::shared_ptr<Texts> GetTexts();
};

}  // namespace nestvale
