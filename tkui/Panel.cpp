/*
 * Builds a row of buttons that the panel owns but that live on the panel's parent window, as its
 * siblings. Create must come first, because it records that parent; each Add then places a button
 * at the row's present width. Calls by identifier search the row.
 */
#include "tkui/Panel.h"

#include "tkui/Button.h"
#include "tkui/StripTools.h"

namespace TK {

CPanel::CPanel() : m_hParent(nullptr) {}

CPanel::~CPanel()
{
    for (CButton* button : m_Ctrls)
        delete button;
}

int CPanel::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    const int made = Strip::Create(*this, instance, parent, style, rect, id);
    m_hParent = parent;
    return made;
}

CButton* CPanel::Add(DWORD id, const wchar_t* picture, DWORD style)
{
    // No parent is known before Create, so nothing is allocated.
    if (!m_hParent)
        return nullptr;
    // The size comes from the picture.
    const CRect rect(GetWidht(), m_rcDest.top, 1, 1);
    // The 1 x 1 size is a placeholder until the picture is loaded.
    return Strip::Add(*this, m_Ctrls, new CButton, m_hParent, style, id, rect,
                      Strip::BUTTON_PLACEMENT, picture, nullptr);
}

CButton* CPanel::AddButton(DWORD id, const wchar_t* picture)
{
    return Add(id, picture, BS_PUSHBUTTON);
}

CButton* CPanel::AddCheckBox(DWORD id, const wchar_t* picture)
{
    return Add(id, picture, BS_CHECKBOX);
}

CButton* CPanel::GetCtrl(DWORD id)
{
    return Strip::Find(m_Ctrls, id);
}

BOOL CPanel::GetEnableCtrl(DWORD id)
{
    CButton* button = GetCtrl(id);
    return button ? button->IsWindowEnabled() : FALSE;
}

void CPanel::EnableCtrl(DWORD id, BOOL enable)
{
    if (CButton* button = GetCtrl(id)) {
        button->EnableWindow(enable);
        button->Invalidate(FALSE);
    }
}

void CPanel::SetCheck(DWORD id, int check)
{
    // Goes through the whole row, so controls that share an identifier change together.
    for (CButton* button : m_Ctrls)
        if (button->GetID() == id)
            button->SetCheck(check);
}

unsigned short CPanel::GetWidht()
{
    return Strip::Width(m_Ctrls);
}

unsigned short CPanel::GetHeight()
{
    return Strip::Height(m_Ctrls, m_Dib);
}

BOOL CPanel::ShowWindow(int cmdShow)
{
    // The buttons are not children of the panel's window, so hiding that alone would leave them on
    // screen.
    for (CButton* button : m_Ctrls)
        button->ShowWindow(cmdShow);
    return CStatic::ShowWindow(cmdShow);
}

void CPanel::Draw(HDC dc)
{
    DrawStretched(dc);
}

int CPanel::OnSize(UINT, int, int)
{
    return 0;
}

} // namespace TK
