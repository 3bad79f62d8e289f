// The feedback form: a message with an optional name, e-mail address and
// description of this computer, sent to the web site's contact page in
// the browser. Sending leaves the form open.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/DialogColor.h"

#include <string>

namespace TK {
class CIniTable;
}

class CDlgBugs : public TK::CDialogColor {
public:
    enum { MESSAGE_SIZE = 8192, BODY_SIZE = 4047 };

    // The language table is not owned.
    CDlgBugs(HWND owner, const TK::CIniTable* lang);
    ~CDlgBugs() override;

    // Runs the dialog from the program's templates; 0 always.
    INT_PTR DoModal();

    INT_PTR OnInitDialog() override;
    void OnTranslate() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
    INT_PTR OnHelp() override;

    // Opens the contact page with the form's values.
    void Send();
    // The text sent: the message and " \n" when there is one, then " \n"
    // and the description when it goes with it; at most BODY_SIZE
    // characters, the message cut first.
    static std::wstring MakeBody(const std::wstring& message, const std::wstring& sysInfo,
                                 bool include);

private:
    std::wstring Text(const char* key) const;

    const TK::CIniTable* m_pLang; // not owned
    std::wstring m_SysInfo;
    int m_bInclude;
};
