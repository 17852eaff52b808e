/*
 * Keeps a label's text, its key and its typeset block in step. Text from SetText, SetKey or a
 * reappearing label passes through Show, which parses it and calls Typeset; a new format, bound or
 * size leads to Typeset as well. Typeset chooses the font size, cuts what still does not fit and
 * resizes the label, and Draw just paints the resulting block.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/ui/Characters.h"
#include "engine/ui/Sprite.h"

namespace nestvale::ui {
namespace {

constexpr float SMALLEST_SHARE = 0.6f;
constexpr float SHRINK_STEP = 1;
constexpr Color DEFAULT_OUTLINE = Color::FromRgb(0x6e4222);
// In ems.
constexpr float OUTLINE_WIDTH = 0.11f;
constexpr float OUTLINE_DROP = 0.04f;

// Shared by all labels.
Label::TextResolver textResolver;

}  // namespace

void Label::SetTextResolver(TextResolver resolver) {
    textResolver = std::move(resolver);
}

std::optional<std::string> Label::Resolve(const std::string& key) {
    if (!textResolver) return std::nullopt;
    std::optional<std::string> resolved = textResolver(key);
    if (!resolved) Log::Error("There is no text \"{}\"", key);
    return resolved;
}

void Label::SetText(std::string newText) {
    // A key left in place would overwrite this text the next time the label is enabled.
    key.clear();
    Show(std::move(newText));
}

void Label::SetKey(std::string newKey) {
    key = std::move(newKey);
    // For an unresolved key the text already shown stays; an empty label shows the key itself.
    Show(Resolve(key).value_or(text.empty() ? key : text));
}

void Label::ShowKey() {
    if (!key.empty()) Show(Resolve(key).value_or(text));
}

void Label::Show(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    block.SetText(text, format.markup);
    Typeset();
}

void Label::SetFormat(const Format& newFormat) {
    format = newFormat;
    // The text is parsed again because the markup setting may have changed.
    block.SetText(text, format.markup);
    Typeset();
}

void Label::SetMaxSize(Vec2 size) {
    if (size == maxSize) return;
    maxSize = size;
    Typeset();
}

void Label::Typeset() {
    // A length that follows the text is bounded by maxSize, a set one by the label's present size.
    const Vec2 room(FitsContent(X) ? maxSize.x : GetWidth(), FitsContent(Y) ? maxSize.y : GetHeight());
    // The outer min keeps a minimum above the full size from making the text grow.
    const float smallest = std::min(format.fontSize, format.minFontSize.value_or(format.fontSize * SMALLEST_SHARE));
    // A label that grows with its text, such as a chat message, breaks a long word rather than shrink for it.
    const bool keepsWordsWhole = format.wrap && !FitsContent(Y);
    // At 16 with the default share the sizes tried are 16, 15 and so on to 10, then 9.6. The max
    // returns exactly the smallest size in the end, so the comparison below is sure to stop the
    // loop.
    for (float size = format.fontSize;; size = std::max(size - SHRINK_STEP, smallest)) {
        block.Break(size, format.wrap ? room.x : TextBlock::UNLIMITED, true);
        isCut = !block.GetPlainText().empty() && !block.Fits(room);
        if (size == smallest || !(isCut || (keepsWordsWhole && SplitsWord()))) break;
    }
    if (isCut) block.Cut(room);
    FitTo({std::min(std::ceil(block.GetSize().x), room.x), std::min(std::ceil(block.GetSize().y), room.y)});
}

bool Label::SplitsWord() const {
    // Lines that touch have no dropped blank between them, so the break fell inside a word.
    const auto touch = [](const TextBlock::Line& line, const TextBlock::Line& next) { return line.end == next.begin; };
    return std::ranges::adjacent_find(block.GetLines(), touch) != block.GetLines().end();
}

bool Label::LacksGlyph() const {
    return !CanShow(GetPlainText());
}

bool Label::CanShow(std::string_view text) {
    return std::ranges::all_of(Characters::Decode(text), [](char32_t character) {
        return character == '\n' || Font::Default().HasGlyph(character);
    });
}

Color Label::GetOutlineColor() const {
    if (format.outlineColor) return *format.outlineColor;
    for (Ref<GameObject> object = GetObject().GetParent(); object; object = object->GetParent()) {
        const Ref<Sprite> sprite = object->GetComponent<Sprite>();
        const SpriteArt* art = sprite ? sprite->GetShownArt() : nullptr;
        // The nearest ancestor with art decides, even if it names no outline; the search does not
        // go on to those further up.
        if (art) return art->textOutline.value_or(DEFAULT_OUTLINE);
    }
    return DEFAULT_OUTLINE;
}

void Label::Draw(DrawList& list) const {
    if (text.empty()) return;
    const Rect box = GetLocalRect();
    // A text 20 high in a box of 40, centred, starts 10 below the top.
    const Vec2 topLeft(box.Left(), box.Top() - (box.height - block.GetSize().y) * ShareBefore(format.verticalAlign));
    if (format.hasOutline) {
        const float size = block.GetFontSize();
        // The outline goes first so that the text covers its inner part. It takes over the alpha
        // of the text but not its hue, and so fades along with it. At size 20 it is 2.2 wide and
        // sits 0.8 lower.
        block.Draw(list, topLeft - Vec2(0, OUTLINE_DROP * size), box.width, format.align,
                   GetOutlineColor() * Color::WHITE.WithAlpha(color.a), OUTLINE_WIDTH * size);
    }
    block.Draw(list, topLeft, box.width, format.align, color);
}

void Label::CopyTo(GameObject& copy) const {
    copy.AddComponent<Label>(*this);
}

}  // namespace nestvale::ui
