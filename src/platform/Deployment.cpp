/*
 * Holds the settings in force as a read-only snapshot behind a mutex.
 */
#include "platform/Deployment.h"

#include <mutex>
#include <utility>

namespace nestvale {
namespace {

std::mutex mutex;
std::shared_ptr<const Deployment> current;

}  // namespace

std::shared_ptr<const Deployment> Deployment::Current() {
    const std::lock_guard lock(mutex);
    if (!current) current = std::make_shared<const Deployment>();
    return current;
}

void Deployment::Use(Deployment deployment) {
    const std::lock_guard lock(mutex);
    // A new object replaces the old one, so whoever still holds the earlier settings reads them
    // unchanged.
    current = std::make_shared<const Deployment>(std::move(deployment));
}

}  // namespace nestvale
