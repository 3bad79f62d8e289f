// The lessons installed with the program, read from the staged program
// folder as the program reads them (CLessonList, CLesson) with the layout of
// their language in place: every lesson loads, fits a lesson file, has a
// length of its class, and every character can be typed on that layout.
// The key-position courses, shared by all layouts, are walked under each
// layout and must give their keys' characters under US English and German.
#include "tests/support/BuildPaths.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "tkbase/KeyboardApi.h"
#include "tkbase/Platform.h"
#include "tktutor/model/KeyCodeText.h"
#include "tktutor/model/LessonList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const wchar_t* const kLocalSections[] = {L"Syllable", L"Words", L"Text", L"Addition"};
const wchar_t* const kKeySections[] = {L"Letter", L"Capital", L"DigitSymbol"};

// The language folders of the courses and the layouts they are typed on.
struct Language {
    const wchar_t* folder;
    const wchar_t* klid;
};
const Language kLanguages[] = {
    {L"En", L"00000409"},
    {L"00000407", L"00000407"},
    {L"0000040C", L"0000040C"},
    {L"0000040A", L"0000040A"},
};

// Lesson lengths: the results dialog grades a lesson under 200 characters
// in a class of its own (short sprints); the others are drills and texts.
const size_t kShortBelow = 200;
const size_t kMinLength = 300;
const size_t kMaxLength = 1200;

std::wstring LessonsFolder()
{
    return TKTest::GetProgramFolder() + L"Lessons\\";
}

std::wstring LocalFolder(const Language& language)
{
    return LessonsFolder() + L"LocalLanguage\\" + language.folder;
}

std::wstring KeyFolder()
{
    return LessonsFolder() + L"MultiLanguage\\Standart";
}

std::wstring FromAnsi(const char* bytes)
{
    const int size = MultiByteToWideChar(CP_ACP, 0, bytes, -1, nullptr, 0);
    std::wstring text(size > 0 ? static_cast<size_t>(size) : 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes, -1, &text[0], size);
    text.resize(text.size() - 1);
    return text;
}

std::string Hex(wchar_t ch)
{
    char text[16];
    std::snprintf(text, sizeof(text), "U+%04X", static_cast<unsigned>(ch));
    return text;
}

// The typing engine's own dead-key table: a pending accent and the next
// character compose into these letters.
struct DeadKeyRow {
    wchar_t accent;
    const wchar_t* from;
    const wchar_t* to;
};
const DeadKeyRow kEngineDeadKeys[] = {
    {0x00A8, L"AEIOUYaeiouy",
     L"\u00C4\u00CB\u00CF\u00D6\u00DC\u0178\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF"},
    {0x00B4, L"AEIOUYaeiouy",
     L"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DD\u00E1\u00E9\u00ED\u00F3\u00FA\u00FD"},
    {L'^', L"AEIOUaeiou", L"\u00C2\u00CA\u00CE\u00D4\u00DB\u00E2\u00EA\u00EE\u00F4\u00FB"},
    {L'`', L"AEIOUaeiou", L"\u00C0\u00C8\u00CC\u00D2\u00D9\u00E0\u00E8\u00EC\u00F2\u00F9"},
    {L'~', L"ANOano", L"\u00C3\u00D1\u00D5\u00E3\u00F1\u00F5"},
};

// The scan codes of the main key block, whose keys a lesson may use.
std::vector<unsigned> MainBlock()
{
    std::vector<unsigned> scans;
    for (unsigned scan = 0x02; scan <= 0x35; ++scan)
        if (scan != 0x0E && scan != 0x0F && scan != 0x1C && scan != 0x1D && scan != 0x2A)
            scans.push_back(scan);
    scans.push_back(0x39);
    scans.push_back(0x56);
    return scans;
}

// What the active layout types without Ctrl (the engine ignores keys with
// Ctrl, AltGr included): each key without and with Shift, the accent of a
// dead key (the dead key, then the space bar), and the engine's
// compositions of an accent with the next key's character.
std::set<wchar_t> TypeableCharacters()
{
    const TK::CKeyboardApi& api = TK::KeyboardApi();
    const HKL layout = api.GetKeyboardLayout(0);
    std::set<wchar_t> direct, accents;
    for (unsigned scan : MainBlock())
        for (bool shift : {false, true}) {
            BYTE state[256] = {};
            state[VK_SHIFT] = shift ? 0x80 : 0;
            const UINT vk = api.MapVirtualKeyExW(scan, MAPVK_VSC_TO_VK, layout);
            wchar_t buffer[4] = {};
            const int n = api.ToUnicodeEx(vk, scan, state, buffer, 4, 0, layout);
            if (n == 1 && buffer[0] >= 0x20)
                direct.insert(buffer[0]);
            if (n < 0) {
                accents.insert(buffer[0]);
                const BYTE plain[256] = {};
                api.ToUnicodeEx(VK_SPACE, 0x39, plain, buffer, 4, 0, layout); // ends the dead key
            }
        }
    std::set<wchar_t> typeable = direct;
    for (wchar_t accent : accents) {
        typeable.insert(accent);
        for (const DeadKeyRow& row : kEngineDeadKeys)
            if (row.accent == accent)
                for (size_t i = 0; row.from[i]; ++i)
                    if (direct.count(row.from[i]))
                        typeable.insert(row.to[i]);
    }
    return typeable;
}

// Lessons and characters of one course in one language, for the closing
// figures, and the short lessons by name.
struct Figures {
    size_t lessons = 0;
    size_t characters = 0;
    std::vector<std::string> shortOnes;
};

// Walks one section as the program loads it, with the layout in place.
void WalkSection(const std::wstring& folder, const wchar_t* section, bool keyCodes,
                 const std::set<wchar_t>& typeable, Figures& figures)
{
    const std::wstring path = folder + L"\\" + section;
    // The library lists every file of a section; the lesson reads
    // name.txt, so each file must be one of those.
    for (const std::wstring& name : TKTest::ListFolder(path)) {
        const size_t dot = name.find(L'.');
        EXPECT_TRUE(dot != std::wstring::npos && name.substr(dot) == L".txt")
            << TKTest::Narrow(path + L"\\" + name) << ": not a lesson file, or a period in its name";
    }
    TK::CLessonList list;
    list.LoadCurrent(folder.c_str(), section);
    EXPECT_GT(list.GetCount(), 1u) << TKTest::Narrow(path) << " holds no lessons";
    for (unsigned long id = 1; id < list.GetCount(); ++id) {
        TK::CLesson* lesson = list.Get(id);
        const std::wstring file = path + L"\\" + lesson->GetNameSys() + L".txt";
        const std::string where = TKTest::Narrow(file);
        SCOPED_TRACE(where);
        const std::string bytes = TKTest::ReadFileBytes(file);
        EXPECT_LE(bytes.size(), 8191u) << "more than a lesson's text holds";

        const std::wstring text = lesson->GetTextW(0);
        const size_t length = lesson->GetLength();
        ASSERT_GT(length, 0u) << "does not load";
        ASSERT_EQ(text.size(), length);
        // The typing view draws the byte text: it must say the same.
        EXPECT_EQ(text, FromAnsi(lesson->GetTextA(0))) << "characters outside the code page";
        if (keyCodes) {
            EXPECT_EQ(0u, bytes.size() % TK::CKeyCodeText::GROUP_CHARS);
            EXPECT_EQ(bytes.size() / TK::CKeyCodeText::GROUP_CHARS, length)
                << "a key that gives no character on this layout";
        }
        EXPECT_NE(L' ', text.front());
        EXPECT_NE(L' ', text.back());
        EXPECT_EQ(std::wstring::npos, text.find(L"  ")) << "two spaces in a row";
        for (size_t i = 0; i < text.size(); ++i) {
            if (!typeable.count(text[i])) {
                ADD_FAILURE() << Hex(text[i]) << " at " << i << " is not typed on this layout";
                break;
            }
        }

        if (length < kShortBelow) {
            figures.shortOnes.push_back(TKTest::Narrow(lesson->GetName()) + " (" +
                                        std::to_string(length) + ")");
        } else {
            EXPECT_TRUE(length >= kMinLength && length <= kMaxLength)
                << length << " characters: neither a short lesson nor one of 300 to 1200";
        }
        ++figures.lessons;
        figures.characters += length;
    }
}

} // namespace

// Every language folder of the courses is one this test knows, and each
// holds the four sections; the key-position courses hold their three.
TEST(LessonFiles, EveryCourseFolderIsThere)
{
    std::vector<std::wstring> known;
    for (const Language& language : kLanguages)
        known.push_back(language.folder);
    const std::vector<std::wstring> found = TKTest::ListFolder(LessonsFolder() + L"LocalLanguage");
    EXPECT_EQ(known.size(), found.size());
    for (const std::wstring& folder : found) {
        bool isKnown = false;
        for (const std::wstring& name : known)
            isKnown = isKnown || name == folder;
        EXPECT_TRUE(isKnown) << "no layout known for the courses of " << TKTest::Narrow(folder);
    }
    for (const Language& language : kLanguages)
        for (const wchar_t* section : kLocalSections)
            EXPECT_FALSE(TKTest::ListFolder(LocalFolder(language) + L"\\" + section).empty())
                << TKTest::Narrow(language.folder) << "\\" << TKTest::Narrow(section);
    for (const wchar_t* section : kKeySections)
        EXPECT_FALSE(TKTest::ListFolder(KeyFolder() + L"\\" + section).empty())
            << TKTest::Narrow(section);
}

// Each language's courses on its own layout, and the key-position courses
// on every layout. Prints the lessons and characters per course and
// language, and the short lessons.
TEST(LessonFiles, EveryLessonLoadsFitsAndIsTypeableOnItsLayout)
{
    std::ostringstream table;
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(TKTest::Narrow(language.folder));
        TKTest::CLayoutSimulator sim({language.klid});
        const std::set<wchar_t> typeable = TypeableCharacters();
        ASSERT_TRUE(typeable.count(L'a') && typeable.count(L' '));
        std::vector<std::pair<std::wstring, Figures>> courses;
        for (const wchar_t* section : kKeySections) {
            courses.push_back({section, Figures()});
            WalkSection(KeyFolder(), section, true, typeable, courses.back().second);
        }
        for (const wchar_t* section : kLocalSections) {
            courses.push_back({section, Figures()});
            WalkSection(LocalFolder(language), section, false, typeable, courses.back().second);
        }
        for (const auto& course : courses) {
            table << TKTest::Narrow(language.folder) << " " << TKTest::Narrow(course.first) << ": "
                  << course.second.lessons << " lessons, " << course.second.characters
                  << " characters";
            for (size_t i = 0; i < course.second.shortOnes.size(); ++i)
                table << (i ? ", " : "; short: ") << course.second.shortOnes[i];
            table << "\n";
        }
    }
    std::printf("%s", table.str().c_str());
}

namespace {

// The US characters of the description's keys, by scan code: the keys
// without Shift, with Shift, and the letters' capitals.
struct UsKeys {
    std::map<unsigned, char> plain;
    std::map<unsigned, char> shifted;
};

UsKeys ReadDescriptionKeys()
{
    UsKeys keys;
    keys.plain[0x39] = keys.shifted[0x39] = ' ';
    std::istringstream in(TKTest::ReadFileBytes(TKTest::GetTestProgramFolder() + L"standard-courses.txt"));
    std::map<std::string, unsigned> byName;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string statement, name, value;
        words >> statement >> name >> value;
        if (statement == "key" && name.size() == 1) {
            const unsigned scan = static_cast<unsigned>(std::stoul(value, nullptr, 16));
            keys.plain[scan] = name[0];
            byName[name] = scan;
            if (name[0] >= 'a' && name[0] <= 'z')
                keys.shifted[scan] = static_cast<char>(name[0] - 'a' + 'A');
        } else if (statement == "shift" && byName.count(name) && value.size() == 1) {
            keys.shifted[byName[name]] = value[0];
        }
    }
    return keys;
}

// Key-code text in the US characters the description gives its keys.
std::wstring UsText(const UsKeys& keys, const std::wstring& codes)
{
    std::wstring text;
    for (size_t i = 0; i + TK::CKeyCodeText::GROUP_CHARS <= codes.size();
         i += TK::CKeyCodeText::GROUP_CHARS) {
        unsigned scan = 0;
        bool shift = false;
        if (!TK::CKeyCodeText::ReadGroup(codes.c_str() + i, &scan, &shift))
            return L"(not key codes)";
        const std::map<unsigned, char>& column = shift ? keys.shifted : keys.plain;
        const auto key = column.find(scan);
        text.push_back(key == column.end() ? L'?' : static_cast<wchar_t>(key->second));
    }
    return text;
}

// What the keys of the US characters type on the German layout: the keys
// of the letters y and z change places, punctuation lies elsewhere, and
// the keys left of 1 and of Backspace are dead keys shown as their accent.
wchar_t German(wchar_t us)
{
    const wchar_t* const from = L"`-=[]\\;'/yzYZ@#^&*()_+{}|:\"<>?";
    const wchar_t* const to = L"^\u00DF\u00B4\u00FC+#\u00F6\u00E4-zyZY\"\u00A7&/()=?`\u00DC*'\u00D6\u00C4;:_";
    const wchar_t* at = wcschr(from, us);
    return at && us ? to[at - from] : us;
}

std::wstring Spaced(const std::wstring& text)
{
    std::wstring spaced;
    for (wchar_t ch : text) {
        if (!spaced.empty())
            spaced.push_back(L' ');
        spaced.push_back(ch);
    }
    return spaced;
}

} // namespace

// The key-position lessons read, under US English, as the US characters
// that the course description names their keys by, and under German as
// the German characters of the same keys; their names likewise, rebuilt
// with spaces.
TEST(LessonFiles, KeyPositionLessonsGiveTheirKeysCharactersUnderUsAndGerman)
{
    const UsKeys keys = ReadDescriptionKeys();
    ASSERT_GT(keys.plain.size(), 40u) << "the course description beside the test program";
    for (const wchar_t* klid : {L"00000409", L"00000407"}) {
        const bool german = std::wstring(klid) == L"00000407";
        TKTest::CLayoutSimulator sim({klid});
        for (const wchar_t* section : kKeySections) {
            TK::CLessonList list;
            list.LoadCurrent(KeyFolder().c_str(), section);
            ASSERT_GT(list.GetCount(), 1u);
            for (unsigned long id = 1; id < list.GetCount(); ++id) {
                TK::CLesson* lesson = list.Get(id);
                const std::wstring file = KeyFolder() + L"\\" + section + L"\\" + lesson->GetNameSys() + L".txt";
                SCOPED_TRACE(TKTest::Narrow(klid) + " " + TKTest::Narrow(file));
                const std::string bytes = TKTest::ReadFileBytes(file);
                std::wstring expected = UsText(keys, std::wstring(bytes.begin(), bytes.end()));
                std::wstring name = UsText(keys, std::wstring(lesson->GetNameSys()).substr(
                                                     TK::CKeyCodeText::ORDER_CHARS));
                if (german) {
                    for (wchar_t& ch : expected)
                        ch = German(ch);
                    for (wchar_t& ch : name)
                        ch = German(ch);
                }
                EXPECT_EQ(TKTest::Narrow(expected), TKTest::Narrow(lesson->GetTextW(0)));
                EXPECT_EQ(TKTest::Narrow(Spaced(name)), TKTest::Narrow(lesson->GetName()));
            }
        }
    }
}
