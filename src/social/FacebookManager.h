#pragma once

#include "engine/Singleton.h"

namespace nestvale {

// SHELL
class FacebookManager : public Singleton<FacebookManager> {};

}  // namespace nestvale
