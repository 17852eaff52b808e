/*
 * Keeps the standing details under a lock and writes each failure, with its own copy of them, to
 * the journal.
 */
#include "platform/CrashReporter.h"

#include <nlohmann/json.hpp>

#include "platform/Journal.h"

namespace nestvale {
namespace {

class CrashJournal final : public CrashReporter {
public:
    void Configure(const Edit& edit) override {
        // The mutex is not recursive, so an edit must not call Configure or Notify itself.
        const std::lock_guard lock(detailsMutex);
        edit(standing);
    }

    void Notify(const std::exception& failure, const Edit& complete) override {
        Details details;
        // Only the copying is done under the lock; `complete` runs after it and may therefore call
        // Configure.
        Configure([&](const Details& current) { details = current; });
        complete(details);
        Journal::Append("crashes", {{"message", failure.what()},
                                    {"user_id", details.userId},
                                    {"user_name", details.userName},
                                    {"tabs", details.tabs}});
    }

private:
    std::mutex detailsMutex;
    Details standing;
};

}  // namespace

std::shared_ptr<CrashReporter> CrashReporter::MakeDesktop() {
    return std::make_shared<CrashJournal>();
}

}  // namespace nestvale
