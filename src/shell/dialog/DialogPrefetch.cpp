#include "shell/dialog/DialogPrefetch.h"

#include <optional>

#include "engine/DrawList.h"
#include "engine/Guard.h"
#include "engine/Host.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutNode.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Theme.h"

namespace nestvale {
namespace {

/// The first frames of the aviary decode and upload the cage's own pictures on every core.
constexpr int FRAMES_BEFORE_START = 3;

constexpr const char* SHOP_LAYOUTS[] = {"shop/shop.xml", "shop/card.xml"};

void AddSprites(const ui::LayoutNode& node, std::vector<ui::SpriteArtPtr>& sprites) {
    ui::Theme& theme = ui::Theme::Get();
    const std::optional<std::string> name = node.Find("sprite");
    if (name && theme.HasSprite(*name)) sprites.push_back(theme.GetSprite(*name));
    for (const ui::LayoutNode& child : node.children) AddSprites(child, sprites);
}

}  // namespace

const std::span<const char* const> DialogPrefetch::LAYOUTS = SHOP_LAYOUTS;

std::vector<ui::SpriteArtPtr> DialogPrefetch::FindSprites(std::span<const char* const> layouts) {
    std::vector<ui::SpriteArtPtr> sprites;
    for (const char* const layout : layouts) AddSprites(ui::Theme::Get().GetLayout(layout), sprites);
    return sprites;
}

void DialogPrefetch::Update() {
    if (++frames < FRAMES_BEFORE_START) return;
    if (frames == FRAMES_BEFORE_START) prefetch.Start(FindSprites(LAYOUTS));
    if (!prefetch.Collect()) return;
    SetEnabled(false);
    // Drawing a sprite that has no texture yet would give it one to read in the frame that draws it.
    WriteTexts();
}

// Writing a line with an outline takes the font library up to a millisecond; the shop's first frame writes some twenty.
void DialogPrefetch::WriteTexts() {
    const Ref<GameObject> root = ui::Layout::CreateRoot("Texts Ahead");
    Guard("Writing the shop's texts ahead", [&] {
        for (const char* const layout : LAYOUTS) ui::Layout::Instantiate(layout, root);
        ui::Stage::Settle(*root);
        DrawList list;
        list.Reset(Host::Get().GetPixelScale());
        ui::Stage::Rehearse(*root, list);
    });
    root->Destroy();
}

}  // namespace nestvale
