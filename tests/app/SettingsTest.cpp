// The settings file "tastiro.ini": made at the first start, completed when
// parts are missing, written whenever a value changes.
#include "tests/app/AppChecks.h"
#include "tests/app/UserFixtures.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "app/core/AppPaths.h"
#include "app/core/TastiroApp.h"

#include <gtest/gtest.h>

#include <string>

using TKTest::CMsgBoxRecorder;
using TKTest::FileExists;
using TKTest::ReadFileBytes;
using TKTest::WriteFileBytes;

namespace {

// Gives each test an application that has a document but has not read or made its settings; a test
// calls InitIniFile when it wants that. Members are made in the order written, so m_Layouts and
// m_Folders stand before the application and outlast it.
class Settings : public testing::Test {
protected:
    Settings() { m_App.CreateDocument(); }

    // The line of the default user-data folder.
    std::string UserPathLine() const
    {
        return "UserPath = " + TKTest::Narrow(m_Folders.UserData());
    }

    TKTest::CLayoutSimulator m_Layouts;
    TKTest::CAppFolders m_Folders;
    CTastiroApp m_App;
};

} // namespace

TEST_F(Settings, AFirstStartMakesTheFoldersAndTheFileWithItsFourSections)
{
    // Making the document in the fixture must not have made this folder already, or the test would
    // not show a first start.
    ASSERT_FALSE(FileExists(m_Folders.AppData()));
    m_App.InitIniFile();
    EXPECT_TRUE(FileExists(m_Folders.UserData()));
    // Compared byte for byte: one blank line between sections, and no line break after the last
    // value.
    EXPECT_EQ("[Wizard]\r\nShowWizard = 1\r\n\r\n"
              "[CurrentUser]\r\nUser = Guest\r\n\r\n"
              "[ShowDialog]\r\nShowSelectUser = 0\r\n\r\n"
              "[PathToUserData]\r\n" + UserPathLine(),
              ReadFileBytes(m_Folders.IniFile()));
    EXPECT_EQ(1, m_App.IsIniValue("ShowWizard", L"1"));
    EXPECT_EQ(m_Folders.UserData(), m_App.GetIniValue("UserPath"));
}

TEST_F(Settings, MissingSectionsAndKeysAreAppendedAndSaved)
{
    // Each case pairs a file as found with the exact text that must follow it, so the old text has
    // to stay as it was. Missing parts come in an order of their own: in the first case Wizard is
    // appended last, though it opens a new file. The last case is complete and must not change.
    const struct {
        const char* file;
        std::string appended;
    } cases[] = {
        {"[CurrentUser]\r\nUser = Ann",
         "\r\n\r\n[ShowDialog]\r\nShowSelectUser = 0"
         "\r\n\r\n[PathToUserData]\r\n" + UserPathLine() +
             "\r\n\r\n[Wizard]\r\nShowWizard = 1"},
        {"[Wizard]\r\nShowWizard = 0\r\n\r\n[CurrentUser]\r\nUser = Ann\r\n\r\n"
         "[PathToUserData]\r\nUserPath = C:\\Users",
         "\r\n\r\n[ShowDialog]\r\nShowSelectUser = 0"},
        // A key missing from its section comes with the section again.
        {"[Wizard]\r\nShowWizard = 0\r\n\r\n[ShowDialog]\r\nShowSelectUser = 1\r\n\r\n"
         "[PathToUserData]",
         "\r\n\r\n[PathToUserData]\r\n" + UserPathLine() +
             "\r\n\r\n[CurrentUser]\r\nUser = Guest"},
        {"[Wizard]\r\nShowWizard = 0\r\n\r\n[CurrentUser]\r\nUser = Ann\r\n\r\n"
         "[ShowDialog]\r\nShowSelectUser = 1\r\n\r\n[PathToUserData]\r\nUserPath = C:\\Users",
         ""},
    };
    // The path functions make the application-data folder.
    wchar_t path[MAX_PATH];
    ASSERT_EQ(1, GetPathIniFile(path));
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileBytes(path, c.file));
        // A new application for each case, so that no value read from an earlier file can pass for
        // one that is present.
        CTastiroApp app;
        app.CreateDocument();
        app.InitIniFile();
        EXPECT_EQ(c.file + c.appended, ReadFileBytes(m_Folders.IniFile())) << c.file;
    }
}

TEST_F(Settings, ValuesAreWrittenAtOnceAndOnlyForExistingKeys)
{
    m_App.InitIniFile();
    m_App.SetIniValue("ShowSelectUser", L"1");
    // The file is read straight after the one call, which shows that SetIniValue saves by itself.
    EXPECT_NE(std::string::npos, ReadFileBytes(m_Folders.IniFile()).find("ShowSelectUser = 1"));
    // IsIniValue has three answers here: 1 for the same value, 0 for another one, -1 for a key
    // that does not exist.
    EXPECT_EQ(1, m_App.IsIniValue("ShowSelectUser", L"1"));
    EXPECT_EQ(0, m_App.IsIniValue("ShowSelectUser", L"0"));
    EXPECT_EQ(-1, m_App.IsIniValue("Missing", L"1"));

    // Setting an unknown key must neither add it nor alter the file, and reading it gives an empty
    // string, not null.
    const std::string before = ReadFileBytes(m_Folders.IniFile());
    m_App.SetIniValue("Missing", L"1");
    EXPECT_EQ(before, ReadFileBytes(m_Folders.IniFile()));
    EXPECT_STREQ(L"", m_App.GetIniValue("Missing"));

    // The path is moved away first, so that SetDefaultUserPath has something to put back, both in
    // memory and in the file.
    m_App.SetIniValue("UserPath", L"C:\\Elsewhere");
    m_App.SetDefaultUserPath();
    EXPECT_EQ(m_Folders.UserData(), m_App.GetIniValue("UserPath"));
    EXPECT_NE(std::string::npos, ReadFileBytes(m_Folders.IniFile()).find(UserPathLine()));

    // A key made by hand is saved with the next value.
    m_App.CreateIniKey("Extra", L"x");
    m_App.SetIniValue("ShowWizard", L"0");
    EXPECT_NE(std::string::npos, ReadFileBytes(m_Folders.IniFile()).find("Extra = x"));
}

TEST_F(Settings, FailuresAreReportedWithTheirPlaceAndStep)
{
    TKTest::CTempDir other;
    const std::wstring blocker = other.File(L"file");
    ASSERT_TRUE(WriteFileBytes(blocker, "x"));
    {
        // No application-data folder: a file stands where it would be made.
        SetAppFolders(blocker.c_str(), m_Folders.Program().c_str());
        // Lives to the end of its block, so each block checks the boxes of its own failure alone.
        CMsgBoxRecorder boxes(IDNO);
        m_App.CreateIniFile(m_Folders.IniFile().c_str());
        TKTest::ExpectMsgError(boxes, L"CTastiroApp::CreateIniFile()", L"GetPathAppData");
        EXPECT_FALSE(FileExists(m_Folders.IniFile()));
        // The folders are not held by m_App, so they outlast the block; without this line the next
        // one would fail at the folder and not at the save.
        SetAppFolders(m_Folders.Base().c_str(), m_Folders.Program().c_str());
    }
    {
        CMsgBoxRecorder boxes(IDNO);
        // The application-data folder can be made again here; only the parent of the target file
        // is missing, so the step reported is the save.
        m_App.CreateIniFile(other.File(L"missing\\tastiro.ini").c_str());
        TKTest::ExpectMsgError(boxes, L"CTastiroApp::CreateIniFile()", L"Save");
    }
    {
        // Completing stops where the folder is missing.
        CTastiroApp app;
        app.CreateDocument();
        SetAppFolders(blocker.c_str(), m_Folders.Program().c_str());
        CMsgBoxRecorder boxes(IDNO);
        app.UpdateIniFile();
        TKTest::ExpectMsgError(boxes, L"CTastiroApp::UpdateIniFile()", L"GetPathAppData");
        // Shows how far the completing came: ShowDialog is added before the step that needs the
        // folder, so its key is there with its default, while Wizard comes after it and its key
        // gives -1.
        EXPECT_EQ(1, app.IsIniValue("ShowSelectUser", L"0"));
        EXPECT_EQ(-1, app.IsIniValue("ShowWizard", L"1"));
        SetAppFolders(m_Folders.Base().c_str(), m_Folders.Program().c_str());
    }
}

TEST_F(Settings, WithoutADocumentOnlyTheFoldersAreMade)
{
    // A local application, because the one of the fixture already has its document. Without a
    // document there is nowhere to keep settings, so InitIniFile leaves no file, and there is no
    // current user either.
    CTastiroApp app;
    app.InitIniFile();
    EXPECT_TRUE(FileExists(m_Folders.UserData()));
    EXPECT_FALSE(FileExists(m_Folders.IniFile()));
    EXPECT_EQ(nullptr, app.GetCurrentUser());
}
