/*
 * Gives the picture's object a component that remembers the path asked for last, and lets an
 * arriving file in only if its path is still that one. Show tries the loaded textures first and
 * otherwise downloads, which leaves the rest to OnDownloaded. Clear empties the remembered path,
 * so a late file matches nothing.
 */
#include "screens/DownloadedPicture.h"

#include "engine/Log.h"
#include "engine/ui/Picture.h"
#include "loader/DataLoader.h"
#include "server/HttpClientManager.h"
#include "util/Files.h"

namespace nestvale {

void DownloadedPicture::Show(ui::Picture& picture, const std::string& url, const std::string& folder,
                             Callback<> onShown) {
    const std::string name = Util::LastSegment(url);
    // A url without a usable file name empties the widget, and onShown is dropped without running.
    if (!Util::IsPathSegment(name)) return Clear(picture);

    const Ref<DownloadedPicture> loader = picture.GetObject().GetOrAddComponent<DownloadedPicture>();
    loader->wantedPath = Util::JoinPath(folder, name);
    loader->isMissing = false;
    loader->onShown = std::move(onShown);
    picture.texture = DataLoader::getInstance().FindTexture(loader->wantedPath);
    if (picture.texture) return loader->onShown();
    HttpClientManager::GetInstance().Download(url, folder, false, Bind(loader, &DownloadedPicture::OnDownloaded));
}

void DownloadedPicture::Clear(ui::Picture& picture) {
    picture.texture = nullptr;
    if (const auto loader = picture.GetObject().GetComponent<DownloadedPicture>()) {
        loader->wantedPath.clear();
        loader->isMissing = false;
        loader->onShown = nullptr;
    }
}

bool DownloadedPicture::IsWaiting() const {
    return !wantedPath.empty() && !isMissing && !GetObject().GetComponent<ui::Picture>()->texture;
}

void DownloadedPicture::OnDownloaded(const std::string& path) {
    // After a request for A and then for B, the arrival of A ends here and B is still awaited.
    if (path != wantedPath) return;
    TexturePtr& texture = GetObject().GetComponent<ui::Picture>()->texture;
    texture = DataLoader::getInstance().FindTexture(path);
    isMissing = !texture;
    if (isMissing) return Log::Error("The picture {} did not arrive", path);
    onShown();
}

}  // namespace nestvale
