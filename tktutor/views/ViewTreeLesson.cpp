/*
 * Shows two lesson trees, one for each tab, and puts the selected entry into the lesson view. Tree
 * messages come in through OnNotify: OnSelchanging first lets SaveEdits settle unsaved text, then
 * OnSelchanged passes the new lesson on. Changing tabs by click, creating a lesson and hiding the
 * window go through SaveEdits too. Two flags cover messages that arrive in the middle of other
 * work: m_bFilling marks trees being emptied or filled, and m_bAsking marks a save in progress.
 * Results that concern the rest of the program are sent to the parent as commands.
 */
#include "tktutor/views/ViewTreeLesson.h"

#include "tkbase/Bitmap.h"
#include "tkbase/ListRGBA.h"
#include "tkbase/MsgBox.h"
#include "tktutor/model/Lesson.h"
#include "tktutor/model/LessonList.h"
#include "tktutor/model/LessonName.h"
#include "tktutor/views/ViewLesson.h"
#include "tkui/Panel.h"
#include "tkui/TabCtrl.h"

#include <shlwapi.h>

#include <string>

namespace TK {

namespace {

const wchar_t USER_SECTION[] = L"User";

// Decides which entries may be renamed and have the delete button enabled. Null gives false, and
// so does an entry with a section other than 0. The parent's name is wrapped in a wstring so that
// characters are compared, not pointers.
bool IsUserLesson(CLesson* lesson)
{
    return lesson && lesson->GetSection() == 0 &&
           std::wstring(lesson->GetParentName()) == USER_SECTION;
}

// Sets a flag for the life of a scope.
class CFlagScope {
public:
    // The old value is kept instead of assuming 0, so scopes can nest: the outer one sets 0 to 1,
    // an inner one ends by restoring 1, and only the outer one's end brings back 0.
    explicit CFlagScope(int& flag) : m_Flag(flag), m_nOld(flag) { m_Flag = 1; }
    ~CFlagScope() { m_Flag = m_nOld; }
    // A copy would restore the flag a second time, at the end of its own life.
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;

private:
    int& m_Flag;
    int m_nOld;
};

} // namespace

CViewTreeLesson::CViewTreeLesson()
    : m_pViewLesson(nullptr), m_nActiveTab(0), m_bAsking(0), m_bFilling(0)
{
}

CViewTreeLesson::~CViewTreeLesson()
{
    // Done here while the trees still exist: members are destroyed after this body, so messages
    // sent by the closing windows still find them.
    DestroyWindow();
}

int CViewTreeLesson::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    if (!CStatic::Create(instance, parent, style | WS_CLIPCHILDREN, rect, id))
        return 0;
    RECT none = {0, 0, 0, 0};
    // The order of these calls gives the tree numbers used as tabs elsewhere: 0 for the course, 1
    // for the user's lessons.
    m_Trees.AddTree(instance, m_hWnd, 0, none, ID_TREE_COURSE);
    m_Trees.AddTree(instance, m_hWnd, 0, none, ID_TREE_USER);
    m_Trees.ShowTree(m_nActiveTab);
    return 1;
}

CTabCtrl* CViewTreeLesson::CreateTabs(HINSTANCE instance, const wchar_t* skinFolder)
{
    CTabCtrl* tabs = AddTabCtrl(instance, ID_TABS);
    if (tabs)
        tabs->SetBackImg((std::wstring(skinFolder) + L"1000.bmp").c_str());
    return tabs;
}

void CViewTreeLesson::AddCoursePanel(HINSTANCE instance, const wchar_t* skinFolder)
{
    if (CPanel* panel = AddPanel(instance, ID_COURSE_PANEL))
        panel->LoadBitmapW((std::wstring(skinFolder) + L"700.bmp").c_str(), 1);
    Update();
}

void CViewTreeLesson::AddUserPanel(HINSTANCE instance, const wchar_t* skinFolder)
{
    if (CPanel* panel = AddPanel(instance, ID_USER_PANEL)) {
        const std::wstring folder(skinFolder);
        panel->LoadBitmapW((folder + L"700.bmp").c_str(), 1);
        panel->AddButton(ID_NEW, (folder + L"750.bmp").c_str());
        panel->AddButton(ID_DELETE, (folder + L"751.bmp").c_str());
    }
    Update();
    // The new button takes its state from the current selection at once.
    UpdateDeleteButton();
}

void CViewTreeLesson::Update()
{
    if (!m_hWnd)
        return;
    // Named with its class, since the override of OnSize calls Update and would recurse.
    CSkin::OnSize(0, 0, 0);
    RECT child = {};
    GetPosChild(child);
    // The last two fields carry a width and a height, not edges: an area from 0,30 to 200,400
    // gives 0, 30, 200, 370.
    const RECT dest = {child.left, child.top, child.right - child.left, child.bottom - child.top};
    m_Trees.MoveWindow(dest);
}

void CViewTreeLesson::SetpLessonList(CLessonList* standard, CLessonList* user)
{
    m_Trees.SetpLessonList(0, standard);
    m_Trees.SetpLessonList(1, user);
}

void CViewTreeLesson::SetActiveTab(unsigned long tab)
{
    // Neither asks about unsaved edits nor tells the parent, as OnChangedTab does.
    CSkin::SetActiveTab(tab);
    m_nActiveTab = tab;
    ShowWindow(SW_SHOW);
    ShowPanel(tab);
    // The panel's buttons lie beside the panel, over what the other panel
    // drew: all of it is drawn again.
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

int CViewTreeLesson::FillLesson(unsigned long mode)
{
    int filled = 0;
    {
        // Emptying a tree can move its selection. With the flag set, OnSelchanging lets that pass
        // without a question and OnSelchanged ignores an empty selection. The block ends before
        // the lesson is shown, so the flag is back to its old value by then.
        CFlagScope filling(m_bFilling);
        m_Trees.DeleteAllItems(m_nActiveTab);
        filled = m_Trees.FillLesson(m_nActiveTab, mode);
    }
    if (filled)
        SetLessonToView();
    UpdateDeleteButton();
    return filled;
}

void CViewTreeLesson::DeleteAllLessons()
{
    // Empties the active tab's tree only and leaves the lesson view alone; DropLessons covers
    // every tree and the view.
    CFlagScope filling(m_bFilling);
    m_Trees.Init(m_nActiveTab);
    m_Trees.DeleteAllItems(m_nActiveTab);
}

void CViewTreeLesson::DropLessons()
{
    CFlagScope filling(m_bFilling);
    for (unsigned long tab = 0; tab < m_Trees.GetCount(); ++tab)
        m_Trees.DeleteAllItems(tab);
    if (m_pViewLesson) {
        // The view was handed a plain pointer to a lesson, so it has to let go of it along with
        // the trees.
        m_pViewLesson->SetpLesson(nullptr);
        m_pViewLesson->EmptyText();
    }
}

void CViewTreeLesson::SetLessonToView()
{
    CLessonList* list = m_Trees.GetpLessonList(m_nActiveTab);
    if (!list || !m_pViewLesson)
        return;
    const unsigned long id = GetSelectedID();
    // NO_ID stands for no selection and must not be looked up in the list.
    CLesson* lesson = id == CTreeLesson::NO_ID ? nullptr : list->Get(id);
    // Set before any text, because SetText also updates the property table, which works on the
    // lesson it was given.
    m_pViewLesson->SetpLesson(lesson);
    if (!lesson) {
        m_pViewLesson->EmptyText();
        return;
    }
    // The help text goes in after EmptyText has disabled the editor, with no EnableWindow call as
    // in the branch for section 0.
    if (lesson->GetSection() == 2) {
        m_pViewLesson->EmptyText();
        m_pViewLesson->SetText(m_TextHelp.GetW());
    } else if (lesson->GetSection() != 0) {
        m_pViewLesson->EmptyText();
    } else {
        m_pViewLesson->EnableWindow(TRUE);
        m_pViewLesson->SetText(lesson->GetTextW(0));
    }
}

void CViewTreeLesson::UpdateDeleteButton()
{
    CPanel* panel = GetpPanel(1);
    if (!panel)
        return;
    CLessonList* list = m_Trees.GetpLessonList(m_nActiveTab);
    const unsigned long id = GetSelectedID();
    // A missing list, no selection and an unknown id all end as null, which disables the button.
    CLesson* lesson = list && id != CTreeLesson::NO_ID ? list->Get(id) : nullptr;
    panel->EnableCtrl(ID_DELETE, IsUserLesson(lesson));
}

int CViewTreeLesson::SaveEdits()
{
    // 1 tells the caller to go on. It is also the answer while a save is already running further
    // up the call stack, so messages raised by its dialog do not ask again.
    if (!m_pViewLesson || !m_pViewLesson->GetWasEdit() || m_bAsking)
        return 1;
    CFlagScope asking(m_bAsking);
    return m_pViewLesson->TrySaveLesson();
}

void CViewTreeLesson::SendParent(UINT command)
{
    if (HWND parent = m_hWnd ? GetParent(m_hWnd) : nullptr)
        SendMessageW(parent, WM_COMMAND, command, reinterpret_cast<LPARAM>(m_hWnd));
}

int CViewTreeLesson::IsOwnTree(HWND window) const
{
    // A null window never matches, not even a tree that has no handle yet.
    for (unsigned long tab = 0; tab < m_Trees.GetCount(); ++tab)
        if (window && m_Trees.Get(tab)->GetHandle() == window)
            return 1;
    return 0;
}

HWND CViewTreeLesson::SetFocus()
{
    CTreeLesson* tree = ActiveTree();
    return tree ? tree->SetFocus() : nullptr;
}

BOOL CViewTreeLesson::ShowWindow(int cmdShow)
{
    // Asked while the window is still visible; a refusal does not stop the hiding.
    if (cmdShow == SW_HIDE)
        SaveEdits();
    m_Trees.ShowTree(m_nActiveTab);
    return CStatic::ShowWindow(cmdShow);
}

int CViewTreeLesson::LoadBitmapW(const wchar_t* path, DWORD flags)
{
    if (!CSkin::LoadBitmapW(path, flags))
        return 0;
    // The picture serves as a colour table and must have exactly two pixels, for example 2 by 1.
    // With another count the trees keep their colours and the result is 0.
    CListRGBA colours;
    if (!ImportDibToRGBA(m_Dib, colours, static_cast<unsigned long>(-1),
                         static_cast<unsigned long>(-1)) ||
        colours.size() != 2)
        return 0;
    m_Trees.SetColor(colours[0].GetCOLORREF(), colours[1].GetCOLORREF());
    return 1;
}

// Nothing to paint here: the trees are windows of their own and draw themselves.
void CViewTreeLesson::Draw(HDC) {}

int CViewTreeLesson::OnSize(UINT type, int width, int height)
{
    CStatic::OnSize(type, width, height);
    Update();
    return 0;
}

int CViewTreeLesson::TranslateAcceleratorW(MSG* msg)
{
    // An open label editor in either tree needs the keys for itself, so none is translated into a
    // command until it closes.
    for (unsigned long tab = 0; tab < m_Trees.GetCount(); ++tab)
        if (TreeView_GetEditControl(m_Trees.Get(tab)->GetHandle()))
            return 0;
    return CStatic::TranslateAcceleratorW(msg);
}

LRESULT CViewTreeLesson::OnNotify(WPARAM wParam, NMHDR* header)
{
    if (!header || !IsOwnTree(header->hwndFrom))
        return CStatic::OnNotify(wParam, header);
    LRESULT result = 0;
    switch (header->code) {
    // The two label messages return at once and are not passed to the parent, because the tree
    // acts on the value returned here.
    case TVN_ENDLABELEDITW:
        return OnEndLabelEdit(reinterpret_cast<NMTVDISPINFOW*>(header));
    case TVN_BEGINLABELEDITW:
        return OnBeginLabelEdit(reinterpret_cast<NMTVDISPINFOW*>(header));
    case TVN_SELCHANGEDW:
        OnSelchanged(reinterpret_cast<NMTREEVIEWW*>(header));
        break;
    case TVN_SELCHANGINGW:
        result = OnSelchanging(reinterpret_cast<NMTREEVIEWW*>(header));
        break;
    case TVN_ITEMEXPANDEDW:
        OnItemexpanded(reinterpret_cast<NMTREEVIEWW*>(header));
        break;
    case NM_CLICK:
        OnClick();
        break;
    default:
        break;
    }
    // The parent is informed, but its answer is dropped: the tree gets the result worked out
    // above.
    if (HWND parent = GetParent(m_hWnd))
        SendMessageW(parent, WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(header));
    return result;
}

void CViewTreeLesson::OnSelchanged(NMTREEVIEWW* info)
{
    // With a null item the lParam names no entry and must not be used as an id.
    if (m_bFilling && !info->itemNew.hItem)
        return;
    if (!m_Trees.SelectItem(m_nActiveTab, static_cast<unsigned long>(info->itemNew.lParam)))
        return;
    UpdateDeleteButton();
    SetLessonToView();
}

LRESULT CViewTreeLesson::OnSelchanging(NMTREEVIEWW*)
{
    // Asked before the editor shows another entry, while it still holds
    // the edited lesson; declined, the edits and the selection stay.
    if (m_bFilling)
        return 0;
    // The tree reads 1 as a refusal, the reverse of what SaveEdits returns.
    return SaveEdits() ? 0 : 1;
}

void CViewTreeLesson::OnItemexpanded(NMTREEVIEWW* info)
{
    if (CTreeLesson* tree = ActiveTree())
        tree->SetIconState(info->itemNew.hItem, info->action == TVE_EXPAND
                                                    ? CTreeLesson::ICON_OPEN
                                                    : CTreeLesson::ICON_CLOSED);
}

void CViewTreeLesson::OnClick()
{
    CTreeLesson* tree = ActiveTree();
    if (!tree)
        return;
    TVHITTESTINFO hit = {};
    // NM_CLICK brings no position, so the cursor's is taken and converted from screen to client
    // coordinates for the hit test.
    GetCursorPos(&hit.pt);
    ::ScreenToClient(tree->GetHandle(), &hit.pt);
    // A selection change started in here passes through OnSelchanging, which can refuse it; hence
    // the comparison with the clicked item afterwards.
    if (!m_Trees.ClickBegin(m_nActiveTab, hit))
        return;
    // The learner kept unsaved edits of another entry: nothing more.
    if (TreeView_GetSelection(tree->GetHandle()) != hit.hItem)
        return;
    if (m_Trees.ClickEnd(m_nActiveTab, hit))
        SendParent(CMD_ACTIVATE);
    UpdateDeleteButton();
}

LRESULT CViewTreeLesson::OnBeginLabelEdit(NMTVDISPINFOW* info)
{
    CTreeLesson* tree = ActiveTree();
    CLessonList* list = m_Trees.GetpLessonList(m_nActiveTab);
    if (!tree || !list)
        return 1;
    const unsigned long id = static_cast<unsigned long>(tree->GetItemParam(info->item.hItem));
    // Here 1 forbids the edit, while in OnEndLabelEdit 1 accepts the new label.
    return IsUserLesson(list->Get(id)) ? 0 : 1;
}

LRESULT CViewTreeLesson::OnEndLabelEdit(NMTVDISPINFOW* info)
{
    CTreeLesson* tree = ActiveTree();
    CLessonList* list = m_Trees.GetpLessonList(m_nActiveTab);
    // The text is null when the learner cancelled the edit.
    if (!tree || !list || !info->item.pszText)
        return 0;
    // Some tree controls end the edit a second time while they hide it,
    // when it loses the focus: only the edit the learner sees counts.
    HWND edit = TreeView_GetEditControl(tree->GetHandle());
    if (edit && !::IsWindowVisible(edit))
        return 0;
    // Copied because the buffer belongs to the control and the name is still needed after other
    // calls.
    const std::wstring name = info->item.pszText;
    const unsigned long id = static_cast<unsigned long>(tree->GetItemParam(info->item.hItem));
    CLesson* lesson = list->Get(id);
    if (!IsUserLesson(lesson) || name == lesson->GetName())
        return 0;
    const wchar_t* folder = list->GetPathUser();
    // Stays null as long as the name is acceptable; otherwise it points to the message to show.
    const CString* refusal = nullptr;
    switch (CheckLessonName(folder, name.c_str())) {
    case LESSON_NAME_OK:
        break;
    case LESSON_NAME_EMPTY:
        // An empty name is dropped without a message, and the old label stays.
        return 0;
    case LESSON_NAME_CHARS:
        refusal = &m_NameTexts.chars;
        break;
    case LESSON_NAME_DEVICE:
        refusal = &m_NameTexts.device;
        break;
    case LESSON_NAME_END:
        refusal = &m_NameTexts.end;
        break;
    default:
        refusal = &m_NameTexts.tooLong;
        break;
    }
    // Another lesson's file, unless only the case of this one's changes.
    const std::wstring target = std::wstring(folder) + L"\\" + name + L".txt";
    // Renaming "verbs" to "Verbs" compares as equal here, so the lesson's own file, which Windows
    // finds under either spelling, is not reported as taken.
    if (!refusal && _wcsicmp(name.c_str(), lesson->GetName()) != 0 &&
        PathFileExistsW(target.c_str()))
        refusal = &m_NameTexts.taken;
    if (refusal) {
        const std::wstring text = std::wstring(refusal->GetW()) + L"\r\n\r\n" + name;
        MsgBox(m_hWnd, text.c_str(), m_NameTexts.caption.GetW(), MB_OK | MB_ICONWARNING);
        return 0;
    }
    // The tree takes the new label only if the rename worked, so label and lesson keep the same
    // name.
    return lesson->Rename(folder, name.c_str()) ? 1 : 0;
}

void CViewTreeLesson::OnNewLesson()
{
    // Declined edits stay in the editor, and so does the lesson.
    if (!SaveEdits())
        return;
    if (m_Trees.NewLesson(m_nActiveTab))
        SendParent(CMD_NEW_FILE);
}

void CViewTreeLesson::OnDeleteLesson()
{
    if (!m_Trees.DeleteLesson(m_nActiveTab))
        return;
    // The libraries are loaded again: the editor must not keep the lesson.
    if (m_pViewLesson) {
        // Comes before the messages below: they are sent, not posted, so the parent acts on them
        // at once.
        m_pViewLesson->SetpLesson(nullptr);
        m_pViewLesson->EmptyText();
    }
    SendParent(CMD_DELETED);
    SendParent(CMD_ACTIVATE);
}

void CViewTreeLesson::OnSwitchFocus()
{
    if (m_pViewLesson)
        m_pViewLesson->SetFocus();
}

void CViewTreeLesson::OnChangedTab(unsigned long tab)
{
    if (!SaveEdits()) {
        // The strip has checked the tab clicked; it shows the one kept.
        CSkin::SetActiveTab(m_nActiveTab);
        return;
    }
    // Changed only after SaveEdits has agreed, and before the parent is told, so that a FillLesson
    // called during the message works on the new tab.
    m_nActiveTab = tab;
    SendParent(CMD_TAB_CHANGED);
    ShowWindow(SW_SHOW);
    ShowPanel(tab);
    // The panel's buttons lie beside the panel, over what the other panel
    // drew: all of it is drawn again.
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CViewTreeLesson::OnCommand(UINT code, UINT id, HWND control)
{
    CStatic::OnCommand(code, id, control);
    switch (id) {
    case ID_NEW:
        OnNewLesson();
        break;
    case ID_DELETE:
        OnDeleteLesson();
        break;
    case ID_TAB_COURSE:
        OnChangedTab(0);
        break;
    case ID_TAB_USER:
        OnChangedTab(1);
        break;
    case CMD_ACTIVATE_SELECTED:
        m_Trees.ActivateSelectedItem(m_nActiveTab);
        // The parent gets the same command as for a click on an entry, so one handler serves both.
        SendParent(CMD_ACTIVATE);
        break;
    case CMD_SWITCH_FOCUS:
        OnSwitchFocus();
        break;
    default:
        break;
    }
}

} // namespace TK
