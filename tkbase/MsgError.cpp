/*
 * Constructing the object does all the work: the constructors turn their parameter into text and
 * call Init, which fills the members and runs Report before the constructor returns. Report
 * composes the text, asks the user and, on yes, sends it.
 */
#include "tkbase/MsgError.h"

#include "tkbase/Files.h"
#include "tkbase/MsgBox.h"
#include "tkbase/SysInfo.h"
#include "tkbase/TextCopy.h"
#include "tkbase/WebReport.h"

#include <string>

namespace TK {

CMsgError::CMsgError(const wchar_t* object, const wchar_t* error, const wchar_t* param,
                     HWND owner)
{
    Init(object, error, param, owner);
}

CMsgError::CMsgError(const wchar_t* object, const wchar_t* error, HWND owner)
{
    Init(object, error, nullptr, owner);
}

CMsgError::CMsgError(const wchar_t* object, const wchar_t* error)
{
    Init(object, error, nullptr, nullptr);
}

CMsgError::CMsgError(const wchar_t* object, const wchar_t* error, unsigned long n, HWND owner)
{
    // Signed like the "%i" of earlier reports: a -1 result reads as -1.
    Init(object, error, std::to_wstring(static_cast<int>(n)).c_str(), owner);
}

CMsgError::CMsgError(const wchar_t* object, const wchar_t* error, unsigned long a,
                     unsigned long b, HWND owner)
{
    // Values 5 and 4294967295 read "5:-1", signed like the single parameter above.
    const std::wstring param =
        std::to_wstring(static_cast<int>(a)) + L":" + std::to_wstring(static_cast<int>(b));
    Init(object, error, param.c_str(), owner);
}

CMsgError::~CMsgError() {}

void CMsgError::Init(const wchar_t* object, const wchar_t* error, const wchar_t* param,
                     HWND owner)
{
    CopyText(m_Object, TEXT_SIZE, object);
    CopyText(m_Error, TEXT_SIZE, error);
    CopyText(m_Param, TEXT_SIZE, param);
    m_hOwner = owner;
    // Comes last, since Report reads the members set above.
    Report();
}

void CMsgError::Report()
{
    std::wstring report = std::wstring(L" Object: ") + m_Object + L"\n" + L" Error: " + m_Error;
    if (m_Param[0])
        report += std::wstring(L"\n") + L" Param: " + m_Param;
    wchar_t system[SYS_INFO_SIZE] = {};
    GetSysInfo(system);
    report += L"\n\n";
    report += system;
    // The report is stored before the question is added, so the question appears in the box but is
    // not part of the text sent.
    CopyText(m_Report, REPORT_SIZE, report);
    CopyText(m_Message, REPORT_SIZE,
             std::wstring(m_Report) + L"\n\n" +
                 L"Do you want to sent this message to development team?");

    if (MsgBox(nullptr, m_Message, L"System Error", MB_YESNO | MB_ICONERROR) == IDYES) {
        wchar_t folder[MAX_PATH] = {};
        if (!GetPathToExeW(folder))
            return; // without the program there is no version to send
        const std::wstring program = std::wstring(folder) + L"tastiro.exe";
        wchar_t version[VERSION_TEXT_SIZE] = {};
        GetAppVer(program.c_str(), version);
        // Hidden before the sending starts; the window is closed only afterwards.
        if (m_hOwner)
            ShowWindow(m_hOwner, SW_HIDE);
        SendBugs(GetWebPage(WEB_PAGE_CONTACTS).c_str(), version, m_Report);
    }
    // Posted rather than sent: the call returns at once, and the window closes when its own
    // message loop reaches WM_CLOSE.
    if (m_hOwner)
        PostMessageW(m_hOwner, WM_CLOSE, 0, 0);
}

} // namespace TK
