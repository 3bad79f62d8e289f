/*
 * Puts a score table into a skinned window and keeps it in step with a graph view. A click is
 * turned into a row, which becomes the active row here and the active point there. Commands go on
 * to the graph's window before the two tab ids are handled, and a tab change is reported to the
 * parent.
 */
#include "tktutor/views/ViewScore.h"

#include "tkbase/Bitmap.h"
#include "tktutor/views/ViewGraph.h"
#include "tkui/TabCtrl.h"

#include <string>

namespace TK {

namespace {

const unsigned long kAll = static_cast<unsigned long>(-1);
const int kBarMargin = 16; // the table keeps it free right of its bar

} // namespace

CViewScore::CViewScore() : m_pViewGraph(nullptr), m_nActiveTab(0) {}

CViewScore::~CViewScore() {}

int CViewScore::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    // The table covers the view: the view never paints over it.
    const int made = CStatic::Create(instance, parent, style | WS_CLIPCHILDREN, rect, id);
    if (!made)
        return made;
    RECT inside = {0, 0, rect.right, rect.bottom};
    m_Score.Create(instance, m_hWnd, WS_VISIBLE, inside, id);
    CStatic::ShowWindow(SW_HIDE);
    return made;
}

CTabCtrl* CViewScore::CreateTabs(HINSTANCE instance, const wchar_t* folder)
{
    CTabCtrl* tabs = AddTabCtrl(instance, ID_TABS);
    if (tabs)
        tabs->SetBackImg((std::wstring(folder ? folder : L"") + L"1000.bmp").c_str());
    return tabs;
}

int CViewScore::LoadBitmapW(const wchar_t* path, DWORD flags)
{
    if (!CStatic::LoadBitmapW(path, flags))
        return 0;
    CListRGBA colours;
    // If the colours cannot be read, the table keeps its format and the load still returns 1.
    if (ImportDibToRGBA(m_Dib, colours, kAll, kAll))
        m_Score.SetFormat(colours);
    return 1;
}

void CViewScore::Update()
{
    RECT content = {};
    GetPosChild(content);
    // A free area ending at 300 gives the table a right edge of 316.
    content.right += kBarMargin;
    m_Score.Move(content);
}

int CViewScore::OnSize(UINT type, int width, int height)
{
    const int result = CStatic::OnSize(type, width, height);
    Update();
    return result;
}

BOOL CViewScore::ShowWindow(int command)
{
    m_Score.Show(command);
    return CStatic::ShowWindow(command);
}

void CViewScore::Draw(HDC dc)
{
    m_Score.Draw(dc);
}

void CViewScore::OnCommand(UINT code, UINT id, HWND control)
{
    CStatic::OnCommand(code, id, control);
    // The graph view may be set before it has a window. Only the id is passed on, without the
    // notification code.
    if (m_pViewGraph && m_pViewGraph->GetHandle())
        SendMessageW(m_pViewGraph->GetHandle(), WM_COMMAND, id, reinterpret_cast<LPARAM>(control));
    if (id == ID_TAB_COURSE)
        OnChangedTab(0);
    else if (id == ID_TAB_LESSON)
        OnChangedTab(1);
}

void CViewScore::OnChangedTab(DWORD tab)
{
    // Stored first, so a parent that asks for the active tab during the message gets the new one.
    m_nActiveTab = tab;
    if (m_hWnd)
        SendMessageW(::GetParent(m_hWnd), WM_COMMAND, NOTIFY_TAB, 0);
    ShowWindow(SW_SHOW);
}

void CViewScore::SetActiveTab(DWORD tab)
{
    CStatic::SetActiveTab(tab);
    m_nActiveTab = tab;
    ShowWindow(SW_SHOW);
}

void CViewScore::OnLButtonDown(UINT, int x, int y)
{
    if (!m_pViewGraph)
        return;
    // -1 means that the click met no row; the selection then stays.
    const int row = m_Score.Hit(x, y);
    if (row == -1)
        return;
    SetActiveRow(static_cast<DWORD>(row));
    m_pViewGraph->SetActivePoint(static_cast<DWORD>(row));
}

void CViewScore::SetActiveRow(DWORD row)
{
    m_Score.SetActiveRow(row);
    // FALSE repaints without erasing the background first.
    m_Score.GetTable().Invalidate(FALSE);
}

void CViewScore::SetActiveLastRow()
{
    m_Score.SetActiveLastRow();
    m_Score.GetTable().Invalidate(FALSE);
}

void CViewScore::SetActiveColumn(DWORD column)
{
    m_Score.SetActiveColumn(column);
    m_Score.GetTable().Invalidate(FALSE);
}

} // namespace TK
