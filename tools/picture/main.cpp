/*
 * Renders one drawing at a given scale, with built pictures embedded and a depfile written if
 * asked for.
 */
#include <stdexcept>

#include "common/Files.h"
#include "common/Svg.h"

// Renders a drawing to a PNG or a JPEG.
int main(int argc, char** argv) {
    return tools::RunTool(argc, argv, [](const std::vector<std::string>& arguments) {
        if (arguments.size() < 3)
            throw std::runtime_error("usage: picture DRAWING.svg OUTPUT SCALE [BUILT_FOLDER [DEPFILE]]");
        tools::Svg drawing(arguments[0]);
        // Has to come before the render, which shows these pictures, and before the depfile, which
        // lists them among the sources.
        if (arguments.size() > 3) drawing.EmbedBuiltPictures(arguments[3]);
        drawing.Render(std::stod(arguments[2])).Save(arguments[1]);
        if (arguments.size() > 4) tools::WriteDepfile(arguments[4], arguments[1], drawing.Sources());
    });
}
