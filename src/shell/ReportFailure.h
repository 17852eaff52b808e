#pragma once

#include <exception>

namespace nestvale {

/// Logs a caught failure and sends a crash report, unless `isLogSent` says that one has gone already.
void ReportFailure(const std::exception& failure, bool& isLogSent);

/// For a failure that leaves the game out of step with the server: reports it, takes the loading screen away and offers
/// to quit or restart.
void ReportFailureWithAlert(const std::exception& failure);

/// Runs a step that comes again every frame: each failure is logged, and the first is also reported.
template <typename Step>
void ReportFirstFailure(bool& isLogSent, Step&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        ReportFailure(failure, isLogSent);
    }
}

/// Runs a step whose failure is logged and reported, and goes no further.
template <typename Step>
void ReportAnyFailure(Step&& step) {
    bool isLogSent = false;
    ReportFirstFailure(isLogSent, step);
}

}  // namespace nestvale
