#pragma once

#include <exception>
#include <string_view>

#include "engine/Log.h"

namespace nestvale {

/// Runs a step at an edge of the game, where a failure is logged and goes no further. False when it failed.
template <typename Step>
bool Guard(std::string_view what, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{} failed: {}", what, failure.what());
        return false;
    }
}

}  // namespace nestvale
