/*
 * Turns the performance counter and the process's own time and memory counters into plain doubles,
 * which the benchmarks hand to the printing function. No state is kept between calls, so they may
 * come in any order.
 */
#include "bench/BenchTimer.h"

#include "tkbase/Platform.h"

#include <psapi.h>

#include <cstdio>

namespace TKBench {

double Now()
{
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double TimePerRunMs(const std::function<void()>& work, double minSeconds, int minRuns)
{
    work(); // warm up caches and lazy initialisation
    int runs = 0;
    double start = Now(), elapsed = 0;
    // The clock is read after every run, so that small cost is part of the mean. With the
    // defaults, work of 200 ms stops after three runs: 0.4 s is too short, 0.6 s passes both
    // tests.
    do {
        work();
        ++runs;
        elapsed = Now() - start;
    } while (elapsed < minSeconds || runs < minRuns);
    return elapsed * 1000.0 / runs;
}

namespace {

double Seconds(const FILETIME& t)
{
    ULARGE_INTEGER value;
    value.LowPart = t.dwLowDateTime;
    value.HighPart = t.dwHighDateTime;
    return static_cast<double>(value.QuadPart) / 1e7; // 100 ns units
}

} // namespace

double MsSinceProcessStart()
{
    FILETIME created, ended, kernel, user, now;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    // The creation time is a system-clock FILETIME, so Now(), with its arbitrary start, cannot be
    // subtracted from it.
    GetSystemTimePreciseAsFileTime(&now);
    return (Seconds(now) - Seconds(created)) * 1000.0;
}

double CpuSeconds()
{
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    return Seconds(kernel) + Seconds(user);
}

double ResidentMB()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return static_cast<double>(counters.WorkingSetSize) / (1024.0 * 1024.0);
}

void Report(const std::string& name, double value, const std::string& unit)
{
    std::printf("%s: %.3f %s\n", name.c_str(), value, unit.c_str());
    // Shows each figure at once even when stdout is a pipe.
    std::fflush(stdout);
}

} // namespace TKBench
