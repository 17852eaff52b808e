#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/TextBlock.h"
#include "engine/ui/Widget.h"

namespace nestvale::ui {

/// Shows a UTF-8 text. A length that was not set follows the text, at once; within a set one the text shrinks to fit,
/// and at its smallest size ends in an ellipsis.
class Label : public Widget {
public:
    struct Format {
        float fontSize = 16;
        /// The smallest size to shrink to; by default 60% of the full one.
        std::optional<float> minFontSize;
        Align align = Align::Center;
        Align verticalAlign = Align::Center;
        bool wrap = false;
        /// Reads [u], [/u], [rrggbb] and [-]. Never for what players write.
        bool markup = false;
        /// An ellipsis is expected here, and is no overflow.
        bool allowEllipsis = false;
        bool hasOutline = false;
        /// Without one, the outline is the one that suits the sprite on which the label stands.
        std::optional<Color> outlineColor;
    };

    /// Gives the text of a key, or none for an unknown key.
    using TextResolver = std::function<std::optional<std::string>(const std::string& key)>;
    static void SetTextResolver(TextResolver resolver);
    /// An unknown key is a logged error. It gives none, as does any key while there is no resolver.
    static std::optional<std::string> Resolve(const std::string& key);

    /// Ends following a key.
    void SetText(std::string newText);
    const std::string& GetText() const { return text; }
    /// The text without its markup.
    const std::string& GetPlainText() const { return block.GetPlainText(); }
    /// Shows the key's text, looked up now and each time the label appears.
    void SetKey(std::string newKey);

    const Format& GetFormat() const { return format; }
    void SetFormat(const Format& newFormat);
    /// Bounds the lengths that follow the text.
    void SetMaxSize(Vec2 size);

    /// What the text covers as it is shown, in widget units.
    Vec2 GetTextSize() const { return block.GetSize(); }
    float GetShownFontSize() const { return block.GetFontSize(); }
    /// Whether some of the text is lost although no ellipsis is allowed.
    bool Overflows() const { return isCut && !format.allowEllipsis; }
    /// Whether the font cannot show one of its characters.
    bool LacksGlyph() const;
    /// Whether the font has every character of this plain text.
    static bool CanShow(std::string_view text);

protected:
    void OnEnable() override { ShowKey(); }
    void OnResized() override { Typeset(); }
    void Draw(DrawList& list) const override;
    void CopyTo(GameObject& copy) const override;

private:
    void Show(std::string newText);
    void ShowKey();
    void Typeset();
    bool SplitsWord() const;
    Color GetOutlineColor() const;

    std::string text;
    std::string key;
    Format format;
    Vec2 maxSize{TextBlock::UNLIMITED, TextBlock::UNLIMITED};
    TextBlock block;
    bool isCut = false;
};

}  // namespace nestvale::ui
