// The robustness run: mutated copies of seed files (cut short, bits
// flipped, counts and sizes replaced by huge or odd values, spliced with
// other seeds) fed to every reader of files from outside, in one process.
// An input that crashes the process or takes longer than the time limit
// ends the run at once (FAILED, with the input kept); one that makes its
// reader show more than one message box fails it at the end. The peak
// memory of the whole run is printed and must stay under a limit.
//
//   tastiro_robustness [--inputs N] [--format NAME] [--limit-ms MS] [--memory-mib MIB]
//
// The same arguments give the same inputs: input i of a format is made by a
// generator seeded with the format's number and i. A failing input is
// written to the working folder as robustness-failure.<ext>.
#include "tests/app/UserFixtures.h"
#include "tests/support/BmpFile.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/Bytes.h"
#include "tests/support/IconImages.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TempDir.h"

#include "app/core/HeaderDoc.h"
#include "app/core/TastiroDoc.h"
#include "tkbase/Bitmap.h"
#include "tkbase/Dib.h"
#include "tkbase/Image.h"
#include "tkbase/ListRGBA.h"
#include "tkbase/Platform.h"
#include "tktutor/model/KeyboardModel.h"
#include "tktutor/model/Lesson.h"
#include "tkui/DialogTools.h"
#include "tkui/SkinWnd.h"

#include <commctrl.h>
#define PSAPI_VERSION 2
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using TKTest::CRecordBytes;

namespace {

struct Format {
    const char* name;
    const wchar_t* ext;
    std::vector<std::string> seeds;
    // Reads the file at the path through the program's own code.
    std::function<void(const std::wstring&)> read;
};

// What the watchdog and the crash filter report.
std::atomic<ULONGLONG> g_nStarted{0}; // tick count of the running input, 0 between inputs
std::atomic<unsigned long> g_nLimitMs{5000};
const Format* g_pFormat = nullptr;
unsigned long g_nInput = 0;
std::string g_Input;

void SaveFailure(const char* what)
{
    std::string ext = "bin";
    if (g_pFormat) {
        ext.clear();
        for (const wchar_t* c = g_pFormat->ext; *c; ++c)
            ext.push_back(static_cast<char>(*c));
    }
    const std::string name = "robustness-failure." + ext;
    if (FILE* f = std::fopen(name.c_str(), "wb")) {
        std::fwrite(g_Input.data(), 1, g_Input.size(), f);
        std::fclose(f);
    }
    std::printf("FAILED: %s in format %s, input %lu (%u bytes, kept as %s)\n", what,
                g_pFormat ? g_pFormat->name : "?", g_nInput, static_cast<unsigned>(g_Input.size()),
                name.c_str());
    std::fflush(stdout);
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* info)
{
    char what[64];
    std::snprintf(what, sizeof(what), "crash (exception 0x%08lX)",
                  info && info->ExceptionRecord ? info->ExceptionRecord->ExceptionCode : 0ul);
    SaveFailure(what);
    ExitProcess(2);
}

DWORD WINAPI Watchdog(void*)
{
    for (;;) {
        Sleep(50);
        const ULONGLONG started = g_nStarted.load();
        if (started && GetTickCount64() - started > g_nLimitMs.load()) {
            SaveFailure("hang (over the time limit)");
            ExitProcess(3);
        }
    }
}

// Mutations.

const unsigned long kOddValues[] = {0,          1,          2,          3,          0x7F,
                                    0x80,       0xFF,       0x100,      0x7FFF,     0x8000,
                                    0xFFFF,     16384,      16385,      40277,      0x10000,
                                    388000000,  0x4F210036, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

std::string Mutate(const std::vector<std::string>& seeds, std::mt19937& rng)
{
    std::string bytes = seeds[rng() % seeds.size()];
    const int steps = 1 + static_cast<int>(rng() % 3);
    for (int step = 0; step < steps; ++step) {
        const size_t size = bytes.size();
        switch (rng() % 5) {
        case 0: // cut short
            if (size)
                bytes.resize(rng() % size);
            break;
        case 1: // flip a few bits
            for (int n = 1 + static_cast<int>(rng() % 8); size && n > 0; --n)
                bytes[rng() % size] ^= static_cast<char>(1 << (rng() % 8));
            break;
        case 2: { // a 16- or 32-bit field becomes a huge or odd value
            const unsigned long value = kOddValues[rng() % (sizeof(kOddValues) / sizeof(*kOddValues))];
            const size_t width = rng() % 2 ? 4 : 2;
            if (size >= width) {
                const size_t at = (rng() % (size - width + 1)) & ~static_cast<size_t>(1);
                for (size_t i = 0; i < width; ++i)
                    bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
            }
            break;
        }
        case 3: { // splice with another seed
            const std::string& other = seeds[rng() % seeds.size()];
            bytes = bytes.substr(0, rng() % (size + 1)) + other.substr(rng() % (other.size() + 1));
            break;
        }
        default: { // repeat a piece
            if (!size)
                break;
            const size_t from = rng() % size;
            const size_t length = std::min<size_t>(1 + rng() % 64, size - from);
            const std::string piece = bytes.substr(from, length);
            const int copies = 1 + static_cast<int>(rng() % 4);
            for (int c = 0; c < copies; ++c)
                bytes.insert(rng() % (bytes.size() + 1), piece);
            break;
        }
        }
    }
    return bytes;
}

// Seeds, made here from the writers and fixtures; the program folder's own
// icons and key-code lessons join them when the folder is built.

std::vector<std::string> FilesOf(const std::wstring& pattern, const std::wstring& folder,
                                 size_t most)
{
    std::vector<std::string> found;
    WIN32_FIND_DATAW data;
    HANDLE search = FindFirstFileW((folder + pattern).c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return found;
    do {
        const std::string bytes = TKTest::ReadFileBytes(folder + data.cFileName);
        if (!bytes.empty())
            found.push_back(bytes);
    } while (found.size() < most && FindNextFileW(search, &data));
    FindClose(search);
    return found;
}

std::vector<std::string> BmpSeeds()
{
    using TKTest::MakeBmpBytes;
    using TKTest::SolidPicture;
    std::vector<std::string> seeds;
    for (int bits : {24, 32, 16})
        seeds.push_back(MakeBmpBytes(SolidPicture(3, 2, RGB(200, 30, 90), bits)));
    seeds.push_back(MakeBmpBytes(SolidPicture(5, -4, RGB(255, 0, 255))));
    for (int bits : {1, 4, 8}) {
        TKTest::BmpPicture picture = SolidPicture(7, 3, 1, bits);
        picture.palette = {RGB(0, 0, 0), RGB(255, 0, 255)};
        seeds.push_back(MakeBmpBytes(picture));
    }
    TKTest::BmpPicture runs = SolidPicture(40, 6, 1, 8);
    runs.palette = {RGB(0, 0, 0), RGB(0, 128, 255)};
    runs.pixels[3] = 0;
    runs.rle = true;
    seeds.push_back(MakeBmpBytes(runs));
    return seeds;
}

std::vector<std::string> IcoSeeds()
{
    std::vector<std::string> seeds = {TKTest::MakeIconBytes(16), TKTest::MakeIconBytes(32)};
    for (const std::string& icon : FilesOf(L"*.ico", TKTest::GetProgramFolder() + L"Avatars\\", 3))
        seeds.push_back(icon);
    return seeds;
}

std::vector<std::string> SkinSeeds(const TKTest::CTempDir& dir)
{
    TK::CSkinWnd skin;
    skin.SetName(L"Seed");
    skin.AddSkin(L"0", TK::CRect(0, 0, 100, 0), 0x01000133, nullptr);
    skin.AddSkin(L"120", TK::CRect(100, 0, 1, 1), 0x02002012, nullptr);
    skin.AddSkin(L"130", TK::CRect(16, 16, 1, 1), 0x02002422, nullptr);
    skin.AddSkin(L"7", TK::CRect(10, 10, 640, 480), 0x0B000155, nullptr);
    const std::wstring path = dir.File(L"seed.skn");
    skin.Save(path.c_str());
    return {TKTest::ReadFileBytes(path)};
}

std::vector<std::string> KeyboardSeeds(const TKTest::CTempDir& dir)
{
    TK::CKeyboardModel keyboard;
    keyboard.SetName(L"Seed");
    const struct {
        const wchar_t* code;
        int type, finger, hand;
    } keys[] = {{L"42", 1, 0, 3}, {L"30", 0, 1, 1}, {L"33", 0, 3, 1}, {L"36", 0, 3, 2},
                {L"54", 1, 0, 4}, {L"57", 2, 4, 0}};
    for (const auto& k : keys)
        keyboard.AddKey(k.code, L"20", L"20", k.type, k.finger, k.hand);
    const std::wstring path = dir.File(L"seed.kbd");
    keyboard.Save(path.c_str());
    return {TKTest::ReadFileBytes(path)};
}

// An attempt with letter statistics: the fixture's attempt without its
// empty letter list, then one with three letters.
std::string LapWithLetters()
{
    std::string lap = TKTest::LapRecord(42);
    lap.resize(lap.size() - 4);
    CRecordBytes letters;
    letters.US(1).US(3);
    for (wchar_t letter : {L'a', L's', L'd'})
        letters.US(1).US(letter).US(9).US(2);
    return lap + letters.Get();
}

std::string Statistics()
{
    const std::string laps = LapWithLetters() + TKTest::LapRecord(7) + LapWithLetters();
    return TKTest::StatisticsV3({TKTest::ListV7(L"00000409", laps, 3, 4, 2),
                                 TKTest::ListV7(L"00000407", LapWithLetters(), 1)},
                                L"00000409");
}

std::string Options()
{
    return TKTest::DefaultOptionsV9(L"00000409", {L"00000409", L"00000407", L"0000040C"});
}

std::vector<std::string> KeyCodeSeeds()
{
    std::vector<std::string> seeds = {"01e11e01f11f02002103002a01e", "029012039002"};
    std::string longest;
    while (longest.size() + 3 < TK::CLesson::TEXT_SIZE)
        longest += "01e";
    seeds.push_back(longest);
    for (const std::string& lesson :
         FilesOf(L"*.txt", TKTest::GetProgramFolder() + L"Lessons\\MultiLanguage\\Standart\\Letter\\", 4))
        seeds.push_back(lesson);
    return seeds;
}

std::vector<Format> Formats(const TKTest::CTempDir& dir, HIMAGELIST images)
{
    const std::string header = TKTest::AnnHeader();
    const std::vector<std::string> bmp = BmpSeeds();
    return {
        {"bmp-system-loader", L"bmp", bmp,
         [](const std::wstring& path) {
             HBITMAP bitmap = TK::GetBITMAPW(path.c_str());
             if (HRGN region = TK::CreateRegion(bitmap, RGB(255, 0, 255), RGB(16, 16, 16)))
                 DeleteObject(region);
         }},
        {"bmp-dib", L"bmp", bmp,
         [](const std::wstring& path) {
             TK::CDib dib;
             if (!dib.Load(path.c_str()))
                 return;
             HDC dc = CreateCompatibleDC(nullptr);
             HBITMAP target = CreateCompatibleBitmap(dc, 32, 32);
             HGDIOBJ old = SelectObject(dc, target);
             dib.Draw(dc, 0, 0, 32, 32, 0, 0, 0, 0, SRCCOPY);
             SelectObject(dc, old);
             DeleteObject(target);
             DeleteDC(dc);
             TK::CListRGBA colours;
             TK::ImportDibToRGBA(dib, colours, static_cast<unsigned long>(-1),
                                 static_cast<unsigned long>(-1));
         }},
        {"bmp-image", L"bmp", bmp,
         [](const std::wstring& path) {
             TK::CImage image;
             image.ReadBMPFile(path.c_str(), true);
         }},
        {"ico", L"ico", IcoSeeds(),
         [images](const std::wstring& path) {
             TK::AddIconToImageList(images, path.c_str(), 16, 16, 0);
             TK::AddIconToImageList(images, path.c_str(), 32, 32, 0);
             ImageList_RemoveAll(images);
         }},
        {"skn", L"skn", SkinSeeds(dir),
         [](const std::wstring& path) {
             TK::CSkinWnd skin;
             skin.Load(path.c_str(), 0);
         }},
        {"kbd", L"kbd", KeyboardSeeds(dir),
         [](const std::wstring& path) {
             TK::CKeyboardModel keyboard;
             keyboard.Load(path.c_str());
         }},
        {"sta", L"sta", {TKTest::StatisticsFile(header, Statistics())},
         [](const std::wstring& path) {
             CTastiroDoc doc;
             doc.Load(path.c_str(), nullptr, nullptr);
         }},
        // The list of users reads the header alone.
        {"sta-header", L"sta", {TKTest::StatisticsFile(header, Statistics())},
         [](const std::wstring& path) {
             CHeaderDoc listed;
             listed.Load(path.c_str());
         }},
        {"usr", L"usr",
         {CRecordBytes().Raw(header).US(2).Raw(Options()).Raw(TKTest::DefaultWinPosV6())
              .Raw(Statistics()).Get()},
         [](const std::wstring& path) {
             CTastiroDoc doc;
             doc.Load(path.c_str(), nullptr, nullptr);
         }},
        {"opt", L"opt", {CRecordBytes().US(1).Raw(Options()).Get()},
         [](const std::wstring& path) {
             CTastiroDoc doc;
             doc.Load(nullptr, path.c_str(), nullptr);
         }},
        {"pla", L"pla", {CRecordBytes().US(1).Raw(TKTest::DefaultWinPosV6()).Get()},
         [](const std::wstring& path) {
             CTastiroDoc doc;
             doc.Load(nullptr, nullptr, path.c_str());
         }},
        {"keycode-lesson", L"txt", KeyCodeSeeds(),
         [&dir](const std::wstring&) {
             // The lesson reads "input.txt" of the folder; its name is
             // translated as well.
             TK::CLesson lesson;
             lesson.SetParentName(L"Letter");
             lesson.SetFullPath(dir.Path().c_str());
             lesson.SetLessonNameSys(L"input");
             lesson.SetLessonName(L"01021024015zz", false);
             const unsigned short length = lesson.GetLength();
             // Read the way the typing view does: character by character.
             for (unsigned long i = 0; i <= length; ++i)
                 lesson.GetTextW(i);
             lesson.GetName();
         }},
    };
}

struct Figures {
    unsigned long inputs = 0;
    unsigned long boxedInputs = 0; // inputs that showed more than one box
    size_t mostBoxes = 0;
    double slowestMs = 0;
    double totalMs = 0;
};

double Ms(const LARGE_INTEGER& from, const LARGE_INTEGER& to, const LARGE_INTEGER& frequency)
{
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

} // namespace

int main(int argc, char** argv)
{
    unsigned long inputs = 200, memoryMib = 512;
    const char* only = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--inputs"))
            inputs = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--format"))
            only = argv[i + 1];
        else if (!std::strcmp(argv[i], "--limit-ms"))
            g_nLimitMs = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--memory-mib"))
            memoryMib = std::strtoul(argv[i + 1], nullptr, 10);
    }
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetUnhandledExceptionFilter(OnCrash);
    CloseHandle(CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr));

    TKTest::CTempDir dir;
    TKTest::CMsgBoxRecorder boxes(IDNO);
    HIMAGELIST images = ImageList_Create(32, 32, ILC_COLOR32 | ILC_MASK, 2, 2);
    const std::vector<Format> formats = Formats(dir, images);

    LARGE_INTEGER frequency, runStart, runEnd;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&runStart);
    bool failed = false;
    std::printf("%-18s %8s %8s %11s %9s\n", "format", "inputs", "boxes>1", "slowest ms",
                "mean ms");
    for (size_t f = 0; f < formats.size(); ++f) {
        const Format& format = formats[f];
        if (only && std::strcmp(only, format.name) != 0)
            continue;
        g_pFormat = &format;
        const std::wstring path = dir.File(L"input." + std::wstring(format.ext));
        Figures figures;
        for (unsigned long i = 0; i < inputs; ++i) {
            std::mt19937 rng(static_cast<unsigned>(f * 1000003u + i));
            // The seeds themselves come first.
            g_nInput = i;
            g_Input = i < format.seeds.size() ? format.seeds[i] : Mutate(format.seeds, rng);
            if (!TKTest::WriteFileBytes(path, g_Input)) {
                SaveFailure("input not written");
                return 1;
            }
            boxes.Clear();
            LARGE_INTEGER start, end;
            QueryPerformanceCounter(&start);
            g_nStarted = GetTickCount64();
            format.read(path);
            g_nStarted = 0;
            QueryPerformanceCounter(&end);
            const double ms = Ms(start, end, frequency);
            ++figures.inputs;
            figures.totalMs += ms;
            figures.slowestMs = std::max(figures.slowestMs, ms);
            figures.mostBoxes = std::max(figures.mostBoxes, boxes.Calls().size());
            if (boxes.Calls().size() > 1) {
                if (!figures.boxedInputs)
                    SaveFailure("more than one message box");
                ++figures.boxedInputs;
            }
        }
        std::printf("%-18s %8lu %8lu %11.2f %9.3f\n", format.name, figures.inputs,
                    figures.boxedInputs, figures.slowestMs,
                    figures.inputs ? figures.totalMs / figures.inputs : 0.0);
        std::fflush(stdout);
        failed = failed || figures.boxedInputs > 0;
    }
    QueryPerformanceCounter(&runEnd);
    ImageList_Destroy(images);

    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory));
    // Wine keeps no peak of the private bytes, only of the working set: the
    // larger of the two is held against the limit.
    const double mib = 1024.0 * 1024.0;
    const double peakPrivate = memory.PeakPagefileUsage / mib;
    const double peakWorkingSet = memory.PeakWorkingSetSize / mib;
    const double peak = std::max(peakPrivate, peakWorkingSet);
    std::printf("peak memory: %.1f MiB working set, %.1f MiB private (limit %lu MiB)\n",
                peakWorkingSet, peakPrivate, memoryMib);
    std::printf("no crash, no hang; time: %.1f s; time limit per input %lu ms\n",
                Ms(runStart, runEnd, frequency) / 1000.0, g_nLimitMs.load());
    if (peak > memoryMib) {
        std::printf("FAILED: peak memory over the limit\n");
        failed = true;
    }
    std::printf(failed ? "robustness run FAILED\n" : "robustness run passed\n");
    return failed ? 1 : 0;
}
