/*
 * Joins a TextEditor, which holds the committed text, to a TextBlock, which holds what is drawn:
 * that text with the input method's composition at the caret, or the hint. Events change the
 * editor, and Typeset then rebuilds the block; code that turns points into offsets or back reads
 * the block, so it must be current. Settle typesets again in each frame and scrolls the focused
 * field to its caret. At most one field has the focus, kept in a variable shared by all of them.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/ui/Characters.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"

namespace nestvale::ui {
namespace {

constexpr float BLINK_SECONDS = 1;
constexpr float CARET_WIDTH = 1.5f;
constexpr float SMALLEST_HINT_SHARE = 0.7f;
constexpr Color SELECTION = Color::FromBytes(155, 211, 90, 130);
constexpr Color DISABLED_SHADE{0.88f, 0.86f, 0.82f, 0.8f};

Ref<TextInput> focused;

}  // namespace

void TextInput::SetText(std::string text) {
    // A copy, since GetText returns a reference to the string that is about to change.
    const std::string before = GetText();
    composition.clear();
    // Replacing a full selection sends the new text through the editor's filter and limit.
    editor.SelectAll();
    editor.Insert(text);
    scroll = {0, 0};
    Typeset();
    if (GetText() != before) onChange();
}

void TextInput::SetHint(std::string text) {
    hintKey.clear();
    hint = std::move(text);
}

void TextInput::SetHintKey(std::string key) {
    hintKey = std::move(key);
    // A key that is not found leaves the earlier hint in place, and shows itself only if there was
    // none.
    hint = Label::Resolve(hintKey).value_or(hint.empty() ? hintKey : hint);
}

void TextInput::OnEnable() {
    // The key is looked up again each time, so the hint takes the text that the key has now.
    if (!hintKey.empty()) SetHintKey(hintKey);
}

void TextInput::SetFocusedSprite(const std::string& name) {
    focusedArt = Theme::Get().GetSprite(name);
}

Ref<TextInput> TextInput::GetFocused() {
    return focused;
}

void TextInput::SetFocused(bool focus) {
    // Taking the focus from a field that lacks it does nothing, so disabling one field leaves
    // another's typing alone.
    if (focus == IsFocused() || (focus && !IsActive())) return;
    // This is the field losing the focus, be it this one or another; its uncommitted text is
    // dropped.
    if (focused) focused->composition.clear();
    focused = focus ? this : nullptr;
    blinkTime = 0;
    if (focus) {
        Input::StartTextInput(GetScreenRect());
    } else {
        Input::StopTextInput();
    }
}

void TextInput::OnPress(Vec2 screenPoint) {
    SetFocused(true);
    composition.clear();
    // The block may still contain the composition, whose bytes would shift the offset found for
    // the click. It has to be rebuilt from the editor's text alone first.
    Typeset();
    editor.MoveTo(GetOffsetAt(ScreenToLocal(screenPoint) - GetTextOrigin()), false);
    blinkTime = 0;
}

void TextInput::OnDrag(Vec2 screenPoint, bool) {
    // During a composition the block's offsets do not match the editor's, so dragging selects
    // nothing.
    if (composition.empty()) editor.MoveTo(GetOffsetAt(ScreenToLocal(screenPoint) - GetTextOrigin()), true);
}

void TextInput::HandleTyping(const InputEvent& event) {
    const std::string before = GetText();
    if (event.type == InputEvent::Type::Composition) {
        composition = Characters::Printable(event.text);
        // The composition takes the place of the selection as soon as it has any text; an empty
        // one leaves the selection alone.
        if (!composition.empty()) editor.Insert({});
    } else if (event.type == InputEvent::Type::Text) {
        composition.clear();
        editor.Insert(event.text);
    } else if (composition.empty()) {  // otherwise the keys are the input method's
        if (event.key == Key::Enter && !editor.multiline) return onSubmit();
        HandleKey(event);
    }
    blinkTime = 0;
    Typeset();
    if (GetText() != before) onChange();
}

void TextInput::HandleKey(const InputEvent& event) {
    // The block is the one typeset before this key. Its offsets match the editor's, as keys get
    // here only without a composition.
    const Vec2 caret = GetPointOf(editor.GetCaret());
    switch (event.key) {
        case Key::Enter: return editor.Insert("\n");
        case Key::Backspace: return editor.EraseBefore();
        case Key::Delete: return editor.EraseAfter();
        case Key::Left: return editor.MoveLeft(event.shift);
        case Key::Right: return editor.MoveRight(event.shift);
        case Key::Up: return MoveByLine(-1, event.shift);
        case Key::Down: return MoveByLine(1, event.shift);
        // An infinite x at the caret's height finds the end of the line as it is broken on the
        // screen, not of the whole text.
        case Key::Home: return editor.MoveTo(GetOffsetAt({-TextBlock::UNLIMITED, caret.y}), event.shift);
        case Key::End: return editor.MoveTo(GetOffsetAt({TextBlock::UNLIMITED, caret.y}), event.shift);
        case Key::SelectAll: return editor.SelectAll();
        case Key::Paste: return editor.Insert(Input::GetClipboardText());
        case Key::Copy:
        case Key::Cut:
            // Without a selection the clipboard keeps what it has, and the empty Insert of a cut
            // removes nothing.
            if (editor.HasSelection()) Input::SetClipboardText(editor.GetSelection());
            if (event.key == Key::Cut) editor.Insert({});
            return;
        default: return;
    }
}

void TextInput::MoveByLine(int lines, bool select) {
    // With y up, a line of -1 raises the point. At a line height of 20, a caret on the second line
    // is at y -30, and Up looks at -10, the middle of the first. Beyond the first or last line
    // GetOffsetAt clamps, so the caret stays in its line.
    editor.MoveTo(GetOffsetAt(GetPointOf(editor.GetCaret()) - Vec2(0, float(lines) * block.GetLineHeight())), select);
}

void TextInput::Settle() {
    blinkTime = std::fmod(blinkTime + Clock::DeltaTime(), BLINK_SECONDS);
    // Scrolling measures the block, so the typesetting comes first.
    Typeset();
    if (IsFocused() && !showsHint) {
        ScrollToCaret();
    } else {
        scroll = {0, 0};
    }
}

void TextInput::Typeset() {
    // Only this copy gets the composition; GetText and onChange never see it before it is
    // committed.
    const std::string shown = std::string(GetText()).insert(editor.GetCaret(), composition);
    const Rect room = GetTextRect();
    const float wrapWidth = editor.multiline ? room.width : TextBlock::UNLIMITED;
    showsHint = shown.empty();
    block.SetText(showsHint ? hint : shown, false);
    block.Break(fontSize, wrapWidth, false);
    isHintCut = false;
    if (!showsHint) return;
    if (editor.multiline) {
        // The lines below the field are clipped away; the blanks that end lines may stick out.
        isHintCut = !block.Fits({TextBlock::UNLIMITED, room.height});
        return;
    }
    if (block.GetSize().x <= room.width) return;

    // The hint shrinks in proportion to its excess, down to a floor. At size 16 in a room of 100,
    // a hint 125 wide gets a share of 0.8 and size 12, while one 200 wide would need 0.5, is held
    // at 0.7 and size 11, and is then cut.
    const float share = std::max(SMALLEST_HINT_SHARE, room.width / block.GetSize().x);
    block.Break(std::floor(fontSize * share), wrapWidth, false);
    block.Cut(room.Size());
    isHintCut = std::ranges::any_of(block.GetLines(), &TextBlock::Line::isCut);
}

void TextInput::ScrollToCaret() {
    const Rect room = GetTextRect();
    const Vec2 caret = GetPointOf(GetShownCaret());
    const Vec2 hidden = block.GetSize() - room.Size();
    if (editor.multiline) {
        const float half = block.GetLineHeight() / 2;
        // Scrolls just enough to show the whole caret line: the inner bound brings its top to the
        // field's top, the outer one its bottom to the field's bottom.
        scroll.y = std::max(std::min(scroll.y, -caret.y - half), -caret.y + half - room.height);
        scroll.y = std::clamp(scroll.y, 0.0f, std::max(hidden.y, 0.0f));
    } else {
        // A caret at 130 in a room of 100 moves a scroll of 0 to 30, which puts it at the right
        // edge; a caret already in sight changes nothing.
        scroll.x = std::max(std::min(scroll.x, caret.x), caret.x - room.width);
        // After text is erased the old scroll may exceed what is still hidden, and the clamp
        // brings it back.
        scroll.x = std::clamp(scroll.x, 0.0f, std::max(hidden.x, 0.0f));
    }
}

Vec2 TextInput::GetTextOrigin() const {
    const Rect room = GetTextRect();
    // Scrolling moves the text left or up. A single line is centred in the height instead, so its
    // top is half a line above the centre.
    return {room.Left() - scroll.x,
            editor.multiline ? room.Top() + scroll.y : room.Center().y + block.GetLineHeight() / 2};
}

Align TextInput::GetShownAlign() const {
    // Text wider than the field has to begin at its left edge, because scroll.x counts from there
    // and is never negative.
    return block.GetSize().x > GetTextRect().width ? Align::Start : align;
}

Vec2 TextInput::GetPointOf(size_t offset) const {
    const size_t line = block.GetLineOf(offset);
    return block.GetLineStart(line, GetTextRect().width, GetShownAlign()) +
           Vec2(block.Measure(block.GetLines().at(line).begin, offset), 0);
}

size_t TextInput::GetOffsetAt(Vec2 point) const {
    // Offsets into the hint mean nothing to the editor, whose text is empty then.
    if (showsHint) return 0;
    const auto line = size_t(std::clamp(-point.y / block.GetLineHeight(), 0.0f, float(block.GetLines().size() - 1)));
    return block.GetOffsetAt(line, point.x - block.GetLineStart(line, GetTextRect().width, GetShownAlign()).x);
}

const SpriteArt* TextInput::GetShownArt() const {
    return IsFocused() && focusedArt ? focusedArt.get() : Sprite::GetShownArt();
}

Color TextInput::GetShownColor() const {
    return IsEnabled() ? color : color * DISABLED_SHADE;
}

void TextInput::Draw(DrawList& list) const {
    Sprite::Draw(list);
    if (block.GetLines().empty()) return;

    const Rect room = GetTextRect();
    const Vec2 origin = GetTextOrigin();
    // The caret is centred on its place and reaches past the room at either end, hence the extra
    // width. A single line may use the field's full height, padding included.
    const Vec2 visible(room.width + 2 * CARET_WIDTH, editor.multiline ? room.height + 2 * CARET_WIDTH : GetHeight());
    list.PushClip(list.GetTransform().Apply(Rect::FromCenter(room.Center(), visible)));
    if (IsFocused()) {
        // HandleTyping erases the selection when a composition begins, so the range is then
        // exactly the composed text; otherwise the added size is 0.
        MarkRange(list, editor.GetSelectionBegin(), editor.GetSelectionEnd() + composition.size());
    }
    block.Draw(list, origin, room.width, GetShownAlign(), showsHint ? hintColor : textColor);
    // The caret shows in the first half of each period, so setting blinkTime to 0 makes it visible
    // at once.
    if (IsFocused() && blinkTime < BLINK_SECONDS / 2) {
        list.FillRect(Rect::FromCenter(origin + GetPointOf(GetShownCaret()), {CARET_WIDTH, block.GetLineHeight()}),
                      textColor);
    }
    list.PopClip();
}

void TextInput::MarkRange(DrawList& list, size_t begin, size_t end) const {
    const float height = block.GetLineHeight();
    for (const TextBlock::Line& line : block.GetLines()) {
        const size_t from = std::max(begin, line.begin);
        const size_t to = std::min(end, line.end);
        if (from >= to) continue;
        const Vec2 start = GetTextOrigin() + GetPointOf(from);
        list.FillRect({start.x, start.y - height / 2, block.Measure(from, to), height}, SELECTION);
    }
}

void TextInput::CopyTo(GameObject& copy) const {
    copy.AddComponent<TextInput>(*this);
}

}  // namespace nestvale::ui
