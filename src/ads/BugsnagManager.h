#pragma once

#include <exception>

#include "util/Util.h"

namespace nestvale {

// SHELL
class BugsnagManager {
public:
    static void InitUser(const Util::UserMainProperties&) {}
    static void Notify(const std::exception&, const Util::UserMainProperties&,
                       const std::map<std::string, std::string>&, const std::map<std::string, std::string>&) {}
};

}  // namespace nestvale
