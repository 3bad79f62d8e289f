// Attempt statistics of a long-standing user: 3 layouts x 65535 attempts,
// each with 30 letter records, written and read through the records' own
// Serialize, against writing and reading the same bytes in one raw call.
#include "bench/BenchTimer.h"

#include "tktutor/model/LapListLang.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Fill builds one large set of attempts in memory, and main serializes it once into a string that
// gives both the record's size and the bytes for the raw calls. Writing and reading are then timed
// on string streams, and after that on a temporary file. Each way keeps its shortest time over the
// runs, and Compare prints the two ways side by side. Record transfers that fail add to one
// counter, which decides the exit code at the end.
const wchar_t* const LAYOUTS[] = {L"00000409", L"00000407", L"0000040C"};
const int ATTEMPTS = 65535;
const int RUNS = 3; // the best of these is reported

// SetKLID gives the list that takes the attempts of one layout. The calls between StartLap and
// EndLap fill the attempt just begun, so their order matters: GetCurLap is asked for while that
// attempt is still open.
void Fill(TK::CLapListLang& statistics)
{
    // 30 different characters, every one mistyped once.
    const wchar_t text[] = L"abcdefghijklmnopqrstuvwxyz.,;:";
    // One mark for each character of the text without its closing zero: 26 letters and 4
    // punctuation marks make 30. The number has to follow any change of the text.
    std::vector<short> marks(30, 1);
    for (const wchar_t* klid : LAYOUTS) {
        TK::CLapList* list = statistics.SetKLID(klid);
        for (int i = 0; i < ATTEMPTS; ++i) {
            list->StartLap();
            for (int c = 0; c < 250; ++c)
                list->AddGoodChar();
            list->AddBadChar();
            // Times run from 60 to 159 and then start again.
            list->GetCurLap()->SetTotalTime(60 + i % 100);
            list->AddStatLetter(text, marks.data(), 1, 2);
            list->EndLap();
        }
    }
}

// Both times must be in the same unit. A ratio above 1 means the records are slower: 30 ms against
// 10 ms prints 3 x.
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
    // The string outlives the block below, while the stream and its own copy of the bytes are
    // freed before any timing starts.
    std::string bytes;
    {
        std::ostringstream out(std::ios::out | std::ios::binary);
        statistics.Serialize(out);
        bytes = out.str();
    }
    TKBench::Report("record size", bytes.size() / 1048576.0, "MiB");
    // Allocated and zeroed once, at full size, so that the raw reads are not charged for getting
    // memory.
    std::vector<char> buffer(bytes.size());
    int failures = 0;

    // In memory: only the calls are timed, not making or freeing the
    // streams and objects.
    double writeMs = 1e300, rawWriteMs = 1e300, readMs = 1e300, rawReadMs = 1e300;
    for (int run = 0; run < RUNS; ++run) {
        {
            std::ostringstream out(std::ios::out | std::ios::binary);
            const double start = TKBench::Now();
            statistics.Serialize(out);
            writeMs = std::min(writeMs, (TKBench::Now() - start) * 1000.0);
            // The stream began empty, so its position is the number of bytes written. A failed
            // stream gives -1, which differs from the size too, so both kinds of failure add 1.
            failures += out.tellp() != static_cast<std::streamoff>(bytes.size());
        }
        {
            std::ostringstream out(std::ios::out | std::ios::binary);
            const double start = TKBench::Now();
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            rawWriteMs = std::min(rawWriteMs, (TKBench::Now() - start) * 1000.0);
        }
        {
            std::istringstream in(bytes, std::ios::in | std::ios::binary);
            // A new object for every run, made before the clock starts. It is freed at the end of
            // the block, after the time has been taken.
            std::unique_ptr<TK::CLapListLang> back(new TK::CLapListLang);
            const double start = TKBench::Now();
            failures += back->Serialize(in) != 1;
            readMs = std::min(readMs, (TKBench::Now() - start) * 1000.0);
        }
        {
            std::istringstream in(bytes, std::ios::in | std::ios::binary);
            const double start = TKBench::Now();
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            rawReadMs = std::min(rawReadMs, (TKBench::Now() - start) * 1000.0);
        }
    }
    Compare("memory write", writeMs, rawWriteMs);
    Compare("memory read", readMs, rawReadMs);

    // Through a file, as the statistics file is written and read; the
    // streams get a buffer of 64 KiB, as readers of large files should
    // give them. Writing includes closing (the bytes reach the system).
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"tastiro-bench-statistics.sta";
    std::vector<char> streamBuffer(64 * 1024);
    // Without this reset the shorter memory times would stay as the minimum and hide the file
    // times.
    writeMs = rawWriteMs = readMs = rawReadMs = 1e300;
    for (int run = 0; run < RUNS; ++run) {
        {
            std::ofstream out;
            // The buffer has to be given before open, since some standard libraries ignore it on a
            // file that is already open. It is declared outside the loop so that it outlives each
            // stream using it.
            out.rdbuf()->pubsetbuf(streamBuffer.data(), static_cast<std::streamsize>(streamBuffer.size()));
            out.open(path.c_str(), std::ios::out | std::ios::binary | std::ios::trunc);
            const double start = TKBench::Now();
            statistics.Serialize(out);
            out.close();
            writeMs = std::min(writeMs, (TKBench::Now() - start) * 1000.0);
            // A failed write or a failed close leaves the stream in a failed state, so this one
            // test covers both.
            failures += !out;
        }
        {
            std::ofstream out(path.c_str(), std::ios::out | std::ios::binary | std::ios::trunc);
            const double start = TKBench::Now();
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.close();
            rawWriteMs = std::min(rawWriteMs, (TKBench::Now() - start) * 1000.0);
        }
        {
            std::ifstream in;
            in.rdbuf()->pubsetbuf(streamBuffer.data(), static_cast<std::streamsize>(streamBuffer.size()));
            in.open(path.c_str(), std::ios::in | std::ios::binary);
            std::unique_ptr<TK::CLapListLang> back(new TK::CLapListLang);
            const double start = TKBench::Now();
            failures += back->Serialize(in) != 1;
            readMs = std::min(readMs, (TKBench::Now() - start) * 1000.0);
        }
        {
            // The file was rewritten by the raw block of the same run, so the system may serve
            // these reads from its cache rather than from the disk.
            std::ifstream in(path.c_str(), std::ios::in | std::ios::binary);
            const double start = TKBench::Now();
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            rawReadMs = std::min(rawReadMs, (TKBench::Now() - start) * 1000.0);
        }
    }
    // The streams were closed at the end of their blocks; Windows would refuse to delete a file
    // they still held open.
    DeleteFileW(path.c_str());
    Compare("file write", writeMs, rawWriteMs);
    Compare("file read", readMs, rawReadMs);
    if (failures)
        std::printf("%d runs did not write or read the whole record\n", failures);
    return failures ? 1 : 0;
}
