#pragma once

#include <string>
#include <vector>

#include "engine/Callback.h"
#include "util/Json.h"

namespace nestvale {

/// The files that a resource manifest or a single pack description names, each with the folder that it belongs in.
/// The readers make the folders and note them in DataManager; they throw for a missing key and for a name that would
/// lead out of its folder. What was added before the failure stays.
struct PackFiles {
    /// Parallel lists, in queuing order.
    std::vector<std::string> downloadDataURL;
    std::vector<std::string> downloadDataPath;

    /// Every pack of "birds", when there is such a list. Also sets the seasonal feature.
    void AddBirds(const Json& manifest);
    /// The sprite-sheet bird descriptions of "birds_xmls".
    void AddBirdXmls(const Json& manifest);
    /// The description "items_xmls", when there is one, then every pack of "items".
    void AddItems(const Json& manifest);
    /// The theme "back", which also becomes DataManager's background and one of the profile's themes.
    void AddBackground(const Json& manifest);
    /// The one pack "bird". Also sets the seasonal feature.
    void AddBirdPack(const Json& pack);
    /// The one pack "item".
    void AddItemPack(const Json& pack);

    void Add(const std::string& url, const std::string& folder);

    /// Tells the download queue what is coming, so that it can read the pictures on disk all at once.
    void Announce() const;
    /// Fetches the files one after another, each as important, in a queue of their own. Calls `onSuccess` after the
    /// last, or `onFailed` at the first that fails. Throws when there are none.
    void Download(Action onSuccess, Action onFailed = {}) const;
};

}  // namespace nestvale
