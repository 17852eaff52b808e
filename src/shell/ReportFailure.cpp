/*
 * Sends caught failures to the log and the server, and for the graver ones also swaps the loading
 * screen for an alert.
 */
#include "shell/ReportFailure.h"

#include <utility>

#include "engine/Log.h"
#include "server/HttpClientManager.h"
#include "shell/dialog/DialogManager.h"

namespace nestvale {

void ReportFailure(const std::exception& failure, bool& isLogSent) {
    // The flag is set before the sending, so a SendLog that throws is not tried again.
    if (!std::exchange(isLogSent, true)) HttpClientManager::SendLog(failure);
    Log::Error(failure);
}

void ReportFailureWithAlert(const std::exception& failure) {
    bool isLogSent = false;
    ReportFailure(failure, isLogSent);
    DialogManager::GetInstance().HideLoadingScreen();
    DialogManager::GetInstance().ShowFailureAlert();
}

}  // namespace nestvale
