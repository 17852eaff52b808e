#pragma once

#include "engine/Singleton.h"

namespace nestvale {

// SHELL
class AdManager : public Singleton<AdManager> {};

}  // namespace nestvale
