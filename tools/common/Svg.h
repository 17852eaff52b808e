#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/Image.h"

namespace tools {

/// A rectangle in a drawing's own units, y down.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// An SVG drawing that can be edited as XML and rendered. Drawings share work in two ways, both by a path relative to
/// the file: `<xi:include href="kit.svg"/>` stands for the children of that file's root (once per drawing), and
/// `<image href="other.svg" .../>` shows another drawing as a picture, with ids and styles of its own.
class Svg {
public:
    explicit Svg(const std::filesystem::path& file);
    Svg(const Svg& other);
    Svg& operator=(const Svg&) = delete;

    pugi::xml_node Root() const { return document.document_element(); }
    /// The element with this id. Throws when there is none.
    pugi::xml_node Find(const std::string& id) const;
    /// Makes `<image href="built:birds/11.png" .../>` show that picture from below the folder.
    void EmbedBuiltPictures(const std::filesystem::path& folder);
    /// The viewBox, or else the width and height from the origin.
    Box ViewBox() const;
    /// This file and every file that it drew on.
    const std::set<std::filesystem::path>& Sources() const { return sources; }

    /// The view box at `scale` pixels per unit.
    Image Render(double scale) const { return Render(scale, ViewBox()); }
    /// Any area of the drawing; the picture's top left corner is the area's.
    Image Render(double scale, Box area) const;
    /// The view box with only these elements, each where it stands and with what it inherits.
    Image RenderElements(const std::vector<std::string>& ids, double scale) const;

    /// Changes or adds an attribute.
    static void Set(pugi::xml_node element, const char* name, const std::string& value);

private:
    void Load(pugi::xml_document& into, const std::filesystem::path& from);
    void ExpandInclude(pugi::xml_node include, const std::filesystem::path& folder);
    void EmbedDrawing(pugi::xml_node image, const std::filesystem::path& folder);
    Image Draw(double scale, Box area, const std::vector<std::string>& ids) const;

    std::filesystem::path file;
    std::set<std::filesystem::path> sources;
    std::set<std::filesystem::path> included;
    pugi::xml_document document;
};

}  // namespace tools
