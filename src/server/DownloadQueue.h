#pragma once

#include <deque>
#include <functional>
#include <future>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/Callback.h"
#include "server/TextureCache.h"

namespace nestvale {

class ReadAhead;

/// One file to fetch. It is stored in the folder `path` under the last segment of its address.
struct DownloadData {
    std::string url;
    std::string path;
    /// When an important file fails, the game stops at the no-network dialog.
    bool isImportant = false;
    /// Told the local path; also after the failure of a file that is not important.
    Callback<const std::string&> downloadCompleted;
    /// Told in its place when an important file fails, or when the file's name is refused.
    Action onFailed;
};

/// Fetches files one at a time, in order, unless they are on disk already, and keeps the pictures among them in a
/// cache. Main thread only; the transfer, the writing and the decoding of one file run on a network thread. A picture
/// on disk that `readAhead` holds is taken from there, and every picture cached is noted in it.
class DownloadQueue {
public:
    /// What a failed file that is not important leaves behind. An empty file counts as missing.
    enum class AfterFailure { EmptyFile, NoFile };

    DownloadQueue(TextureCache& textures, AfterFailure afterFailure, ReadAhead* readAhead = nullptr);
    ~DownloadQueue();

    void Add(DownloadData entry);
    /// Announces an entry that will be added later. Announced pictures that are on disk are read side by side as soon
    /// as the first is due, where each would otherwise take a frame of its own.
    void Expect(const std::string& url, const std::string& path);
    /// Once a frame: finishes every entry that it can without waiting.
    void Update();
    bool IsEmpty() const { return downloadDataList.empty(); }

private:
    /// False while the head waits for a picture that is being read ahead.
    bool BeginHead();
    bool TakeReadAhead();
    bool IsCached(const std::string& file) const;
    std::vector<std::string> TakeExpectedPictures();
    /// What a transfer hands back. A failure is a text rather than an exception, which would have to cross threads.
    struct Outcome {
        TextureCache pictures;
        std::optional<std::string> failure;
    };

    void BeginTransfer(std::function<TextureCache(std::stop_token)> work);
    void EndTransfer();
    void CompleteHead();
    void FailHead();
    DownloadData TakeHead();

    TextureCache& textures;
    const AfterFailure afterFailure;
    ReadAhead* const readAhead;
    std::deque<DownloadData> downloadDataList;
    std::set<std::string> expected;  ///< local files
    std::string target;              ///< the local file of the head entry
    std::future<Outcome> transfer;   ///< valid while the head entry is under way
    std::stop_source abandoned;
};

}  // namespace nestvale
