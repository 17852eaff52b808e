/*
 * Holds the one set of services that the process uses and hands them out to any thread. Install
 * and the getters share a mutex, and a getter copies its pointer under the lock, so a service
 * stays alive for its caller even if another Install replaces it meanwhile.
 */
#include "util/services/Services.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

namespace nestvale {
namespace {

std::mutex mutex;
Services installed;

template <typename Service>
std::shared_ptr<Service> Require(std::shared_ptr<Service> Services::*slot, const char* name) {
    const std::lock_guard lock(mutex);
    if (!(installed.*slot)) throw std::logic_error(std::string("no service is installed for ") + name);
    return installed.*slot;
}

}  // namespace

void Services::Install(Services services) {
    const std::lock_guard lock(mutex);
    // The old set leaves in the parameter, which outlives the lock, so its destructors run with
    // the mutex free.
    std::swap(installed, services);
}

std::shared_ptr<Aviary> Services::GetAviary() {
    return Require(&Services::aviary, "aviary");
}

std::shared_ptr<Effects> Services::GetEffects() {
    return Require(&Services::effects, "effects");
}

std::shared_ptr<FailureReporter> Services::GetFailures() {
    return Require(&Services::failures, "failures");
}

std::shared_ptr<Rules> Services::GetRules() {
    return Require(&Services::rules, "rules");
}

std::shared_ptr<Texts> Services::GetTexts() {
    return Require(&Services::texts, "texts");
}

}  // namespace nestvale
