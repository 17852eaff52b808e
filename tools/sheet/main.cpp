/*
 * Offers two commands: "item" makes the files of one drawing, and "join" puts the descriptions of
 * many items into one XML document. The output of the first is the input of the second, joined as
 * text.
 */
#include <span>
#include <stdexcept>

#include "common/Files.h"
#include "sheet/ItemSheet.h"

namespace {

using Path = std::filesystem::path;

// The last part of the pack folder's path becomes the item's id, so "packs/lamp" gives "lamp"; a
// path that ends in a slash would give an empty id.
void MakeItem(const Path& source, const Path& packFolder, const Path& shopPicture, const Path& description) {
    const tools::Svg drawing(source);
    // The sheet refers to the drawing, which therefore has to be declared first.
    const tools::ItemSheet sheet(packFolder.filename(), drawing);
    sheet.SavePack(packFolder);
    sheet.ShopPicture().Save(shopPicture);
    tools::WriteFile(description, sheet.Description());
    tools::WriteDepfile(description.string() + ".d", description, drawing.Sources());
}

// Descriptions are copied in argument order without being parsed, so each must be a bare element
// with no XML declaration of its own. With none given, the list is empty but still complete.
void JoinDescriptions(const Path& output, std::span<const std::string> descriptions) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<items>\n";
    for (const std::string& description : descriptions) text += "  " + tools::ReadFile(description);
    tools::WriteFile(output, text + "</items>\n");
}

}  // namespace

// Turns the drawing of an item into its pack, its shop picture and its description.
int main(int argc, char** argv) {
    return tools::RunTool(argc, argv, [](const std::vector<std::string>& arguments) {
        if (arguments.size() == 5 && arguments[0] == "item") {
            MakeItem(arguments[1], arguments[2], arguments[3], arguments[4]);
        } else if (arguments.size() >= 2 && arguments[0] == "join") {
            JoinDescriptions(arguments[1], std::span(arguments).subspan(2));
        } else {
            throw std::runtime_error(
                "usage: sheet item DRAWING.svg PACK_FOLDER SHOP.png DESCRIPTION.xml | sheet join OUTPUT.xml "
                "DESCRIPTION.xml...");
        }
    });
}
