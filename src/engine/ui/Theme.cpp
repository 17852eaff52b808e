/*
 * Reads colours, sprite declarations and styles from the theme file when built, and makes sprites
 * and expanded layouts only when they are asked for. Both are then kept in maps for as long as the
 * theme lives. A sprite may be built on another one and may have a pressed form, so FindSprite and
 * MakeSprite call each other until a name is known or yields no art.
 */
#include "engine/ui/Theme.h"

#include <sstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Attributes.h"

namespace nestvale::ui {
namespace {

const std::string THEME_FILE = "theme.xml";
const std::string PRESSED_SUFFIX = "_pressed";

std::unique_ptr<Theme> current;

}  // namespace

Theme::Theme(std::filesystem::path folder, SpriteLocator locateSprite)
    : folder(std::move(folder)), locateSprite(std::move(locateSprite)) {
    // The parameter `folder` hides the member and has been moved from, so the path must come from
    // `this->folder`.
    LayoutNode root = LayoutNode::Read(this->folder / THEME_FILE, THEME_FILE);
    for (LayoutNode& node : root.children) {
        if (node.tag == "color") {
            DeclareColor(node);
        } else if (node.tag == "sprite") {
            DeclareSprites(node);
        } else if (node.tag == "style") {
            // The style sheet takes the node over; it is not used again here.
            styles.Add(std::move(node));
        } else {
            node.Fail(fmt::format("a theme has no <{}>", node.tag));
        }
    }
}

Theme& Theme::Get() {
    if (!current) {
        current = std::make_unique<Theme>(Resources::GetPath(THEME_FILE).parent_path(), [](const std::string& name) {
            return Resources::GetPath("ui/" + name + ".png");
        });
    }
    return *current;
}

void Theme::Use(std::unique_ptr<Theme> theme) {
    // The former theme is destroyed here, and references obtained from Get or GetLayout end with
    // it.
    current = std::move(theme);
}

void Theme::DeclareColor(const LayoutNode& node) {
    Attributes attributes(node, *this);
    const auto name = attributes.Get<std::string>("name");
    const auto value = attributes.Get<Color>("value");
    // Fail must not return, as the next line dereferences both values.
    if (!name || !value) node.Fail("<color> needs \"name\" and \"value\"");
    // emplace leaves an existing entry alone and reports false, which is how a duplicate is
    // noticed.
    if (!colors.emplace(*name, *value).second) node.Fail(fmt::format("the colour \"{}\" exists already", *name));
    attributes.RejectUnread();
}

void Theme::DeclareSprites(const LayoutNode& node) {
    Attributes attributes(node, *this);
    const Declaration declaration{attributes.Get<std::string>("is"), attributes.Get<Insets>("border"),
                                  attributes.Get<Color>("outline"), attributes.Get<float>("opaque")};
    std::istringstream names(attributes.Get<std::string>("name").value_or(""));
    // The names are separated by blanks and share one declaration: "a b" makes two entries with
    // the same border, outline and original.
    for (std::string name; names >> name;) {
        if (declarations.emplace(name, declaration).second) continue;
        node.Fail(fmt::format("the sprite \"{}\" is declared already", name));
    }
    attributes.RejectUnread();
}

std::optional<Color> Theme::FindColor(const std::string& text) const {
    if (text.starts_with('#')) return Color::FromHex(text);
    const auto found = colors.find(text);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

SpriteArtPtr Theme::GetSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    SpriteArtPtr art = FindSprite(name);
    if (!art) Log::Error("There is no sprite \"{}\"", name);
    return art;
}

SpriteArtPtr Theme::FindSprite(const std::string& name) {
    // The entry is there before it is filled, which ends a circle of names that stand for one another.
    const auto [entry, isNew] = sprites.try_emplace(name);
    // MakeSprite may add further entries meanwhile, which a std::map allows without moving this
    // one. If "a" stands for "b" and "b" for "a", the inner search for "a" finds the empty entry,
    // and both stay null. A null result is kept too, so an unknown name is not tried again.
    if (isNew) entry->second = MakeSprite(name);
    return entry->second;
}

std::shared_ptr<SpriteArt> Theme::MakeSprite(const std::string& name) {
    const auto found = declarations.find(name);
    const Declaration declaration = found == declarations.end() ? Declaration{} : found->second;

    std::shared_ptr<SpriteArt> art;
    if (declaration.original) {
        if (const SpriteArtPtr original = FindSprite(*declaration.original)) {
            // A copy, so that the changes below do not reach the original. If the original has no
            // art, no file is tried for this name either.
            art = std::make_shared<SpriteArt>(*original);
        }
    } else if (name.find('/') == std::string::npos) {  // some names come from the server
        art = SpriteArt::Open(locateSprite(name));
    }
    if (!art) return nullptr;

    if (declaration.border) art->border = *declaration.border;
    if (declaration.textOutline) art->textOutline = declaration.textOutline;
    if (declaration.opaqueInside) art->opaqueInside = declaration.opaqueInside;
    // "ok" looks for "ok_pressed", which looks for "ok_pressed_pressed" in turn; the chain ends at
    // the first name without art, which returns above. A copy without a pressed form of its own
    // keeps the original's.
    if (SpriteArtPtr pressed = FindSprite(name + PRESSED_SUFFIX)) art->pressed = std::move(pressed);
    return art;
}

const LayoutNode& Theme::GetLayout(const std::string& file) {
    auto found = layouts.find(file);
    // The reference returned stays valid while other layouts are added, since map entries do not
    // move and none is removed.
    if (found == layouts.end()) found = layouts.emplace(file, Expand(ReadLayout(file))).first;
    return found->second;
}

LayoutNode Theme::Expand(LayoutNode root) const {
    return styles.Expand(std::move(root), [this](const std::string& file) { return ReadLayout(file); });
}

LayoutNode Theme::ReadLayout(const std::string& file) const {
    return LayoutNode::Read(folder / "layouts" / file, file);
}

}  // namespace nestvale::ui
