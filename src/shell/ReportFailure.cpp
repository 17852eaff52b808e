#include "shell/ReportFailure.h"

#include <utility>

#include "engine/Log.h"
#include "server/HttpClientManager.h"

namespace nestvale {

void ReportFailure(const std::exception& failure, bool& isLogSent) {
    if (!std::exchange(isLogSent, true)) HttpClientManager::SendLog(failure);
    Log::Error(failure);
}

}  // namespace nestvale
