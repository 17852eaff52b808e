#pragma once

#include <string>

#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/ui/Fwd.h"

namespace nestvale {

/// Fills a picture widget from the file host. Only the picture that was asked for last is ever shown, so a card or a
/// dialog may go on to another good, or be destroyed, while a download is under way. A failure leaves the widget empty.
/// A picture that does not arrive is an error: the widget would stand empty and say nothing.
///
///     DownloadedPicture::Show(*image, good.Url, good.Path);
class DownloadedPicture final : public Component {
public:
    /// A picture that is loaded already appears at once; until another has arrived in `folder`, the widget is empty.
    /// `onShown` runs once the picture is in the widget, at once or on its arrival.
    static void Show(ui::Picture& picture, const std::string& url, const std::string& folder,
                     Callback<> onShown = nullptr);
    /// Empties the widget, and keeps it so whatever is still on its way.
    static void Clear(ui::Picture& picture);

    /// Whether the picture that was asked for last is still on its way.
    bool IsWaiting() const;
    /// Whether the picture that was asked for last failed to arrive, which is logged as an error.
    bool IsMissing() const { return isMissing; }
    const std::string& GetWantedPath() const { return wantedPath; }

private:
    void OnDownloaded(const std::string& path);

    std::string wantedPath;
    Callback<> onShown;
    bool isMissing = false;
};

}  // namespace nestvale
