// Without arguments, measures everything and prints the table. With them, plays one scenario, for that table or for a
// profiler: nestvale-bench SCENARIO FOLDER BIRDS

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Comparison.h"
#include "Scenarios.h"
#include "engine/Log.h"

int main(int argc, char** argv) try {
    using namespace bench;

    if (argc == 1) return CompareWithBare() ? EXIT_SUCCESS : EXIT_FAILURE;

    const std::map<std::string, Scenario*> scenarios = {
        {"prepare", &Prepare}, {"watch", &Watch}, {"shop", &Shop}, {"endure", &Endure}, {"launch", &Launch}};
    if (argc != 4 || !scenarios.contains(argv[1])) {
        throw std::runtime_error("The arguments are: [prepare|watch|shop|endure|launch FOLDER BIRDS]");
    }
    nestvale::Log::SetConsoleLevel(nestvale::Log::Level::Warning);
    scenarios.at(argv[1])(std::filesystem::absolute(argv[2]), std::stoi(argv[3]));
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "nestvale-bench: {}\n", failure.what());
    return EXIT_FAILURE;
}
