#pragma once

#include "engine/Singleton.h"

namespace nestvale {

// SHELL
class ClanManager : public Singleton<ClanManager> {};

}  // namespace nestvale
