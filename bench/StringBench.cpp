// A first, trivial benchmark: building and converting wide texts of the size
// of a long lesson. It shows that the bench harness works.
#include "bench/BenchTimer.h"

#include "tkbase/Platform.h"

#include <string>

int main()
{
    std::string narrow(8000, 'a');
    std::wstring wide(8000, L'\0');
    double ms = TKBench::TimePerRunMs([&] {
        MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, narrow.data(), static_cast<int>(narrow.size()),
                            &wide[0], static_cast<int>(wide.size()));
    });
    TKBench::Report("ANSI to UTF-16, 8000 bytes", ms * 1000.0, "us per call");
    return 0;
}
