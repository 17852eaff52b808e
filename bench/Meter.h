#pragma once

#include <vector>

/// What a measured process reads off itself, the same way in the bare program and in the game.
namespace bench {

/// The frames that fill the caches before any is timed, and the frames that are timed.
constexpr int WARM_UP_FRAMES = 10;
constexpr int TIMED_FRAMES = 60;

/// In milliseconds, on a clock that all processes share.
double Now();
/// The milliseconds of CPU time that all threads of the process have used.
double CpuTime();
double ResidentMebibytes();
double CountThreads();

/// Waits until the frame has really been drawn: OpenGL returns before that.
void FinishDrawing();

double Median(std::vector<double> values);
/// Hands a figure to the process that started this one.
void Report(const char* name, double value);

}  // namespace bench
