// Where the program finds its files, in the folders the tests put in place
// of the real ones.
#include "tests/app/UserFixtures.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "app/core/AppPaths.h"

#include "tkbase/Platform.h"
#include "tkbase/SysInfo.h"

#include <gtest/gtest.h>

#include <string>

using TKTest::FileExists;

// The tests point the program at temporary folders through SetAppFolders, ask the path functions
// for their results and compare both the return value and the buffer. Success is 1 with a path;
// failure is 0 with an empty string. The folders are a setting of the whole process, application
// data first and program second, and null for both brings back the real ones. Asking for the
// application data path also creates that folder, so its absence has to be checked before the
// first call.
TEST(AppPaths, TheApplicationDataFolderIsMadeWhenMissing)
{
    TKTest::CAppFolders folders;
    wchar_t path[MAX_PATH];
    ASSERT_FALSE(FileExists(folders.AppData()));
    ASSERT_EQ(1, GetPathAppData(path));
    EXPECT_EQ(folders.AppData(), path);
    EXPECT_TRUE(FileExists(folders.AppData()));
    ASSERT_EQ(1, GetPathIniFile(path));
    EXPECT_EQ(folders.IniFile(), path);
    ASSERT_EQ(1, GetPathDefaultUser(path));
    EXPECT_EQ(folders.UserData(), path);

    // A file where the folder would be: no folder, an empty path.
    TKTest::CTempDir other;
    ASSERT_TRUE(TKTest::WriteFileBytes(other.File(L"file"), "x"));
    SetAppFolders(other.File(L"file").c_str(), folders.Program().c_str());
    EXPECT_EQ(0, GetPathAppData(path));
    EXPECT_STREQ(L"", path);
    EXPECT_EQ(0, GetPathIniFile(path));
    EXPECT_STREQ(L"", path);
}

TEST(AppPaths, DataFilesLieInTheirFoldersBesideTheProgram)
{
    TKTest::CAppFolders folders;
    const std::wstring program = folders.Program();
    // The functions share one signature, so a table of pointers can run them all. A null or empty
    // name asks for the folder itself, which comes back without a closing separator.
    const struct {
        int (*get)(wchar_t*, const wchar_t*);
        const wchar_t* name;
        std::wstring expected;
    } cases[] = {
        {GetPathSkinFile, L"Blue", program + L"\\Skin\\Blue.skn"},
        {GetPathSkinFile, nullptr, program + L"\\Skin"},
        {GetPathKeyboardFile, L"Type #1", program + L"\\Data\\Type #1.kbd"},
        {GetPathKeyboardFile, L"", program + L"\\Data"},
        {GetPathSceneFile, L"0110", program + L"\\Data\\0110.wrd"},
        {GetPathLanguageFile, L"English", program + L"\\Language\\English.ini"},
        {GetPathLanguageFile, nullptr, program + L"\\Language"},
        {GetPathLanguageIcon, L"Deutsch", program + L"\\Language\\Deutsch.ico"},
    };
    for (const auto& c : cases) {
        wchar_t path[MAX_PATH];
        EXPECT_EQ(1, c.get(path, c.name)) << TKTest::Narrow(c.expected);
        EXPECT_EQ(c.expected, path);
    }
    wchar_t path[MAX_PATH];
    ASSERT_EQ(1, GetPathDefaultAvatar(path));
    EXPECT_EQ(program + L"\\Avatars\\1-Heart.ico", path);
    ASSERT_EQ(1, GetPathProgram(path));
    EXPECT_EQ(program, path);

    // A path that does not fit is no path.
    EXPECT_EQ(0, GetPathSkinFile(path, std::wstring(MAX_PATH, L'a').c_str()));
    // The buffer still held the program folder from the call before, so an empty string here
    // proves that a failure clears it.
    EXPECT_STREQ(L"", path);

    // Names come from the user's options: they never leave their folder.
    for (const wchar_t* name : {L"..\\Secret", L"..", L"a/b", L"C:evil"}) {
        // The names cover climbing with a file name, climbing alone, a forward slash and a drive
        // letter.
        EXPECT_EQ(0, GetPathKeyboardFile(path, name)) << TKTest::Narrow(name);
        EXPECT_STREQ(L"", path);
    }
}

TEST(AppPaths, TheRealProgramFolderIsTheRunningProgramsAndHoldsItsVersion)
{
    wchar_t path[MAX_PATH];
    SetAppFolders(nullptr, nullptr);
    ASSERT_EQ(1, GetPathProgram(path));
    const std::wstring folder = TKTest::GetTestProgramFolder();
    // The helper's folder ends with a separator and GetPathProgram's does not, so the last
    // character is cut off before comparing.
    EXPECT_EQ(folder.substr(0, folder.size() - 1), path);

    // The staged program's version resource.
    TKTest::CTempDir base;
    SetAppFolders(base.Path().c_str(), (TKTest::GetProgramFolder()).c_str());
    wchar_t version[TK::VERSION_TEXT_SIZE];
    ASSERT_EQ(1, GetAppVersion(version));
    EXPECT_STREQ(TASTIRO_TEST_VERSION, version);
    SetAppFolders(base.Path().c_str(), base.Path().c_str());
    ASSERT_EQ(1, GetAppVersion(version));
    // A folder without the program still returns 1: an unknown version is an empty text, not a
    // failure.
    EXPECT_STREQ(L"", version);
    // Later tests in this process would otherwise keep using the temporary folder, which belongs
    // to this test only.
    SetAppFolders(nullptr, nullptr);
}
