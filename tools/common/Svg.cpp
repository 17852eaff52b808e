/*
 * Gathers an SVG and the drawings it includes or shows into one XML tree, and rasterises that tree
 * with librsvg and cairo. Load parses a file, turns the drawings it shows into PNG data URIs and
 * splices in its includes, which go through Load themselves; the paths read are gathered in
 * sources on the way. Rendering leaves the tree alone: Draw writes a reframed copy to text, which
 * librsvg parses anew for each picture.
 */
#include "common/Svg.h"

#include <cmath>
#include <sstream>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "common/Files.h"
#include "common/Glib.h"

namespace tools {
namespace {

/// Pixels per unit of its box at which a drawing shown inside another is rendered.
constexpr double EMBEDDED_SCALE = 2;

// Rounds up, so that a partly covered last pixel is kept, but forgives a tiny excess from floating
// point: 100.0004 gives 100 and 100.2 gives 101. A length of 0 still gives one pixel.
int PixelCount(double length) {
    constexpr double ROUNDING_SLACK = 1e-3;
    return std::max(1, static_cast<int>(std::ceil(length - ROUNDING_SLACK)));
}

std::string DataUri(const std::string& bytes, bool isJpeg = false) {
    const GlibMemory text(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
    return fmt::format("data:image/{};base64,{}", isJpeg ? "jpeg" : "png", text.get());
}

// Cairo stores colours multiplied by alpha; this divides it out, rounding to nearest. With alpha
// 128, a stored 64 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 has to leave early, as it would
// divide by zero.
Pixel Unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>((((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Image ToImage(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < image.Height(); ++y) {
        // The stride counts bytes and may be longer than the pixels of a row need.
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < image.Width(); ++x) image.At(x, y) = Unpremultiplied(row[x]);
    }
    return image;
}

// Works on a copy, so that the drawing keeps its own frame. The area becomes the viewBox, and
// width and height follow it to keep the same proportions; where the root lacks those two, setting
// pugixml's null attribute does nothing.
std::string TextShowing(const pugi::xml_document& document, Box area) {
    pugi::xml_document framed;
    framed.reset(document);
    const pugi::xml_node root = framed.document_element();
    Svg::Set(root, "viewBox", fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height));
    root.attribute("width").set_value(area.width);
    root.attribute("height").set_value(area.height);
    std::ostringstream text;
    framed.save(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace

Svg::Svg(const std::filesystem::path& file) : file(file) {
    Load(document, std::filesystem::weakly_canonical(file));
}

Svg::Svg(const Svg& other) : file(other.file), sources(other.sources) {
    document.reset(other.document);
}

void Svg::Load(pugi::xml_document& into, const std::filesystem::path& from) {
    const pugi::xml_parse_result result = into.load_file(from.c_str());
    if (!result) {
        throw std::runtime_error(fmt::format("{}: {} at byte {}", from.string(), result.description(), result.offset));
    }
    sources.insert(from);
    // Paths are resolved against this file's own folder. What an include brings in has been
    // through its own Load, with its own folder, before it is copied here.
    for (const auto& image : into.select_nodes("//image[contains(@href, '.svg')]")) {
        EmbedDrawing(image.node(), from.parent_path());
    }
    for (const auto& include : into.select_nodes("//xi:include")) ExpandInclude(include.node(), from.parent_path());
}

void Svg::ExpandInclude(pugi::xml_node include, const std::filesystem::path& folder) {
    const auto path = std::filesystem::weakly_canonical(folder / include.attribute("href").value());
    // The path is marked before the file is loaded, so that files that include each other do not
    // recurse without end. A second include of the same file is just removed.
    if (included.insert(path).second) {
        pugi::xml_document other;
        Load(other, path);
        for (const auto child : other.document_element()) include.parent().insert_copy_before(child, include);
    }
    include.parent().remove_child(include);
}

void Svg::EmbedDrawing(pugi::xml_node image, const std::filesystem::path& folder) {
    const Svg other(folder / image.attribute("href").value());
    sources.insert(other.sources.begin(), other.sources.end());
    // In pixels per unit of the other drawing: one that is 200 wide, shown 50 wide, is rendered at
    // 2 * 50 / 200 = 0.5 and so becomes 100 pixels wide.
    const double scale = EMBEDDED_SCALE * image.attribute("width").as_double() / other.ViewBox().width;
    Set(image, "href", DataUri(other.Render(scale).EncodePng()));
}

void Svg::EmbedBuiltPictures(const std::filesystem::path& folder) {
    for (const auto& image : document.select_nodes("//image[starts-with(@href, 'built:')]")) {
        const std::string address = image.node().attribute("href").value();
        const auto picture = folder / address.substr(address.find(':') + 1);
        sources.insert(picture);
        Set(image.node(), "href", DataUri(ReadFile(picture), picture.extension() == ".jpg"));
    }
}

pugi::xml_node Svg::Find(const std::string& id) const {
    const auto found = document.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
    if (!found) throw std::runtime_error(fmt::format("{}: no element \"{}\"", file.string(), id));
    return found;
}

Box Svg::ViewBox() const {
    Box box{0, 0, Root().attribute("width").as_double(), Root().attribute("height").as_double()};
    if (const auto viewBox = Root().attribute("viewBox")) {
        std::istringstream(viewBox.value()) >> box.x >> box.y >> box.width >> box.height;
    }
    // EmbedDrawing divides by this width, so a drawing without a size has to stop here.
    if (box.width <= 0 || box.height <= 0) throw std::runtime_error(file.string() + ": the drawing has no size");
    return box;
}

Image Svg::Render(double scale, Box area) const {
    return Draw(scale, area, {});
}

Image Svg::RenderElements(const std::vector<std::string>& ids, double scale) const {
    return Draw(scale, ViewBox(), ids);
}

void Svg::Set(pugi::xml_node element, const char* name, const std::string& value) {
    auto attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

Image Svg::Draw(double scale, Box area, const std::vector<std::string>& ids) const {
    // The stream reads from this string without copying it, so the string has to outlive the
    // stream.
    const std::string text = TextShowing(document, area);
    GError* error = nullptr;
    const GlibObject<GInputStream> stream(
        g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr));
    // No base file is given to resolve relative paths, so pictures have to be in the text as data
    // URIs by now. The UNLIMITED flag lifts the XML parser's size limits, which such long
    // attributes can exceed.
    const GlibObject<RsvgHandle> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    ThrowIfFailed(error, file.string());

    const RsvgRectangle viewport{0, 0, area.width * scale, area.height * scale};
    const std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, PixelCount(viewport.width), PixelCount(viewport.height)));
    const std::unique_ptr<cairo_t, Releaser<cairo_destroy>> canvas(cairo_create(surface.get()));
    if (ids.empty()) rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error);
    ThrowIfFailed(error, file.string());
    // The layers share one canvas in the order of the ids, so later ones cover earlier ones. The
    // same viewport for each keeps every element where the whole drawing has it.
    for (const auto& id : ids) {
        rsvg_handle_render_layer(handle.get(), canvas.get(), ("#" + id).c_str(), &viewport, &error);
        ThrowIfFailed(error, file.string() + "#" + id);
    }
    return ToImage(surface.get());
}

}  // namespace tools
