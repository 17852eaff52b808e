#pragma once

#include "engine/Singleton.h"

namespace nestvale {

// SHELL
class APIManager : public Singleton<APIManager> {};

}  // namespace nestvale
