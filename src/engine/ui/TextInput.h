#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/InputEvent.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextEditor.h"

namespace nestvale::ui {

/// A field to type in, of one line or several. A click gives it the keyboard; a click elsewhere, the back key, hiding
/// or disabling it takes that away. What is typed is never read as markup.
class TextInput : public Sprite {
public:
    TextInput() { hasCollider = true; }

    /// Raised for every change of the text, by the player or by SetText.
    Event<> onChange;
    /// Raised by Enter in a field of one line.
    Event<> onSubmit;

    float fontSize = 16;
    Align align = Align::Start;
    Insets padding;
    Color textColor = Color::BLACK;
    Color hintColor = Color::BLACK.WithAlpha(0.4f);

    const std::string& GetText() const { return editor.GetText(); }
    /// The limit and the other rules hold here too.
    void SetText(std::string text);
    /// Shown while it is empty. A key is looked up as a label's is.
    void SetHint(std::string text);
    void SetHintKey(std::string key);
    const std::string& GetHint() const { return hint; }
    /// Empty for a hint that was given as a text.
    const std::string& GetHintKey() const { return hintKey; }
    /// Whether the hint is shown and some of it is lost, even at its smallest size.
    bool HintOverflows() const { return showsHint && isHintCut; }

    /// In characters; 0 is no limit.
    void SetLimit(int characters) { editor.limit = characters; }
    void SetDigitsOnly(bool only) { editor.digitsOnly = only; }
    void SetMultiline(bool multiline) { editor.multiline = multiline; }
    void SetFocusedSprite(const std::string& name);

    /// Only an active field takes the focus.
    void SetFocused(bool focus);
    bool IsFocused() const { return GetFocused() == this; }
    static Ref<TextInput> GetFocused();

    const SpriteArt* GetShownArt() const override;

protected:
    void OnEnable() override;
    void OnDisable() override { SetFocused(false); }
    void Settle() override;
    bool IsDrawn() const override { return true; }
    Color GetShownColor() const override;
    void Draw(DrawList& list) const override;
    void OnPress(Vec2 screenPoint) override;
    void OnDrag(Vec2 screenPoint, bool) override;
    void CopyTo(GameObject& copy) const override;

private:
    friend class Stage;

    void HandleTyping(const InputEvent& event);
    void HandleKey(const InputEvent& event);
    void MoveByLine(int lines, bool select);
    void Typeset();
    void ScrollToCaret();

    Rect GetTextRect() const { return padding.Shrink(GetLocalRect()); }
    Vec2 GetTextOrigin() const;
    Align GetShownAlign() const;
    /// Points are from the text's top left, in the middle of a line's height.
    Vec2 GetPointOf(std::size_t offset) const;
    std::size_t GetOffsetAt(Vec2 point) const;
    std::size_t GetShownCaret() const { return editor.GetCaret() + composition.size(); }
    void MarkRange(DrawList& list, std::size_t begin, std::size_t end) const;

    TextEditor editor;
    std::string composition;  ///< what the input method has not yet committed
    std::string hint;
    std::string hintKey;
    SpriteArtPtr focusedArt;
    TextBlock block;  ///< the text with the composition in it, or else the hint
    bool showsHint = true;
    bool isHintCut = false;
    Vec2 scroll{0, 0};
    float blinkTime = 0;
};

}  // namespace nestvale::ui
