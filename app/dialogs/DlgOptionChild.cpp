/*
 * Carries what the pages of the options dialog share: it creates and places the child window, runs
 * the derived page's Fill when the page is shown, and hands help, Apply and language texts on to
 * the frame. The frame pointer is used without a check, so it must be valid as long as the page
 * is.
 */
#include "app/dialogs/DlgOptionChild.h"

#include "app/dialogs/DlgOption.h"

CDlgOptionChild::CDlgOptionChild(unsigned short templateId, CDlgOption* frame, COptions* options)
    : CDialogColor(templateId, frame->GetHandle(), BACKGROUND), m_pFrame(frame),
      m_pOptions(options)
{
}

CDlgOptionChild::~CDlgOptionChild()
{
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

HWND CDlgOptionChild::CreatePage(const RECT& place)
{
    if (!Create())
        return nullptr;
    // Width and height come from the edges: left 10 and right 310 give 300.
    SetWindowPos(m_hWnd, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    return m_hWnd;
}

void CDlgOptionChild::Fill()
{
}

INT_PTR CDlgOptionChild::OnShowWindow(BOOL shown, UINT status)
{
    const INT_PTR result = CDialogColor::OnShowWindow(shown, status);
    if (shown)
        Fill();
    return result;
}

INT_PTR CDlgOptionChild::OnHelp()
{
    return m_pFrame->OnHelp();
}

void CDlgOptionChild::Changed()
{
    m_pFrame->SetApply(TRUE);
}

std::wstring CDlgOptionChild::Lang(const char* key) const
{
    return m_pFrame->Lang(key);
}

void CDlgOptionChild::SetText(unsigned long id, const char* key) const
{
    ::SetWindowTextW(GetDlgItem(m_hWnd, static_cast<int>(id)), Lang(key).c_str());
}
