/*
 * Edits a string through two byte offsets, caret and mark, which are equal when nothing is
 * selected and may stand in either order. Typing and erasing both end in Insert, which takes out
 * the selected range, filters and shortens the new text, and leaves both offsets behind it.
 */
#include "engine/ui/TextEditor.h"

#include "engine/ui/Characters.h"

namespace nestvale::ui {

std::string TextEditor::GetSelection() const {
    return text.substr(GetSelectionBegin(), GetSelectionEnd() - GetSelectionBegin());
}

void TextEditor::MoveTo(size_t offset, bool select) {
    caret = std::min(offset, text.size());
    if (!select) mark = caret;
}

void TextEditor::MoveLeft(bool select) {
    MoveTo(HasSelection() && !select ? GetSelectionBegin() : Characters::Previous(text, caret), select);
}

void TextEditor::MoveRight(bool select) {
    MoveTo(HasSelection() && !select ? GetSelectionEnd() : Characters::Next(text, caret), select);
}

void TextEditor::SelectAll() {
    mark = 0;
    caret = text.size();
}

void TextEditor::Insert(std::string_view typed) {
    const size_t at = GetSelectionBegin();
    text.erase(at, GetSelectionEnd() - at);

    std::string added = Filter(typed);
    // The count starts with the characters left after the selection is gone. With a limit of 5 and
    // 3 left, `end` advances over two characters of `added`; with 5 left it stays 0 and nothing is
    // added.
    if (limit > 0) {
        size_t end = 0;
        for (auto count = std::ssize(Characters::Decode(text)); count < limit; ++count) {
            end = Characters::Next(added, end);
        }
        added.resize(end);
    }
    text.insert(at, added);
    MoveTo(at + added.size(), false);
}

std::string TextEditor::Filter(std::string_view typed) const {
    std::string allowed = Characters::Printable(typed);
    if (!multiline) std::ranges::replace(allowed, '\n', ' ');
    if (digitsOnly) std::erase_if(allowed, [](char byte) { return byte < '0' || byte > '9'; });
    return allowed;
}

void TextEditor::EraseBefore() {
    // Selecting the neighbouring character first lets the empty Insert erase it like a selection.
    if (!HasSelection()) MoveLeft(true);
    Insert({});
}

void TextEditor::EraseAfter() {
    if (!HasSelection()) MoveRight(true);
    Insert({});
}

}  // namespace nestvale::ui
