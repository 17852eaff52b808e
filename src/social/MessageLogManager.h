#pragma once

#include "engine/Singleton.h"

namespace nestvale {

// SHELL
class MessageLogManager : public Singleton<MessageLogManager> {
public:
    void GetInboxMessages() {}
};

}  // namespace nestvale
