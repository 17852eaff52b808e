#pragma once

#include <memory>

#include "engine/Component.h"

namespace nestvale {

struct MessageLogData;

/// An invitation in the club dialog's inbox.
class InboxItem final : public Component {
public:
    void InitInboxItem(std::shared_ptr<MessageLogData> curData);

private:
    void OnAdded() override;
    void Accept();
    void Reject();

    std::shared_ptr<MessageLogData> logData;
};

}  // namespace nestvale
