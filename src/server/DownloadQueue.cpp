/*
 * Works through a list of downloads one at a time. Each Update collects a finished transfer, then
 * begins entries until one has to wait. A file already on disk is not fetched; if it is a picture,
 * it comes from the cache, the read-ahead or a decoding batch. Workers hand their results back
 * through a future, and the texture cache and the callbacks are touched only on the thread that
 * calls Update.
 */
#include "server/DownloadQueue.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/Files.h"
#include "engine/Guard.h"
#include "engine/Texture.h"
#include "server/HttpTransport.h"
#include "server/NetworkThreads.h"
#include "server/ReadAhead.h"
#include "util/Logger.h"
#include "util/services/Services.h"

namespace nestvale {
namespace {

constexpr std::chrono::seconds STALL_TIMEOUT{15};
constexpr std::size_t MOST_READING_THREADS = 4;

// Replaces only spaces, so a url that already holds `%20` is not escaped twice. The stored name
// keeps the escape: `a b.png` becomes `a%20b.png`.
std::string Escaped(const std::string& url) {
    return Util::ReplaceAll(url, " ", "%20");
}

// Letter case counts: `a.PNG` is stored but not decoded.
bool IsPicture(std::string_view file) {
    return file.ends_with("jpg") || file.ends_with("jpeg") || file.ends_with("png");
}

/// An empty file is what an earlier failure left; it is removed.
bool IsOnDisk(const std::string& file) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    if (!missing && size == 0) std::filesystem::remove(file, missing);
    // The removal may have rewritten `missing`, but the size is 0 then, so the result is false
    // either way.
    return !missing && size > 0;
}

/// Null when it cannot be read.
TexturePtr LoadPicture(const std::string& file) {
    try {
        return Texture::FromFile(file);
    } catch (const std::exception& failure) {
        Log::Warning(failure);
        return nullptr;
    }
}

/// Leaves out those that cannot be read.
TextureCache LoadPictures(const std::vector<std::string>& files, std::stop_token stop) {
    std::vector<TexturePtr> pictures(files.size());
    // Each thread claims an index here and writes only that slot, so the pictures need no lock.
    std::atomic<std::size_t> next = 0;
    const auto load = [&] {
        for (std::size_t at = next++; at < files.size() && !stop.stop_requested(); at = next++) {
            pictures[at] = LoadPicture(files[at]);
        }
    };
    // The calling thread loads too: ten files start three others, a single file none.
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min(files.size(), MOST_READING_THREADS)) others.emplace_back(load);
    load();
    // Joins the threads, which must happen before their slots are read.
    others.clear();

    TextureCache loaded;
    for (std::size_t at = 0; at < files.size(); ++at) {
        if (pictures[at]) loaded[files[at]] = std::move(pictures[at]);
    }
    return loaded;
}

/// Returns the picture, if it is one. That is decoded first, so that an error page is never kept in its place.
TextureCache FetchFile(const std::string& url, const std::string& file, std::stop_token stop) {
    const std::string bytes =
        HttpTransport::Fetch({.url = url, .timeout = STALL_TIMEOUT, .timeoutOnlyWhenStalled = true}, stop).body;
    if (bytes.empty()) throw std::runtime_error("Bytes length 0");
    TextureCache picture;
    if (IsPicture(file)) picture[file] = Texture::FromBytes(bytes);
    Files::WriteAtomically(file, bytes);
    return picture;
}

}  // namespace

DownloadQueue::DownloadQueue(TextureCache& textures, AfterFailure afterFailure, ReadAhead* readAhead)
    : textures(textures), afterFailure(afterFailure), readAhead(readAhead) {}

// Does not wait for a running worker. It owns copies of all it uses, so it may outlive the queue.
DownloadQueue::~DownloadQueue() {
    abandoned.request_stop();
}

void DownloadQueue::Add(DownloadData entry) {
    entry.url = Escaped(entry.url);
    downloadDataList.push_back(std::move(entry));
}

// Fetches nothing: it only names a picture to be decoded along with the next one that is read from
// disk.
void DownloadQueue::Expect(const std::string& url, const std::string& path) {
    const std::string name = Util::LastSegment(Escaped(url));
    if (IsPicture(name) && Util::IsPathSegment(name)) expected.insert(Util::JoinPath(path, name));
}

void DownloadQueue::Update() {
    if (transfer.valid()) {
        if (transfer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        EndTransfer();
    }
    // Entries that need no transfer end within this loop, so one call may complete several.
    while (!transfer.valid() && !IsEmpty()) {
        if (!BeginHead()) return;
    }
}

// Returns false only while the read-ahead is still reading the head's file; the head then stays in
// place for the next Update.
bool DownloadQueue::BeginHead() {
    // This refers into the list, so it must not be used once the head has been taken.
    const DownloadData& entry = downloadDataList.front();
    const std::string name = Util::LastSegment(entry.url);
    if (entry.path.empty() || !Util::IsPathSegment(name)) {
        Log::Warning("There is no place to store {}", entry.url);
        FailHead();
        return true;
    }

    target = Util::JoinPath(entry.path, name);
    // Otherwise the batch below could decode the target twice.
    expected.erase(target);
    if (!IsOnDisk(target)) {
        Logger::GetInstance().DebugLog("Downloading file: " + entry.url);
        Logger::GetInstance().DebugLog("Download location: " + target);
        BeginTransfer(std::bind_front(&FetchFile, entry.url, target));
    } else if (IsPicture(name) && !IsCached(target)) {
        if (readAhead && readAhead->Find(target) == ReadAhead::Status::Reading) return false;
        if (TakeReadAhead()) return true;
        std::vector<std::string> files = TakeExpectedPictures();
        // The expected pictures are decoded along with the target, so their own entries later find
        // them cached and complete at once.
        files.push_back(target);
        BeginTransfer(std::bind_front(&LoadPictures, std::move(files)));
    } else {
        CompleteHead();
    }
    return true;
}

bool DownloadQueue::TakeReadAhead() {
    TexturePtr picture = readAhead ? readAhead->Take(target) : nullptr;
    if (!picture) return false;
    textures[target] = std::move(picture);
    CompleteHead();
    return true;
}

// A null texture, which EndTransfer leaves for a failed picture, counts as not cached.
bool DownloadQueue::IsCached(const std::string& file) const {
    const auto cached = textures.find(file);
    return cached != textures.end() && cached->second;
}

std::vector<std::string> DownloadQueue::TakeExpectedPictures() {
    std::vector<std::string> files;
    // The exchange empties the set, so a picture that is not on disk yet is dropped here and
    // fetched when its own entry comes up.
    for (const std::string& file : std::exchange(expected, {})) {
        const bool isReadAhead = readAhead && readAhead->Find(file) != ReadAhead::Status::None;
        if (!IsCached(file) && !isReadAhead && IsOnDisk(file)) files.push_back(file);
    }
    return files;
}

void DownloadQueue::BeginTransfer(std::function<TextureCache(std::stop_token)> work) {
    const auto task = std::make_shared<std::packaged_task<Outcome(std::stop_token)>>(
        [work = std::move(work)](std::stop_token stop) -> Outcome {
            try {
                return {.pictures = work(stop)};
            } catch (const std::exception& failure) {
                // The failure travels as text, so EndTransfer can handle it without catching.
                return {.failure = failure.what()};
            }
        });
    transfer = task->get_future();
    // The worker's stop source shares its state with the queue's, so both the queue's end and the
    // quitting of the network threads stop the work.
    NetworkThreads::Start(
        [task, abandoned = abandoned, activity = NetworkThreads::BeginActivity()](std::stop_token quitting) mutable {
            const std::stop_callback abandon(quitting, [&] { abandoned.request_stop(); });
            (*task)(abandoned.get_token());
        });
}

void DownloadQueue::EndTransfer() {
    // This also makes `transfer` invalid, which is how Update knows that the next entry may begin.
    Outcome outcome = transfer.get();
    if (!outcome.failure) {
        // A picture that could not be read from disk is simply absent here, and its entry
        // completes all the same.
        for (auto& [file, picture] : outcome.pictures) textures[file] = std::move(picture);
        CompleteHead();
        return;
    }
    Log::Warning("Could not fetch {}: {}", downloadDataList.front().url, *outcome.failure);
    if (downloadDataList.front().isImportant) {
        FailHead();
        return;
    }
    if (IsPicture(target)) textures[target] = nullptr;
    if (afterFailure == AfterFailure::EmptyFile) {
        // IsOnDisk removes this empty file when it next looks, so a later entry fetches it again.
        Guard("Marking a download as missing", [&] { Files::WriteAtomically(target, ""); });
    }
    // An entry that is not important completes even after a failure, so its callback must allow
    // for a missing picture or an empty file.
    CompleteHead();
}

// Relies on `target` still being the path that BeginHead set for this head.
void DownloadQueue::CompleteHead() {
    if (readAhead && IsPicture(target) && IsCached(target)) readAhead->Note(target);
    // The head leaves the list before its callback runs, so a callback that adds entries does not
    // find it there.
    const DownloadData entry = TakeHead();
    Guard("The step after a download", [&] { entry.downloadCompleted(target); });
}

void DownloadQueue::FailHead() {
    const DownloadData entry = TakeHead();
    if (entry.isImportant) {
        Services::GetFailures()->AbandonLoading();
        Services::GetFailures()->ShowNoNetworkDialog();
    }
    Guard("The step after a failed download", entry.onFailed);
}

// The list must not be empty.
DownloadData DownloadQueue::TakeHead() {
    DownloadData head = std::move(downloadDataList.front());
    downloadDataList.pop_front();
    return head;
}

}  // namespace nestvale
