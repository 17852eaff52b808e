#pragma once

#include <memory>

#include "util/services/Rules.h"

namespace nestvale {

/// The managers of this folder as the records see them, for Services::Install.
std::shared_ptr<Rules> MakeRulesService();

}  // namespace nestvale
