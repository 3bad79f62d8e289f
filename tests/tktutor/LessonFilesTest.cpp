// The lessons installed with the program, read from the staged program
// folder: every course of every language lies within what a lesson file
// can hold and uses only characters its layout types.
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "tkbase/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const wchar_t* const kSections[] = {L"Syllable", L"Words", L"Text", L"Addition"};

const wchar_t kLettersDigits[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
// Accented letters that the engine composes from a dead key and a letter.
const wchar_t kAcute[] = L"\u00e1\u00e9\u00ed\u00f3\u00fa\u00fd\u00c1\u00c9\u00cd\u00d3\u00da\u00dd";
const wchar_t kGrave[] = L"\u00e0\u00e8\u00ec\u00f2\u00f9\u00c0\u00c8\u00cc\u00d2\u00d9";
const wchar_t kCircumflex[] = L"\u00e2\u00ea\u00ee\u00f4\u00fb\u00c2\u00ca\u00ce\u00d4\u00db";
const wchar_t kDiaeresis[] = L"\u00e4\u00eb\u00ef\u00f6\u00fc\u00ff\u00c4\u00cb\u00cf\u00d6\u00dc\u0178";

// What each course's layout types without AltGr (which the engine ignores):
// its own keys, with and without Shift, and its dead-key compositions.
struct CourseLayout {
    const wchar_t* folder;
    std::wstring characters;
};

std::vector<CourseLayout> CourseLayouts()
{
    std::wstring common = kLettersDigits;
    return {
        {L"En", common + L"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"},
        {L"00000407", common + L"\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df!\"\u00a7$%&/()=?+*#'-_.:,;<>\u00b0" +
                          kAcute + kGrave + kCircumflex},
        {L"0000040C", common + L"\u00e9\u00e8\u00e0\u00f9\u00e7&\"'(-_)=$\u00a3*%\u00b5,;:!?./\u00a7<>+\u00b0\u00b2" +
                          kCircumflex + kDiaeresis},
        {L"0000040A", common + L"\u00f1\u00d1\u00e7\u00c7\u00ba\u00aa!\"\u00b7$%&/()=?'\u00bf\u00a1+*,;.:-_<>" +
                          kAcute + kGrave + kCircumflex + kDiaeresis},
    };
}

fs::path LocalLanguageFolder()
{
    return fs::path(TKTest::GetProgramFolder()) / L"Lessons" / L"LocalLanguage";
}

std::vector<fs::path> LessonsOf(const fs::path& section)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(section, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file())
            files.push_back(it->path());
    return files;
}

std::wstring FromAnsi(const std::string& bytes)
{
    std::wstring text(bytes.size(), L'\0');
    int n = MultiByteToWideChar(1252, 0, bytes.data(), static_cast<int>(bytes.size()), &text[0],
                                static_cast<int>(text.size()));
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return text;
}

std::string Name(const fs::path& path)
{
    return TKTest::Narrow(path.wstring());
}

} // namespace

// Every language folder of the courses is one that this test knows, and
// each holds the four sections with lessons in them.
TEST(LessonFiles, EveryLanguageHasItsFourSections)
{
    std::vector<CourseLayout> layouts = CourseLayouts();
    std::vector<std::wstring> found;
    std::error_code ec;
    for (fs::directory_iterator it(LocalLanguageFolder(), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory())
            found.push_back(it->path().filename().wstring());
    ASSERT_FALSE(ec) << Name(LocalLanguageFolder());
    for (const std::wstring& folder : found) {
        bool known = false;
        for (const CourseLayout& layout : layouts)
            known = known || folder == layout.folder;
        EXPECT_TRUE(known) << "no character table for the courses of " << TKTest::Narrow(folder);
    }
    for (const CourseLayout& layout : layouts)
        for (const wchar_t* section : kSections)
            EXPECT_FALSE(LessonsOf(LocalLanguageFolder() / layout.folder / section).empty())
                << TKTest::Narrow(layout.folder) << "\\" << TKTest::Narrow(section);
}

// A lesson file is read as it is: one line of at most 8191 bytes, nothing
// the folding of line breaks would change, and a name the lesson functions
// can address (".txt", no other period).
TEST(LessonFiles, LessonsAreSingleLinesWithinTheLimit)
{
    for (const CourseLayout& layout : CourseLayouts()) {
        for (const wchar_t* section : kSections) {
            for (const fs::path& file : LessonsOf(LocalLanguageFolder() / layout.folder / section)) {
                SCOPED_TRACE(Name(file));
                EXPECT_EQ(L".txt", file.extension().wstring());
                EXPECT_EQ(std::wstring::npos, file.stem().wstring().find(L'.')) << "a period in the name";
                std::string bytes = TKTest::ReadFileBytes(file.wstring());
                ASSERT_FALSE(bytes.empty());
                EXPECT_LE(bytes.size(), 8191u);
                EXPECT_NE(' ', bytes.front()) << "starts with a space";
                EXPECT_NE(' ', bytes.back()) << "ends with a space";
                EXPECT_EQ(std::string::npos, bytes.find("  ")) << "two spaces in a row";
                for (char byte : bytes) {
                    unsigned char c = static_cast<unsigned char>(byte);
                    if (c < 0x20 || c == 0x7F) {
                        ADD_FAILURE() << "control byte " << static_cast<int>(c);
                        break;
                    }
                }
            }
        }
    }
}

TEST(LessonFiles, LessonsUseOnlyCharactersTheirLayoutTypes)
{
    for (const CourseLayout& layout : CourseLayouts()) {
        for (const wchar_t* section : kSections) {
            for (const fs::path& file : LessonsOf(LocalLanguageFolder() / layout.folder / section)) {
                std::wstring text = FromAnsi(TKTest::ReadFileBytes(file.wstring()));
                for (wchar_t ch : text) {
                    if (layout.characters.find(ch) == std::wstring::npos) {
                        ADD_FAILURE() << Name(file) << ": U+" << std::hex << static_cast<unsigned>(ch)
                                      << " is not typed on this layout";
                        break;
                    }
                }
            }
        }
    }
}
