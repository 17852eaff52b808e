#include "server/DownloadQueue.h"

#include <filesystem>

#include "engine/Files.h"
#include "engine/Guard.h"
#include "engine/Texture.h"
#include "server/HttpTransport.h"
#include "server/NetworkThreads.h"
#include "util/Logger.h"
#include "util/services/Services.h"

namespace nestvale {
namespace {

constexpr std::chrono::seconds STALL_TIMEOUT{15};

bool IsPicture(std::string_view file) {
    return file.ends_with("jpg") || file.ends_with("jpeg") || file.ends_with("png");
}

/// An empty file is what an earlier failure left; it is removed.
bool IsOnDisk(const std::string& file) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    if (!missing && size == 0) std::filesystem::remove(file, missing);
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

/// Returns the picture, if it is one. That is decoded first, so that an error page is never kept in its place.
TexturePtr FetchFile(const std::string& url, const std::string& file, std::stop_token stop) {
    const std::string bytes =
        HttpTransport::Fetch({.url = url, .timeout = STALL_TIMEOUT, .timeoutOnlyWhenStalled = true}, stop).body;
    if (bytes.empty()) throw std::runtime_error("Bytes length 0");
    TexturePtr picture = IsPicture(file) ? Texture::FromBytes(bytes) : nullptr;
    Files::WriteAtomically(file, bytes);
    return picture;
}

}  // namespace

DownloadQueue::DownloadQueue(TextureCache& textures, AfterFailure afterFailure)
    : textures(textures), afterFailure(afterFailure) {}

DownloadQueue::~DownloadQueue() {
    abandoned.request_stop();
}

void DownloadQueue::Add(DownloadData entry) {
    entry.url = Util::ReplaceAll(entry.url, " ", "%20");
    downloadDataList.push_back(std::move(entry));
}

void DownloadQueue::Update() {
    if (transfer.valid()) {
        if (transfer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        EndTransfer();
    }
    while (!transfer.valid() && !IsEmpty()) BeginHead();
}

void DownloadQueue::BeginHead() {
    const DownloadData& entry = downloadDataList.front();
    const std::string name = Util::LastSegment(entry.url);
    if (entry.path.empty() || !Util::IsPathSegment(name)) {
        Log::Warning("There is no place to store {}", entry.url);
        FailHead();
        return;
    }

    target = Util::JoinPath(entry.path, name);
    const bool isOnDisk = IsOnDisk(target);
    const auto cached = textures.find(target);
    if (isOnDisk && (!IsPicture(name) || (cached != textures.end() && cached->second))) {
        CompleteHead();
        return;
    }
    if (!isOnDisk) {
        Logger::GetInstance().DebugLog("Downloading file: " + entry.url);
        Logger::GetInstance().DebugLog("Download location: " + target);
    }
    BeginTransfer(entry.url, isOnDisk);
}

void DownloadQueue::BeginTransfer(const std::string& url, bool isOnDisk) {
    const auto task = std::make_shared<std::packaged_task<TexturePtr(std::stop_token)>>(
        [url, isOnDisk, file = target](std::stop_token stop) {
            return isOnDisk ? LoadPicture(file) : FetchFile(url, file, stop);
        });
    transfer = task->get_future();
    NetworkThreads::Start(
        [task, abandoned = abandoned, activity = NetworkThreads::BeginActivity()](std::stop_token quitting) mutable {
            const std::stop_callback abandon(quitting, [&] { abandoned.request_stop(); });
            (*task)(abandoned.get_token());
        });
}

void DownloadQueue::EndTransfer() {
    try {
        if (TexturePtr picture = transfer.get()) textures[target] = std::move(picture);
    } catch (const std::exception& failure) {
        Log::Warning("Could not fetch {}: {}", downloadDataList.front().url, failure.what());
        if (downloadDataList.front().isImportant) {
            FailHead();
            return;
        }
        if (IsPicture(target)) textures[target] = nullptr;
        if (afterFailure == AfterFailure::EmptyFile) {
            Guard("Marking a download as missing", [&] { Files::WriteAtomically(target, ""); });
        }
    }
    CompleteHead();
}

void DownloadQueue::CompleteHead() {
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

DownloadData DownloadQueue::TakeHead() {
    DownloadData head = std::move(downloadDataList.front());
    downloadDataList.pop_front();
    return head;
}

}  // namespace nestvale
