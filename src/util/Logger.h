#pragma once

#include <string>

namespace nestvale {

/// Writes debug lines from any thread, in step with the main thread's other work. A release build writes none.
class Logger {
public:
    static Logger& GetInstance();

    void DebugLog(std::string text) const;
};

}  // namespace nestvale
