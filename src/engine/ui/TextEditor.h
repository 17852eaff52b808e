#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace nestvale::ui {

/// The text of an input with its caret and selection, and the rules for what may be typed. Places are byte offsets,
/// always between whole characters.
class TextEditor {
public:
    /// In characters; 0 is no limit.
    int limit = 0;
    bool digitsOnly = false;
    bool multiline = false;

    const std::string& GetText() const { return text; }
    std::size_t GetCaret() const { return caret; }
    std::size_t GetSelectionBegin() const { return std::min(caret, mark); }
    std::size_t GetSelectionEnd() const { return std::max(caret, mark); }
    bool HasSelection() const { return caret != mark; }
    std::string GetSelection() const;

    /// With `select`, the other end of the selection stays.
    void MoveTo(std::size_t offset, bool select);
    void MoveLeft(bool select);
    void MoveRight(bool select);
    void SelectAll();

    /// Replaces the selection with as much of `typed` as the rules allow.
    void Insert(std::string_view typed);
    /// Both erase the selection if there is one.
    void EraseBefore();
    void EraseAfter();

private:
    std::string Filter(std::string_view typed) const;

    std::string text;
    std::size_t caret = 0;
    std::size_t mark = 0;  ///< the other end of the selection
};

}  // namespace nestvale::ui
