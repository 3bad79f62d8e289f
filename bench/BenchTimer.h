// Timing for the benchmark programs: runs a piece of work repeatedly and
// reports the time per run.
#pragma once

#include <functional>
#include <string>

namespace TKBench {

// Seconds since an arbitrary start, from the high-resolution counter.
double Now();

// Runs `work` until at least `minSeconds` have passed (and at least
// `minRuns` times); returns the mean time of one run in milliseconds.
double TimePerRunMs(const std::function<void()>& work, double minSeconds = 0.5, int minRuns = 3);

// Milliseconds since this process was created.
double MsSinceProcessStart();
// User and kernel seconds this process has used.
double CpuSeconds();
// Resident memory of this process (its working set) in megabytes.
double ResidentMB();

// Prints one figure as "name: value unit".
void Report(const std::string& name, double value, const std::string& unit);

} // namespace TKBench
