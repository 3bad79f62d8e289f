// The installer as a learner runs it, silently: a per-user installation
// into a local programs folder of the test, its Start-menu and uninstall
// entries, the installed program starting, an update over it, and the
// uninstaller removing the program but the learner's data only when asked.
#include "tests/package/PackageChecks.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/ProgramStart.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"
#include "tests/support/UnixCommand.h"

#include "tkbase/Platform.h"
#include "tkbase/SysInfo.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

using TKTest::FileExists;

namespace {

const wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tastiro";
const DWORD kRunTimeoutMs = 60000;

std::wstring ShellFolder(int csidl)
{
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)))
        return std::wstring();
    return path;
}

bool UninstallEntryExists()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

std::wstring UninstallValue(const wchar_t* name)
{
    wchar_t value[1024] = {};
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, kUninstallKey, name, RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return std::wstring();
    return value;
}

// The target and start folder of a shortcut file.
struct ShortcutData {
    std::wstring target;
    std::wstring folder;
};

bool ReadShortcut(const std::wstring& file, ShortcutData& data)
{
    if (FAILED(CoInitialize(nullptr)))
        return false;
    bool read = false;
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IShellLinkW, reinterpret_cast<void**>(&link)))) {
        IPersistFile* persist = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
            wchar_t target[MAX_PATH] = {};
            wchar_t folder[MAX_PATH] = {};
            read = SUCCEEDED(persist->Load(file.c_str(), STGM_READ)) &&
                   SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, 0)) &&
                   SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH));
            data.target = target;
            data.folder = folder;
            persist->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return read;
}

// The uninstaller's temporary copies of itself ("~nsu*.tmp" folders).
std::vector<std::wstring> UninstallerCopies()
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::vector<std::wstring> copies;
    for (const std::wstring& name : TKTest::ListFolder(temp)) {
        if (name.compare(0, 4, L"~nsu") == 0)
            copies.push_back(temp + name);
    }
    return copies;
}

bool WriteNewFile(const std::wstring& path, const std::string& bytes)
{
    const std::wstring folder = path.substr(0, path.find_last_of(L'\\'));
    return SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr) != ERROR_BAD_PATHNAME &&
           TKTest::WriteFileBytes(path, bytes);
}

} // namespace

// Each test installs into a local programs folder of its own (with a space
// in its path). The per-user entries it leaves in the test prefix (the
// uninstall entry, the Start-menu entry, the uninstaller's temporary
// copies) are removed afterwards, and the roaming data folder is put back
// as it was.
class GuiInstaller : public testing::Test {
protected:
    void SetUp() override
    {
        if (!TKTest::IsRunningUnderWine())
            GTEST_SKIP() << "installs into the Wine prefix of the test run only";
        if (!*TASTIRO_TEST_INSTALLER)
            GTEST_SKIP() << "no installer: makensis was not found";
        m_Setup = TKTest::GetBuildFile(TASTIRO_TEST_INSTALLER);
        ASSERT_TRUE(FileExists(m_Setup)) << TKTest::Narrow(m_Setup);
        m_Program = m_Root.File(L"Local Programs\\Tastiro");
        const std::wstring programs = ShellFolder(CSIDL_PROGRAMS);
        const std::wstring roaming = ShellFolder(CSIDL_APPDATA);
        ASSERT_FALSE(programs.empty() || roaming.empty());
        m_Shortcut = programs + L"\\Tastiro.lnk";
        m_Data = roaming + L"\\Tastiro";
        m_Kept = m_Data + L".kept-by-installer-test";
        PutDataBack(); // after a run that ended early
        if (FileExists(m_Data)) {
            ASSERT_TRUE(MoveFileW(m_Data.c_str(), m_Kept.c_str()));
        }
        m_CopiesBefore = UninstallerCopies();
        m_bArmed = true;
    }

    void TearDown() override
    {
        // Nothing to put back before the data folder was set aside.
        if (!m_bArmed)
            return;
        RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallKey);
        DeleteFileW(m_Shortcut.c_str());
        for (const std::wstring& copy : UninstallerCopies()) {
            if (std::find(m_CopiesBefore.begin(), m_CopiesBefore.end(), copy) == m_CopiesBefore.end())
                TKTest::RemoveTree(copy);
        }
        TKTest::RemoveTree(m_Data);
        PutDataBack();
    }

    long Install() const
    {
        // "/D=" comes last and unquoted, spaces and all.
        return TKTest::RunToTheEnd(L"\"" + m_Setup + L"\" /S /D=" + m_Program, kRunTimeoutMs);
    }

    long Uninstall(const std::wstring& options) const
    {
        return TKTest::RunToTheEnd(L"\"" + m_Program + L"\\Uninstall.exe\" /S" + options,
                                   kRunTimeoutMs);
    }

    // A user file in the roaming data folder and an own lesson in the
    // program's lesson folders.
    std::wstring UserFile() const { return m_Data + L"\\User\\Learner.sta"; }
    std::wstring OwnLesson() const
    {
        return m_Program + L"\\Lessons\\LocalLanguage\\En\\User\\My lesson.txt";
    }
    void PlantLearnersFiles() const
    {
        ASSERT_TRUE(WriteNewFile(UserFile(), "statistics"));
        ASSERT_TRUE(WriteNewFile(OwnLesson(), "my own words"));
    }

    // Every file of the program, the uninstaller, the uninstall entry and
    // the Start-menu entry are gone.
    void ExpectProgramRemoved() const
    {
        for (const std::wstring& entry : TKTest::ListTree(TKTest::GetProgramFolder())) {
            if (entry.back() != L'\\') {
                EXPECT_FALSE(FileExists(m_Program + L"\\" + entry)) << TKTest::Narrow(entry);
            }
        }
        EXPECT_FALSE(FileExists(m_Program + L"\\Uninstall.exe"));
        EXPECT_FALSE(UninstallEntryExists());
        EXPECT_FALSE(FileExists(m_Shortcut));
    }

    TKTest::CTempDir m_Root;
    std::wstring m_Setup;
    std::wstring m_Program;  // the installation folder
    std::wstring m_Shortcut; // the Start-menu entry
    std::wstring m_Data;     // the roaming data folder
    std::wstring m_Kept;     // where the data folder found at the start waits

private:
    void PutDataBack() const
    {
        if (!FileExists(m_Kept))
            return;
        TKTest::RemoveTree(m_Data);
        MoveFileW(m_Kept.c_str(), m_Data.c_str());
    }

    std::vector<std::wstring> m_CopiesBefore;
    bool m_bArmed = false; // the data folder is set aside, the entries get removed
};

TEST_F(GuiInstaller, InstallsForTheUserStartsUpdatesAndUninstallsKeepingTheLearnersData)
{
    ASSERT_EQ(0, Install());
    TKTest::ExpectProgramFolderCopy(m_Program, {L"Uninstall.exe"});

    // The user's entry of installed programs carries the program's version.
    wchar_t version[TK::VERSION_TEXT_SIZE] = {};
    TK::GetAppVer((TKTest::GetProgramFolder() + L"Tastiro.exe").c_str(), version);
    ASSERT_NE(L'\0', version[0]);
    EXPECT_EQ(L"Tastiro", UninstallValue(L"DisplayName"));
    EXPECT_EQ(std::wstring(version), UninstallValue(L"DisplayVersion"));
    EXPECT_EQ(m_Program, UninstallValue(L"InstallLocation"));
    EXPECT_EQ(L"\"" + m_Program + L"\\Uninstall.exe\"", UninstallValue(L"UninstallString"));

    // The Start-menu entry starts the installed program in its folder.
    ShortcutData shortcut;
    ASSERT_TRUE(ReadShortcut(m_Shortcut, shortcut)) << TKTest::Narrow(m_Shortcut);
    EXPECT_EQ(m_Program + L"\\Tastiro.exe", shortcut.target);
    EXPECT_EQ(m_Program, shortcut.folder);
    TKTest::ExpectTastiroStartsAndCloses(shortcut.folder + L"\\");

    // Installing again over it (an update) keeps what the learner made.
    PlantLearnersFiles();
    ASSERT_EQ(0, Install());
    TKTest::ExpectProgramFolderCopy(
        m_Program, {L"Uninstall.exe", L"Lessons\\LocalLanguage\\En\\User\\",
                    L"Lessons\\LocalLanguage\\En\\User\\My lesson.txt"});
    EXPECT_TRUE(FileExists(UserFile()));
    EXPECT_TRUE(UninstallEntryExists());

    EXPECT_EQ(0, Uninstall(L""));
    ExpectProgramRemoved();
    EXPECT_TRUE(FileExists(UserFile()));
    // Of the program folder only the learner's lesson and its folders stay.
    EXPECT_EQ(std::vector<std::wstring>({L"Lessons\\", L"Lessons\\LocalLanguage\\",
                                         L"Lessons\\LocalLanguage\\En\\",
                                         L"Lessons\\LocalLanguage\\En\\User\\",
                                         L"Lessons\\LocalLanguage\\En\\User\\My lesson.txt"}),
              TKTest::ListTree(m_Program));
}

TEST_F(GuiInstaller, RemovesTheLearnersDataWhenAsked)
{
    ASSERT_EQ(0, Install());
    PlantLearnersFiles();
    EXPECT_EQ(0, Uninstall(L" /REMOVEDATA"));
    ExpectProgramRemoved();
    EXPECT_FALSE(FileExists(m_Program));
    EXPECT_FALSE(FileExists(m_Data));
}
