/*
 * Puts a recording handler in place of the current message box handler and answers without showing
 * a box. Recorders nest through g_pActive, with the innermost one getting the calls, so they must
 * be destroyed in reverse order of creation.
 */
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

namespace TKTest {

namespace {
CMsgBoxRecorder* g_pActive = nullptr;
}

CMsgBoxRecorder::CMsgBoxRecorder(int answer) : m_nAnswer(answer)
{
    m_pPrevious = TK::SetMsgBoxHandler(&CMsgBoxRecorder::Record);
    m_pOuter = g_pActive;
    g_pActive = this;
}

CMsgBoxRecorder::~CMsgBoxRecorder()
{
    g_pActive = m_pOuter;
    TK::SetMsgBoxHandler(m_pPrevious);
}

int CMsgBoxRecorder::Record(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    if (!g_pActive)
        return UnexpectedMsgBox(owner, text, caption, type);
    g_pActive->m_Calls.push_back(MsgBoxCall{owner, text, caption, type});
    return g_pActive->m_nAnswer;
}

int UnexpectedMsgBox(HWND, const wchar_t* text, const wchar_t* caption, UINT type)
{
    ADD_FAILURE() << "Unexpected message box \"" << Narrow(caption) << "\": " << Narrow(text);
    // The mask drops icon and default button bits: MB_YESNO | MB_ICONQUESTION is 0x24 and leaves
    // 4, MB_YESNO.
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDNO;
    case MB_OKCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

} // namespace TKTest
