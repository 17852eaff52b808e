#include <stdexcept>

#include "common/Files.h"
#include "sound/Mixdown.h"
#include "sound/Score.h"

// Renders a score to a WAV or an MP3 file.
int main(int argc, char** argv) {
    return tools::RunTool(argc, argv, [](const std::vector<std::string>& arguments) {
        if (arguments.size() != 2) throw std::runtime_error("usage: sound SCORE OUTPUT");
        tools::SaveAudio(tools::MixDown(tools::ReadScore(arguments[0])), arguments[1]);
    });
}
