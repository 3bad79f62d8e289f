/*
 * Holds a lesson's text editor and its property table in one window, laid over the same area, and
 * lets the active tab decide which of them shows. The enabled state of the save button stands for
 * unsaved edits: a change in the visible editor switches it on, and showing, emptying or saving a
 * text switches it off. The button is looked up on panel 0, so the text panel has to be added
 * before the property panel. Commands arrive in OnCommand, which saves, changes tabs or passes the
 * focus on, and sends word of saves and tab changes to the parent.
 */
#include "tktutor/views/ViewLesson.h"

#include "tktutor/views/ViewTreeLesson.h"
#include "tkui/Panel.h"
#include "tkui/TabCtrl.h"

#include <string>

namespace TK {

CViewLesson::CViewLesson() : m_pViewTreeLesson(nullptr), m_nActiveTab(0) {}

CViewLesson::~CViewLesson()
{
    // The children go with the panel's window; their objects after it.
    DestroyWindow();
}

int CViewLesson::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    if (!CStatic::Create(instance, parent, style | WS_CLIPCHILDREN, rect, id))
        return 0;
    CStatic::ShowWindow(SW_HIDE);
    // Both start with no size; Update places them when a panel is added or the window is resized.
    RECT none = {0, 0, 0, 0};
    m_Editor.Create(instance, m_hWnd, 0, none, CLessonEditor::ID);
    m_Property.Create(instance, m_hWnd, 0, none, CLessonProperty::ID);
    return 1;
}

CTabCtrl* CViewLesson::CreateTabs(HINSTANCE instance, const wchar_t* skinFolder)
{
    CTabCtrl* tabs = AddTabCtrl(instance, ID_TABS);
    if (tabs)
        tabs->SetBackImg((std::wstring(skinFolder) + L"1000.bmp").c_str());
    return tabs;
}

void CViewLesson::AddTextPanel(HINSTANCE instance, const wchar_t* skinFolder)
{
    if (CPanel* panel = AddPanel(instance, ID_TEXT_PANEL)) {
        panel->LoadBitmapW((std::wstring(skinFolder) + L"700.bmp").c_str(), 1);
        panel->AddButton(ID_SAVE, (std::wstring(skinFolder) + L"800.bmp").c_str());
        // GetWasEdit reads this button, so an enabled one would report edits before any were made.
        panel->EnableCtrl(ID_SAVE, FALSE);
    }
    Update();
}

void CViewLesson::AddPropertyPanel(HINSTANCE instance, const wchar_t* skinFolder)
{
    if (CPanel* panel = AddPanel(instance, ID_PROPERTY_PANEL))
        panel->LoadBitmapW((std::wstring(skinFolder) + L"700.bmp").c_str(), 1);
    Update();
}

void CViewLesson::Update()
{
    if (!m_hWnd)
        return;
    // Called by its class name: a plain OnSize would reach the override, which calls Update again
    // without end.
    CSkin::OnSize(0, 0, 0);
    RECT child = {};
    GetPosChild(child);
    // MoveWindow wants a width and a height: an area from 10,40 to 310,240 becomes 300 by 200.
    for (CEdit* control : {static_cast<CEdit*>(&m_Editor), static_cast<CEdit*>(&m_Property)})
        control->CWnd::MoveWindow(child.left, child.top, child.right - child.left,
                                  child.bottom - child.top, TRUE);
}

void CViewLesson::SetpLesson(CLesson* lesson)
{
    m_Editor.SetpLesson(lesson);
    m_Property.SetpLesson(lesson);
}

void CViewLesson::SetText(const wchar_t* text)
{
    // The text goes in before the button is disabled, so a change message raised by it cannot
    // leave the button enabled.
    m_Editor.SetText(text);
    // What was being edited is no longer shown.
    EnableSave(FALSE);
    UpdateProperty();
}

void CViewLesson::EmptyText()
{
    m_Editor.EmptyText();
    m_Property.EmptyText();
    EnableSave(FALSE);
}

BOOL CViewLesson::EnableWindow(BOOL enable)
{
    m_Editor.EnableWindow(enable);
    m_Property.EnableWindow(enable);
    // Enabling does not bring the table back; it is filled again by UpdateProperty, which SetText
    // calls.
    if (!enable)
        m_Property.SetText(L"");
    return TRUE;
}

BOOL CViewLesson::IsWindowEnabled()
{
    return m_Editor.IsWindowEnabled();
}

void CViewLesson::EnableSave(BOOL enable)
{
    if (CPanel* panel = GetpPanel(0))
        panel->EnableCtrl(ID_SAVE, enable);
}

int CViewLesson::GetWasEdit()
{
    CPanel* panel = GetpPanel(0);
    return panel && panel->GetEnableCtrl(ID_SAVE) ? 1 : 0;
}

int CViewLesson::SaveLesson()
{
    // On failure the button stays enabled, so the text still counts as unsaved.
    if (!m_Editor.SaveLesson())
        return 0;
    EnableSave(FALSE);
    UpdateProperty();
    return 1;
}

int CViewLesson::TrySaveLesson()
{
    if (!m_Editor.TrySaveLesson())
        return 0;
    EnableSave(FALSE);
    UpdateProperty();
    return 1;
}

void CViewLesson::SetDlgConfirm(const wchar_t* caption, const wchar_t* text)
{
    m_Editor.SetDlgConfirm(caption, text);
}

void CViewLesson::SetCaptionProperties(const wchar_t* character, const wchar_t* count,
                                       const wchar_t* share, const wchar_t* total)
{
    m_Property.SetCaptionTable(character, count, share, total);
}

void CViewLesson::SetActiveTab(unsigned long tab)
{
    // Unlike OnChangedTab this does not notify the parent. The number is stored before ShowWindow,
    // which picks the visible child by it.
    CSkin::SetActiveTab(tab);
    m_nActiveTab = tab;
    ShowWindow(SW_SHOW);
    ShowPanel(tab);
    // The panel's buttons lie beside the panel, over what the other panel
    // drew: all of it is drawn again.
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

HWND CViewLesson::SetFocus()
{
    return m_nActiveTab == 1 ? m_Property.SetFocus() : m_Editor.SetFocus();
}

BOOL CViewLesson::ShowWindow(int cmdShow)
{
    // The tab alone decides here, whatever cmdShow is; a hidden parent window hides its children
    // anyway.
    m_Editor.ShowWindow(m_nActiveTab == 0 ? SW_SHOW : SW_HIDE);
    m_Property.ShowWindow(m_nActiveTab == 1 ? SW_SHOW : SW_HIDE);
    return CStatic::ShowWindow(cmdShow);
}

int CViewLesson::OnSize(UINT type, int width, int height)
{
    CStatic::OnSize(type, width, height);
    Update();
    return 0;
}

void CViewLesson::SendParent(UINT command)
{
    // Sent rather than posted, so the parent has dealt with the command before this returns.
    if (HWND parent = m_hWnd ? GetParent(m_hWnd) : nullptr)
        SendMessageW(parent, WM_COMMAND, command, reinterpret_cast<LPARAM>(m_hWnd));
}

void CViewLesson::OnCommand(UINT code, UINT id, HWND control)
{
    CStatic::OnCommand(code, id, control);
    switch (id) {
    case ID_SAVE:
        // Only a lesson that was written restarts: a declined or failed
        // save leaves everything as it was.
        if (GetWasEdit() && SaveLesson())
            SendParent(CMD_SAVED);
        break;
    case ID_TAB_TEXT:
        OnChangedTab(0);
        break;
    case ID_TAB_PROPERTIES:
        OnChangedTab(1);
        break;
    case CMD_SWITCH_FOCUS:
        OnSwitchFocus();
        break;
    case CLessonEditor::ID:
        // Changes that reach the editor while it is hidden are not counted as edits.
        if (code == EN_CHANGE && m_Editor.IsWindowVisible())
            EnableSave(TRUE);
        break;
    default:
        break;
    }
}

void CViewLesson::OnChangedTab(unsigned long tab)
{
    // Stored before the parent is told, so that GetActiveNumTab already gives the new tab while
    // the parent handles the message.
    m_nActiveTab = tab;
    SendParent(CMD_TAB_CHANGED);
    ShowWindow(SW_SHOW);
    ShowPanel(tab);
    // The panel's buttons lie beside the panel, over what the other panel
    // drew: all of it is drawn again.
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CViewLesson::OnSwitchFocus()
{
    if (m_pViewTreeLesson)
        m_pViewTreeLesson->SetFocus();
}

} // namespace TK
