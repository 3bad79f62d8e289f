// Byte fixtures of the user files, built from their record tables, and the
// temporary folders the program's tests run in.
#pragma once

#include "tests/support/TempDir.h"

#include <initializer_list>
#include <string>

namespace TKTest {

// Header record: version 1 and the four texts.
std::string HeaderRecord(const wchar_t* nick, const wchar_t* fullName,
                         const wchar_t* description, const wchar_t* picture);
// Ann's header: "Ann", "Ann Lee", "Types daily", "C:\ann.ico".
std::string AnnHeader();

// Options record of version 9 with the defaults of a new user whose active
// layout is `klid`; `layouts` are the installed ones, all enabled.
std::string DefaultOptionsV9(const wchar_t* klid, std::initializer_list<const wchar_t*> layouts);
// Placement record of version 6 with its defaults.
std::string DefaultWinPosV6();

// Attempt record of version 2 without counts or letters.
std::string EmptyLapRecord();
// Attempt record of version 2: `good` good characters, the rest 0, a date.
std::string LapRecord(unsigned good);
// Layout-attempts record of version 7 with the given finished attempts and
// place, no error marks.
std::string ListV7(const wchar_t* klid, const std::string& attempts = std::string(),
                   unsigned count = 0, unsigned lessonID = 1, unsigned letterIndex = 0,
                   unsigned course = 0);
// Attempt-statistics record of version 3: the lists, then the KLID in use.
std::string StatisticsV3(std::initializer_list<std::string> lists, const wchar_t* klid);

// A statistics file of version 3: header and statistics record.
std::string StatisticsFile(const std::string& header, const std::string& statistics);

// Fresh application-data and program folders in place of the real ones
// while it lives (SetAppFolders).
class CAppFolders {
public:
    CAppFolders();
    ~CAppFolders();
    CAppFolders(const CAppFolders&) = delete;
    CAppFolders& operator=(const CAppFolders&) = delete;

    // What stands for the roaming application data folder.
    const std::wstring& Base() const { return m_Base.Path(); }
    // Base + "Tastiro", the application-data folder.
    std::wstring AppData() const { return m_Base.File(L"Tastiro"); }
    // The default user-data folder and the settings file.
    std::wstring UserData() const { return AppData() + L"\\User"; }
    std::wstring UserFile(const std::wstring& name) const { return UserData() + L"\\" + name; }
    std::wstring IniFile() const { return AppData() + L"\\tastiro.ini"; }
    const std::wstring& Program() const { return m_Program.Path(); }

private:
    CTempDir m_Base;
    CTempDir m_Program;
};

} // namespace TKTest
