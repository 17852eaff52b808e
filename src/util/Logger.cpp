#include "util/Logger.h"

#include "engine/Log.h"
#include "util/SceneLoop.h"

namespace nestvale {

Logger& Logger::GetInstance() {
    static Logger instance;
    return instance;
}

void Logger::DebugLog([[maybe_unused]] std::string text) const {
#ifndef NDEBUG
    RunOnMainThread(Unowned([text = std::move(text)] { Log::Debug(text); }));
#endif
}

}  // namespace nestvale
