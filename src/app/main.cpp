/*
 * Builds the host and then the application on it, which is therefore destroyed first; a standard
 * exception from any step ends in one message and a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "app/Application.h"
#include "app/ReadSettings.h"

int main(int argc, char** argv) try {
    using namespace nestvale;

    const std::optional<Settings> settings = ReadSettings({argv + 1, argv + argc});
    if (!settings) return EXIT_SUCCESS;

    Host host(settings->window);
    const Application application(host, *settings);
    host.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "nestvale: {}\n", failure.what());
    return EXIT_FAILURE;
}
