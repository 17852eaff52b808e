#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/ui/SpriteArt.h"

namespace nestvale {

/// Reads and decodes sprites on a thread of its own ahead of their first drawing, so that the frame that first shows
/// them only hands them to the driver. Its thread touches nothing but copies of the sprites' sources: the sprites get
/// their textures on the main thread, in Collect. Destroying it waits for the picture in hand and drops the rest.
class SpritePrefetch {
public:
    /// Starts on those that have no texture yet. Does nothing while an earlier start is running.
    void Start(std::vector<ui::SpriteArtPtr> sprites);
    /// Gives the sprites what has been decoded, once all of it is; true then, and when nothing was started.
    bool Collect();
    bool IsRunning() const { return thread.joinable(); }

private:
    struct Work {
        std::vector<ui::SpriteArt::Source> sources;
        std::vector<TexturePtr> textures;  ///< null for those that failed, or were not reached
        std::atomic<bool> isDone = false;
    };

    std::vector<ui::SpriteArtPtr> sprites;
    std::shared_ptr<Work> work;
    std::jthread thread;
};

}  // namespace nestvale
