// Attempt statistics of a long-standing user: 3 layouts x 65535 attempts,
// each with 30 letter records, written and read through the records' own
// Serialize, against writing and reading the same bytes in one raw call.
#include "bench/BenchTimer.h"

#include "tktutor/model/LapListLang.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const wchar_t* const LAYOUTS[] = {L"00000409", L"00000407", L"0000040C"};
const int ATTEMPTS = 65535;
const int RUNS = 3;

void Fill(TK::CLapListLang& statistics)
{
    // 30 different characters, every one mistyped once.
    const wchar_t text[] = L"abcdefghijklmnopqrstuvwxyz.,;:";
    std::vector<short> marks(30, 1);
    for (const wchar_t* klid : LAYOUTS) {
        TK::CLapList* list = statistics.SetKLID(klid);
        for (int i = 0; i < ATTEMPTS; ++i) {
            list->StartLap();
            for (int c = 0; c < 250; ++c)
                list->AddGoodChar();
            list->AddBadChar();
            list->GetCurLap()->SetTotalTime(60 + i % 100);
            list->AddStatLetter(text, marks.data(), 1, 2);
            list->EndLap();
        }
    }
}

// The shortest of RUNS timings of `work`, in milliseconds.
double BestMs(const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < RUNS; ++i) {
        const double start = TKBench::Now();
        work();
        best = std::min(best, (TKBench::Now() - start) * 1000.0);
    }
    return best;
}

void Compare(const char* what, double records, double raw)
{
    TKBench::Report(std::string(what) + " through Serialize", records, "ms");
    TKBench::Report(std::string(what) + " in one raw call", raw, "ms");
    TKBench::Report(std::string(what) + " ratio", records / raw, "x");
}

} // namespace

int main()
{
    TK::CLapListLang statistics;
    Fill(statistics);

    // In memory.
    std::string bytes;
    {
        std::ostringstream out(std::ios::out | std::ios::binary);
        statistics.Serialize(out);
        bytes = out.str();
    }
    TKBench::Report("record size", bytes.size() / 1048576.0, "MiB");
    const double writeMs = BestMs([&] {
        std::ostringstream out(std::ios::out | std::ios::binary);
        statistics.Serialize(out);
    });
    const double rawWriteMs = BestMs([&] {
        std::ostringstream out(std::ios::out | std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
    int readResult = 0;
    const double readMs = BestMs([&] {
        std::istringstream in(bytes, std::ios::in | std::ios::binary);
        TK::CLapListLang back;
        readResult = back.Serialize(in);
    });
    std::vector<char> buffer(bytes.size());
    const double rawReadMs = BestMs([&] {
        std::istringstream in(bytes, std::ios::in | std::ios::binary);
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    });
    if (readResult != 1)
        std::printf("reading the record failed\n");
    Compare("memory write", writeMs, rawWriteMs);
    Compare("memory read", readMs, rawReadMs);

    // Through a file, as the statistics file is written and read.
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"tastiro-bench-statistics.sta";
    // Streams of files get a buffer of 64 KiB, as the readers of large
    // user files should give them.
    std::vector<char> streamBuffer(64 * 1024);
    const double fileWriteMs = BestMs([&] {
        std::ofstream out;
        out.rdbuf()->pubsetbuf(streamBuffer.data(), static_cast<std::streamsize>(streamBuffer.size()));
        out.open(path.c_str(), std::ios::out | std::ios::binary | std::ios::trunc);
        statistics.Serialize(out);
    });
    const double rawFileWriteMs = BestMs([&] {
        std::ofstream out(path.c_str(), std::ios::out | std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
    const double fileReadMs = BestMs([&] {
        std::ifstream in;
        in.rdbuf()->pubsetbuf(streamBuffer.data(), static_cast<std::streamsize>(streamBuffer.size()));
        in.open(path.c_str(), std::ios::in | std::ios::binary);
        TK::CLapListLang back;
        readResult = back.Serialize(in);
    });
    const double rawFileReadMs = BestMs([&] {
        std::ifstream in(path.c_str(), std::ios::in | std::ios::binary);
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    });
    DeleteFileW(path.c_str());
    if (readResult != 1)
        std::printf("reading the file failed\n");
    Compare("file write", fileWriteMs, rawFileWriteMs);
    Compare("file read", fileReadMs, rawFileReadMs);
    return 0;
}
