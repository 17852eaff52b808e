#pragma once

#include "engine/Singleton.h"

namespace nestvale {

// SHELL
class MessageLogManager : public Singleton<MessageLogManager> {};

}  // namespace nestvale
