// The uniform report of an internal failure. Built as a temporary where the
// failure is found, with the reporting place ("CTastiroApp::LoadUser()") and
// the failed step ("m_pDoc->Load()"): it shows an error box with a
// description of the system, offers to send it to the product web site, and
// closes the owner window, when there is one, whatever the answer.
#pragma once

#include "tkbase/Export.h"
#include "tkbase/Platform.h"

namespace TK {

class TKBASE_API CMsgError {
public:
    CMsgError(const wchar_t* object, const wchar_t* error, const wchar_t* param, HWND owner);
    CMsgError(const wchar_t* object, const wchar_t* error, HWND owner);
    CMsgError(const wchar_t* object, const wchar_t* error);
    // The parameter is `n` in decimal.
    CMsgError(const wchar_t* object, const wchar_t* error, unsigned long n, HWND owner);
    // The parameter is `a`, ":", `b` in decimal.
    CMsgError(const wchar_t* object, const wchar_t* error, unsigned long a, unsigned long b,
              HWND owner);
    ~CMsgError();

    enum { TEXT_SIZE = 256, REPORT_SIZE = 2048 }; // units, the 0 included

private:
    void Init(const wchar_t* object, const wchar_t* error, const wchar_t* param, HWND owner);
    void Report();

    wchar_t m_Object[TEXT_SIZE];    // the reporting function
    wchar_t m_Error[TEXT_SIZE];     // the failed call or step
    wchar_t m_Param[TEXT_SIZE];     // an optional parameter, empty when none
    wchar_t m_Message[REPORT_SIZE]; // the text of the box
    wchar_t m_Report[REPORT_SIZE];  // the text sent to the web site
    HWND m_hOwner;                  // the window to hide and close, or null; not owned
};

} // namespace TK
