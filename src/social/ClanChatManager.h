#pragma once

#include "engine/Singleton.h"

namespace nestvale {

// SHELL
class ClanChatManager : public Singleton<ClanChatManager> {};

}  // namespace nestvale
