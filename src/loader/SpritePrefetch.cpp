/*
 * Decodes sprites in the background and hands over the textures later. Start fills `sources` and
 * sizes `textures` in the order of `sprites`, so one index serves all three. Collect has to be
 * polled until it returns true, and only then can another Start take effect.
 */
#include "loader/SpritePrefetch.h"

#include <algorithm>
#include <utility>

namespace nestvale {

void SpritePrefetch::Start(std::vector<ui::SpriteArtPtr> wanted) {
    if (IsRunning()) return;
    std::erase_if(wanted, [](const ui::SpriteArtPtr& sprite) { return !sprite || sprite->IsLoaded(); });
    // Sorting puts equal pointers side by side, which `unique` needs to drop duplicates.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    if (wanted.empty()) return;

    sprites = std::move(wanted);
    work = std::make_shared<Work>();
    for (const ui::SpriteArtPtr& sprite : sprites) work->sources.push_back(sprite->GetSource());
    work->textures.resize(sprites.size());
    thread = std::jthread([work = work](const std::stop_token& stop) {
        for (std::size_t at = 0; at < work->sources.size() && !stop.stop_requested(); ++at) {
            work->textures[at] = ui::SpriteArt::Decode(work->sources[at]);
        }
        // Pairs with the acquire in Collect, which makes the finished textures visible there.
        work->isDone.store(true, std::memory_order_release);
    });
}

bool SpritePrefetch::Collect() {
    if (!IsRunning()) return true;
    if (!work->isDone.load(std::memory_order_acquire)) return false;
    // Also makes IsRunning false again.
    thread.join();
    for (std::size_t at = 0; at < sprites.size(); ++at) {
        if (work->textures[at]) sprites[at]->Adopt(std::move(work->textures[at]));
    }
    sprites.clear();
    work.reset();
    return true;
}

}  // namespace nestvale
