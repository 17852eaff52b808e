#pragma once

#include <exception>
#include <map>
#include <string>

#include "engine/Callback.h"
#include "util/Util.h"

namespace nestvale {

/// Tells the player and the crash-reporting service that something failed. Main thread only, except `Notify`.
class FailureReporter {
public:
    virtual ~FailureReporter() = default;

    /// The "something went wrong" alert with its quit and restart buttons.
    virtual void ShowFailureAlert() = 0;
    /// The same text in the modal dialog whose only button quits.
    virtual void ShowFailureDialog(Action onHide) = 0;
    /// The modal "no network" dialog whose only button quits.
    virtual void ShowNoNetworkDialog() = 0;
    /// The modal "cannot save" dialog, for want of room on the disk or, when the outbox is full, because too much
    /// waits for the server. Its only button, Retry, calls HttpClientManager::RetrySaving.
    virtual void ShowCannotSaveDialog(bool isOutboxFull) = 0;
    /// In the aviary: hides the loading screens but keeps every touch off the cage. Nothing on the loading scene.
    virtual void AbandonLoading() = 0;

    /// Sends a crash report, from any thread.
    virtual void Notify(const std::exception& failure, const Util::UserMainProperties& user,
                        const std::map<std::string, std::string>& userProps) = 0;
};

}  // namespace nestvale
