/*
 * Reads time, memory and threads from the running process, and prints each figure as a name and a
 * value on one line, the form that Samples::Take reads back.
 */
#include "Meter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace bench {
namespace {

double ReadStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number's parsing skips the blanks and stops at the unit: "VmRSS: 2048 kB" gives
        // 2048.
        if (line.starts_with(field)) return std::stod(line.substr(field.size()));
    }
    throw std::runtime_error("The process status has no " + field);
}

}  // namespace

double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuTime() {
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

double ResidentMebibytes() {
    return ReadStatus("VmRSS:") / 1024;
}

double CountThreads() {
    return ReadStatus("Threads:");
}

void FinishDrawing() {
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count gives the upper middle value, the third of four. An empty list throws.
    return values.at(values.size() / 2);
}

void Report(const char* name, double value) {
    std::printf("%s %f\n", name, value);
}

}  // namespace bench
