#include "bench/BenchTimer.h"

#include "tkbase/Platform.h"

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
    do {
        work();
        ++runs;
        elapsed = Now() - start;
    } while (elapsed < minSeconds || runs < minRuns);
    return elapsed * 1000.0 / runs;
}

void Report(const std::string& name, double value, const std::string& unit)
{
    std::printf("%s: %.3f %s\n", name.c_str(), value, unit.c_str());
    std::fflush(stdout);
}

} // namespace TKBench
