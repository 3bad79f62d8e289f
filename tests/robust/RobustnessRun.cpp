// The robustness run: mutated copies of seed files (cut short, bits
// flipped, counts and sizes replaced by huge or odd values, spliced with
// other seeds) fed to every reader of files and texts from outside, in one
// process. An input that crashes the process or takes longer than the time
// limit ends the run at once (FAILED, with the input kept); one that makes
// its reader show more boxes than the format allows, or breaks a promise the
// reader checks (a file written outside its folder, a damaged file's copy
// that lost bytes), fails it at the end. The peak memory of the whole run is
// printed and must stay under a limit.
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

#include "app/core/AppPaths.h"
#include "app/core/HeaderDoc.h"
#include "app/core/TastiroApp.h"
#include "app/core/TastiroDoc.h"
#include "tkbase/Bitmap.h"
#include "tkbase/Dib.h"
#include "tkbase/FileOperation.h"
#include "tkbase/Image.h"
#include "tkbase/ListRGBA.h"
#include "tkbase/Platform.h"
#include "tkbase/IniTable.h"
#include "tktutor/model/KeyboardModel.h"
#include "tktutor/model/Lesson.h"
#include "tktutor/model/LessonList.h"
#include "tktutor/views/Figure.h"
#include "tktutor/views/LevelKX.h"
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
#include <sstream>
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
    // Message boxes one input may show.
    size_t boxes = 1;
};

// What the watchdog and the crash filter report.
std::atomic<ULONGLONG> g_nStarted{0}; // tick count of the running input, 0 between inputs
std::atomic<unsigned long> g_nLimitMs{5000};
const Format* g_pFormat = nullptr;
unsigned long g_nInput = 0;
std::string g_Input;
const char* g_pFault = nullptr; // a broken promise of the running input

void Fault(const char* what)
{
    if (!g_pFault)
        g_pFault = what;
}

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

// A scene of three placed figures (one a two-picture wanderer) and the
// eight background colours, and the scenes of the program folder.
std::vector<std::string> SceneSeeds(const TKTest::CTempDir& dir)
{
    TK::CLevelKX scene;
    for (int i = 0; i < TK::CLevel::SPEED_FIGURES; ++i) {
        CRecordBytes picture;
        picture.UL(1).US(2).US(3).Raw(std::string(3 * 2 * 4, static_cast<char>(0x40 + i)));
        std::istringstream in(picture.Get());
        TK::CImage image;
        image.Serialize(in);
        TK::CFigure* figure = new TK::CFigure;
        TK::CFigure::SParam param;
        param.nNumber = static_cast<unsigned short>(10 + i);
        param.nKind = i == 2 ? TK::CFigure::KIND_WANDERING : TK::CFigure::KIND_PLACED;
        figure->SetParam(param);
        const TK::CRGBA key(255, 0, 255, 0);
        figure->SetChromaKey(&key, 1);
        figure->AddImage(image);
        if (i == 2)
            figure->AddImage(image);
        scene.Add(figure);
    }
    std::vector<TK::CRGBA> colours;
    for (int i = 0; i < TK::CLevel::DRAWN_COLOURS; ++i)
        colours.push_back(TK::CRGBA(static_cast<unsigned char>(30 * i), 90, 200, 255));
    scene.SetBackground(colours.data(), static_cast<unsigned short>(colours.size()));
    const std::wstring path = dir.File(L"seed.wrd");
    scene.Save(path.c_str());
    std::vector<std::string> seeds = {TKTest::ReadFileBytes(path)};
    for (const std::string& shipped : FilesOf(L"*.wrd", TKTest::GetProgramFolder() + L"Data\\", 2))
        seeds.push_back(shipped);
    return seeds;
}

std::vector<std::string> LanguageSeeds()
{
    std::vector<std::string> seeds = {"[Courses]\r\nLetter = Letters\r\nWords = Words\r\n\r\n"
                                      "[Typing]\r\nAreYouReady = Ready to type?"};
    for (const std::string& language : FilesOf(L"*.ini", TKTest::GetProgramFolder() + L"Language\\", 4))
        seeds.push_back(language);
    return seeds;
}

// Text of an outside input: its bytes as UTF-16, up to the first 0.
std::wstring WideText(const std::string& bytes)
{
    std::wstring text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const wchar_t c = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                               static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (!c)
            break;
        text.push_back(c);
    }
    return text;
}

std::string WideBytes(const std::wstring& text)
{
    std::string bytes;
    for (wchar_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8 & 0xFF));
    }
    return bytes;
}

// The names of the files (not folders) of a folder, in lower case, sorted.
std::vector<std::wstring> FileNames(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            std::wstring name = data.cFileName;
            CharLowerBuffW(&name[0], static_cast<DWORD>(name.size()));
            names.push_back(name);
        }
    } while (FindNextFileW(search, &data));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

bool StartsWith(const std::wstring& text, const std::wstring& start)
{
    return text.size() >= start.size() &&
           _wcsnicmp(text.c_str(), start.c_str(), start.size()) == 0;
}

// The application-data and program folders of the settings, the nicks and
// the user-data paths: a fresh settings file with the default user-data
// folder and Ann's files in it.
struct Sandbox {
    TKTest::CAppFolders folders;
    CTastiroApp app;
    TKTest::CTempDir lessons; // holds the lesson library's folders

    Sandbox()
    {
        app.CreateDocument();
        app.InitIniFile();
        TKTest::WriteFileBytes(folders.UserFile(L"Ann.sta"),
                               TKTest::StatisticsFile(TKTest::AnnHeader(), Statistics()));
        CreateDirectoryW(lessons.File(L"Words").c_str(), nullptr);
        TKTest::WriteFileBytes(lessons.File(L"Words\\input.txt"), "fox dog");
    }

    // Settings of a mutated file may name any folder as the user data; the
    // run writes only below its own base folder.
    bool Confine(CTastiroApp& other) const
    {
        auto inside = [this, &other] {
            const std::wstring path = other.GetIniValue("UserPath");
            return StartsWith(path, folders.Base() + L"\\") && path.find(L"..") == std::wstring::npos;
        };
        if (!inside())
            other.SetDefaultUserPath();
        return inside();
    }
};

// Reads the lesson of `path` as a library does: copied into the section's
// folder, listed, then every entry read the way the views read it.
void ReadLibrary(const Sandbox& box, const std::wstring& path, const wchar_t* section,
                 TK::CIniTable* languages)
{
    const std::wstring folder = box.lessons.File(section);
    CreateDirectoryW(folder.c_str(), nullptr);
    CopyFileW(path.c_str(), (folder + L"\\input.txt").c_str(), FALSE);
    TK::CLessonList library;
    library.SetpLangTable(languages);
    library.LoadCurrent(box.lessons.Path().c_str(), section);
    library.LoadRecursive(box.lessons.Path().c_str(), L"User");
    std::vector<wchar_t> symbols(TK::CLesson::TEXT_SIZE);
    for (unsigned long id = 0; id < library.GetCount(); ++id) {
        const unsigned short length = library.GetLength(id);
        for (unsigned long i = 0; i <= length; ++i)
            library.GetTextW(id, i);
        library.GetTextA(id, 0);
        std::fill(symbols.begin(), symbols.end(), 0);
        library.GetUniSymbols(id, symbols.data());
        if (TK::CLesson* lesson = library.Get(id))
            lesson->GetName();
    }
}

std::vector<Format> Formats(const TKTest::CTempDir& dir, HIMAGELIST images,
                            Sandbox& box)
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
        {"wrd", L"wrd", SceneSeeds(dir),
         [](const std::wstring& path) {
             TK::CLevelKX scene;
             if (scene.Load(path.c_str()) && scene.IsDrawable())
                 scene.SetPart(4);
         }},
        // The settings file at start-up: loaded and completed, then the user
        // it names loaded from the user-data folder it names, and the list
        // of users.
        {"ini-settings", L"ini",
         {TKTest::ReadFileBytes(box.folders.IniFile()),
          "[CurrentUser]\r\nUser = Ann\r\n\r\n[ShowDialog]\r\nShowSelectUser = 1", ""},
         [&box](const std::wstring& path) {
             CopyFileW(path.c_str(), box.folders.IniFile().c_str(), FALSE);
             CTastiroApp app;
             app.CreateDocument();
             app.InitIniFile();
             if (!box.Confine(app))
                 return;
             const std::wstring user = app.GetIniValue("User");
             app.LoadUser(user.c_str());
             CHeaderDocList users;
             app.LoadUsers(users);
         }},
        // An interface language: its texts looked up, the lesson sections
        // named from it, the table written back.
        {"ini-language", L"ini", LanguageSeeds(),
         [&box, &dir](const std::wstring& path) {
             TK::CIniTable table(path.c_str());
             for (const char* key : {"Letter", "[Courses]", "AreYouReady", ""}) {
                 table.GetW(key);
                 table.GetA(key);
                 table.Is(key, L"H");
             }
             table.Set("Words", L"W\u00f6rter");
             table.Save(dir.File(L"language-copy.ini").c_str());
             ReadLibrary(box, box.lessons.File(L"Words\\input.txt"), L"Words", &table);
         }},
        {"lesson-library", L"txt",
         {"The quick brown fox jumps over the lazy dog.\r\nSecond line\r\n",
          "caf\xe9 na\xefve \x80 \x9f", std::string(TK::CLesson::TEXT_SIZE + 10, 'a')},
         [&box](const std::wstring& path) { ReadLibrary(box, path, L"Words", nullptr); }},
        {"keycode-library", L"txt", KeyCodeSeeds(),
         [&box](const std::wstring& path) { ReadLibrary(box, path, L"Letter", nullptr); }},
        // The damaged statistics file of a user who then saved: its copy
        // aside holds every byte it held.
        {"sta-kept", L"sta", {TKTest::StatisticsFile(header, Statistics())},
         [&dir](const std::wstring& path) {
             const std::wstring copy = path + L".damaged";
             DeleteFileW(copy.c_str());
             CTastiroDoc doc;
             if (!doc.Load(path.c_str(), nullptr, nullptr))
                 return;
             const bool damaged = *doc.GetDamagedFile() != 0;
             const int saved = doc.Save(path.c_str(), dir.File(L"kept.opt").c_str(),
                                        dir.File(L"kept.pla").c_str());
             if (damaged && saved && TKTest::ReadFileBytes(copy) != g_Input)
                 Fault("the damaged file's copy lost bytes");
             if (!saved && TKTest::ReadFileBytes(path) != g_Input)
                 Fault("a file not saved was changed");
         },
         2},
        // The nick of the user dialogs: a user made with it has its three
        // files in the user-data folder, and deleting it leaves the folder
        // as it was.
        {"nick", L"txt",
         {WideBytes(L"Ann"), WideBytes(L"Zo\u00eb Lee"), WideBytes(L"a.b c"),
          WideBytes(std::wstring(CHeaderDoc::MAX_NICK_LENGTH, L'n')), WideBytes(L"COM1.txt"),
          WideBytes(L"..\\up"), WideBytes(L"\u0416\u4e2d\U0001F600")},
         [&box](const std::wstring&) {
             const std::wstring nick = WideText(g_Input);
             CHeaderDoc header;
             header.SetNick(nick.c_str());
             const std::wstring folder = box.folders.UserData();
             const std::vector<std::wstring> before = FileNames(folder);
             const bool refused = CHeaderDoc::GetNickError(nick.c_str()) != nullptr;
             if (!box.app.CreateUser(&header))
                 return;
             if (refused)
                 Fault("a refused nick made a user");
             std::vector<std::wstring> expected = before;
             for (const wchar_t* ext : {L".sta", L".opt", L".pla"}) {
                 std::wstring name = nick + ext;
                 CharLowerBuffW(&name[0], static_cast<DWORD>(name.size()));
                 expected.push_back(name);
             }
             std::sort(expected.begin(), expected.end());
             if (FileNames(folder) != expected)
                 Fault("a new user's files are not the nick's three in the user-data folder");
             if (!box.app.DeleteUser(&header) || FileNames(folder) != before)
                 Fault("deleting a new user left the folder changed");
         }},
        // A user-data folder typed into the options: the user's file names
        // lie in it, and listing it reads only.
        {"user-path", L"txt",
         {WideBytes(box.folders.UserData()), WideBytes(L"C:\\Users\\Public\\Tastiro"),
          WideBytes(L"relative\\User"), WideBytes(L"\\\\?\\C:\\x"), WideBytes(L"C:"),
          WideBytes(std::wstring(300, L'd'))},
         [](const std::wstring&) {
             const std::wstring folder = WideText(g_Input);
             CHeaderDoc ann;
             ann.SetNick(L"Ann");
             wchar_t sta[MAX_PATH], opt[MAX_PATH], pla[MAX_PATH];
             if (ann.GetFileNames(folder.c_str(), sta, opt, pla) &&
                 (!StartsWith(sta, folder) || std::wcslen(sta) < 8 ||
                  _wcsicmp(sta + std::wcslen(sta) - 8, L"\\Ann.sta") != 0))
                 Fault("the user's file lies outside the user-data folder");
             TK::CFileOperation found;
             found.Load(folder.c_str(), L".sta");
         }},
    };
}

struct Figures {
    unsigned long inputs = 0;
    unsigned long boxedInputs = 0; // inputs that showed more boxes than allowed
    unsigned long faults = 0;      // inputs that broke a checked promise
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
    Sandbox box;
    const std::vector<Format> formats = Formats(dir, images, box);

    LARGE_INTEGER frequency, runStart, runEnd;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&runStart);
    bool failed = false;
    std::printf("%-18s %8s %8s %8s %11s %9s\n", "format", "inputs", "boxes", "faults",
                "slowest ms", "mean ms");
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
            g_pFault = nullptr;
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
            if (boxes.Calls().size() > format.boxes) {
                if (!figures.boxedInputs) {
                    SaveFailure("more message boxes than allowed");
                    for (const auto& call : boxes.Calls())
                        std::printf("  box: %ls\n", call.text.c_str());
                }
                ++figures.boxedInputs;
            }
            if (g_pFault) {
                if (!figures.faults)
                    SaveFailure(g_pFault);
                ++figures.faults;
            }
        }
        std::printf("%-18s %8lu %8lu %8lu %11.2f %9.3f\n", format.name, figures.inputs,
                    figures.boxedInputs, figures.faults, figures.slowestMs,
                    figures.inputs ? figures.totalMs / figures.inputs : 0.0);
        std::fflush(stdout);
        failed = failed || figures.boxedInputs > 0 || figures.faults > 0;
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
