// Catches the message boxes of tkbase's MsgBox while it lives: keeps their
// texts, captions and buttons, and answers each with a chosen button.
#pragma once

#include "tkbase/MsgBox.h"
#include "tkbase/Platform.h"

#include <string>
#include <vector>

namespace TKTest {

struct MsgBoxCall {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT type;
    UINT Buttons() const { return type & MB_TYPEMASK; }
    UINT Icon() const { return type & MB_ICONMASK; }
};

class CMsgBoxRecorder {
public:
    explicit CMsgBoxRecorder(int answer = IDOK);
    ~CMsgBoxRecorder();
    CMsgBoxRecorder(const CMsgBoxRecorder&) = delete;
    CMsgBoxRecorder& operator=(const CMsgBoxRecorder&) = delete;

    void SetAnswer(int answer) { m_nAnswer = answer; }
    const std::vector<MsgBoxCall>& Calls() const { return m_Calls; }
    void Clear() { m_Calls.clear(); }

private:
    static int Record(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

    int m_nAnswer;
    std::vector<MsgBoxCall> m_Calls;
    TK::MsgBoxHandler m_pPrevious; // the handler to restore
    CMsgBoxRecorder* m_pOuter;     // the recorder to restore, not owned
};

// Installed by the test main: a box that no recorder expects fails the
// running test and is answered with its negative button.
int UnexpectedMsgBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

} // namespace TKTest
