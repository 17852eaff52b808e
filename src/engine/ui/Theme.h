#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/ui/SpriteArt.h"
#include "engine/ui/StyleSheet.h"

namespace nestvale::ui {

/// The colours, sprites and styles of theme.xml, and the layouts made of them. Each file is read once.
class Theme {
public:
    /// Gives the PNG file of a drawing.
    using SpriteLocator = std::function<std::filesystem::path(const std::string& name)>;

    /// `folder` holds theme.xml and layouts/.
    Theme(std::filesystem::path folder, SpriteLocator locateSprite);

    /// The one in use: that of the built-in resources, unless a tool has put in its own.
    static Theme& Get();
    /// Null brings a fresh built-in one back.
    static void Use(std::unique_ptr<Theme> theme);

    /// A colour's name, "#rrggbb" or "#rrggbbaa".
    std::optional<Color> FindColor(const std::string& text) const;
    /// Null for the empty name, and, with a logged error, for an unknown one.
    SpriteArtPtr GetSprite(const std::string& name);
    bool HasSprite(const std::string& name) { return FindSprite(name) != nullptr; }

    /// A file below layouts/, expanded to plain widgets.
    const LayoutNode& GetLayout(const std::string& file);
    LayoutNode Expand(LayoutNode root) const;

private:
    struct Declaration {
        std::optional<std::string> original;
        std::optional<Insets> border;
        std::optional<Color> textOutline;
        std::optional<float> opaqueInside;
    };

    void DeclareColor(const LayoutNode& node);
    void DeclareSprites(const LayoutNode& node);
    SpriteArtPtr FindSprite(const std::string& name);
    std::shared_ptr<SpriteArt> MakeSprite(const std::string& name);
    LayoutNode ReadLayout(const std::string& file) const;

    std::filesystem::path folder;
    SpriteLocator locateSprite;
    StyleSheet styles;
    std::map<std::string, Color> colors;
    std::map<std::string, Declaration> declarations;
    std::map<std::string, SpriteArtPtr> sprites;
    std::map<std::string, LayoutNode> layouts;
};

}  // namespace nestvale::ui
