/*
 * Turns a layout tag into a widget with its attributes applied. GetElement looks the tag up in the
 * table, whose entry points to an instance of Make; that adds the component and calls the Read
 * overload for its type. The overloads mirror the class hierarchy: each calls the one of its base
 * first and then reads what is its own. Values that are absent mostly leave the widget's defaults
 * alone, while those passed through a setter are given an explicit fallback.
 */
#include "engine/ui/Elements.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/Attributes.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"

namespace nestvale::ui {
namespace {

/// The empty name when the attribute is absent or names no sprite.
std::string ReadSpriteName(Attributes& attributes, std::string_view attribute) {
    std::string name = attributes.Get<std::string>(attribute).value_or("");
    if (name.empty() || Theme::Get().HasSprite(name)) return name;
    // A wrong sprite name is logged with its place in the layout and then treated as absent, so
    // the rest of the layout still loads.
    Log::Error("{}:{}: there is no sprite \"{}\"", attributes.node.file, attributes.node.line, name);
    return {};
}

Align ReadTextAlign(Attributes& attributes, Align fallback) {
    // Choose turns the position of the word into the enum value, so the words must stand in the
    // order of Align: "right" is at 2, which is Align::End.
    return attributes.Choose("align", {"left", "center", "right"}, fallback);
}

void ReadEnabled(Widget& widget, Attributes& attributes) {
    widget.SetEnabled(attributes.Get<bool>("enabled").value_or(true));
}

// A plain group has no attributes of its own.
void Read(Widget&, Attributes&) {}

void Read(Sprite& sprite, Attributes& attributes) {
    sprite.SetSprite(ReadSpriteName(attributes, "sprite"));
    // The positions double as bits: "x" is 1, "y" is 2 and "xy" is 3, which sets both flags.
    // Reordering the words would break the two tests below.
    const int flips = attributes.Choose("flip", {"none", "x", "y", "xy"}, 0);
    sprite.flipX = flips & 1;
    sprite.flipY = flips & 2;
    attributes.Read("keep-aspect", sprite.keepAspect);
}

void Read(Label& label, Attributes& attributes) {
    Label::Format format;
    attributes.Read("font", format.fontSize);
    attributes.Read("min-font", format.minFontSize);
    attributes.Read("wrap", format.wrap);
    attributes.Read("markup", format.markup);
    attributes.Read("ellipsis", format.allowEllipsis);
    format.align = ReadTextAlign(attributes, Align::Center);
    format.verticalAlign = attributes.Choose("valign", {"top", "middle", "bottom"}, Align::Center);
    // The attribute is read as a word first, because "none" and "auto" are no colours. Any other
    // value is read a second time as a colour. With "auto" the colour stays unset, and the label
    // takes one from the sprite it stands on.
    const std::string outline = attributes.Get<std::string>("outline").value_or("none");
    format.hasOutline = outline != "none";
    if (format.hasOutline && outline != "auto") attributes.Read("outline", format.outlineColor);
    label.SetFormat(format);

    // Just the width is bounded; the height may still grow with the text.
    if (const auto width = attributes.Get<float>("max-width")) label.SetMaxSize({*width, TextBlock::UNLIMITED});
    if (const auto text = attributes.Get<std::string>("text")) label.SetText(*text);
    // The key has to come after the text, since SetText clears the key. Given both, the text
    // remains as the fallback when the key cannot be resolved.
    if (const auto key = attributes.Get<std::string>("key")) label.SetKey(*key);
}

void Read(Picture& picture, Attributes& attributes) {
    attributes.Read("stretch", picture.stretch);
}

void Read(Button& button, Attributes& attributes) {
    // The cast picks the overload of the base; without it the call would choose this same function
    // and recurse without end.
    Read(static_cast<Sprite&>(button), attributes);
    button.SetPressedSprite(ReadSpriteName(attributes, "pressed"));
    button.SetDisabledSprite(ReadSpriteName(attributes, "disabled"));
    attributes.Read("pressed-color", button.pressedColor);
    ReadEnabled(button, attributes);
}

void Read(Toggle& toggle, Attributes& attributes) {
    Read(static_cast<Button&>(toggle), attributes);
    toggle.SetOnSprite(ReadSpriteName(attributes, "on-sprite"));
    attributes.Read("group", toggle.group);
    toggle.SetOnSilently(attributes.IsOn("on"));
}

void Read(TextInput& input, Attributes& attributes) {
    Read(static_cast<Sprite&>(input), attributes);
    input.SetFocusedSprite(ReadSpriteName(attributes, "focused"));
    attributes.Read("font", input.fontSize);
    attributes.Read("padding", input.padding);
    attributes.Read("text-color", input.textColor);
    attributes.Read("hint-color", input.hintColor);
    // Typed text starts at the left by default, unlike a label's, which is centred.
    input.align = ReadTextAlign(attributes, Align::Start);
    input.SetLimit(attributes.Get<int>("limit").value_or(0));
    input.SetDigitsOnly(attributes.IsOn("digits"));
    input.SetMultiline(attributes.IsOn("multiline"));
    if (const auto text = attributes.Get<std::string>("text")) input.SetText(*text);
    if (const auto hint = attributes.Get<std::string>("hint")) input.SetHint(*hint);
    if (const auto key = attributes.Get<std::string>("hint-key")) input.SetHintKey(*key);
    ReadEnabled(input, attributes);
}

void Read(ProgressBar& bar, Attributes& attributes) {
    Read(static_cast<Sprite&>(bar), attributes);
    bar.SetBarSprite(ReadSpriteName(attributes, "bar"));
    bar.SetValue(attributes.Get<float>("value").value_or(0));
    attributes.Read("padding", bar.padding);
}

void Read(Panel& panel, Attributes& attributes) {
    Read(static_cast<Sprite&>(panel), attributes);
    attributes.Read("clip", panel.clips);
    attributes.Read("clip-inset", panel.clipInset);
}

void Read(ScrollView& view, Attributes& attributes) {
    Read(static_cast<Panel&>(view), attributes);
    // The words follow the order of Axis, X before Y.
    view.direction = attributes.Choose("direction", {"horizontal", "vertical"}, Y);
    view.SetThumbSprite(ReadSpriteName(attributes, "thumb"));
    attributes.Read("padding", view.padding);
    attributes.Read("centered", view.centered);
}

void Read(Arranger& arranger, Attributes& attributes) {
    Read(static_cast<Sprite&>(arranger), attributes);
    attributes.Read("padding", arranger.padding);
    attributes.Read("sorted", arranger.sorted);
    attributes.Read("auto", arranger.automatic);
}

void Read(Stack& stack, Attributes& attributes) {
    Read(static_cast<Arranger&>(stack), attributes);
    attributes.Read("gap", stack.gap);
    attributes.Read("min-size", stack.minSize);
    attributes.Read("squeeze", stack.squeezes);
    // The same attribute name as for text, but with other words, so ReadTextAlign does not serve
    // here.
    stack.align = attributes.Choose("align", {"start", "center", "end"}, Align::Center);
    stack.justify = attributes.Choose("justify", {"start", "center", "end"}, Align::Start);
}

void Read(Grid& grid, Attributes& attributes) {
    Read(static_cast<Arranger&>(grid), attributes);
    attributes.Read("cell", grid.cell);
    attributes.Read("columns", grid.columns);
    attributes.Read("centered", grid.centered);
}

// ARGUMENTS go to the constructor of the component, which lets one class serve several tags: a row
// is a Stack along X, a column one along Y. Read is chosen by Kind at compile time, so a kind
// without an overload of its own would quietly get that of its base and have its own attributes
// left unread.
template <typename Kind, auto... ARGUMENTS>
Widget& Make(GameObject& object, Attributes& attributes) {
    Kind& widget = *object.AddComponent<Kind>(ARGUMENTS...);
    Read(widget, attributes);
    return widget;
}

// The tags must be unique, as the search stops at the first match. The sizing says where a length
// comes from when the layout gives none.
constexpr Element ELEMENTS[] = {
    {"group", Sizing::Parent, Make<Widget>},
    {"sprite", Sizing::Drawing, Make<Sprite>},
    {"label", Sizing::Content, Make<Label>},
    {"picture", Sizing::Parent, Make<Picture>},
    {"sprite-button", Sizing::Drawing, Make<Button>},
    {"toggle", Sizing::Drawing, Make<Toggle>},
    {"input", Sizing::Drawing, Make<TextInput>},
    {"progress", Sizing::Drawing, Make<ProgressBar>},
    {"panel", Sizing::Parent, Make<Panel>},
    {"scroll", Sizing::Parent, Make<ScrollView>},
    {"row", Sizing::Content, Make<Stack, X>},
    {"column", Sizing::Content, Make<Stack, Y>},
    {"grid", Sizing::Content, Make<Grid>},
};

}  // namespace

const Element& GetElement(const LayoutNode& node) {
    const Element* element = std::ranges::find(ELEMENTS, node.tag, &Element::tag);
    // Fail must not return, because the line below would otherwise dereference the end of the
    // table. The reference handed out refers to a static table and stays valid.
    if (element == std::end(ELEMENTS)) node.Fail(fmt::format("there is no widget or style <{}>", node.tag));
    return *element;
}

}  // namespace nestvale::ui
