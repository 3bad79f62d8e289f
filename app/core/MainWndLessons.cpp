// The main window's lesson mode: the lesson tree (element 301) and the
// lesson editor (302), their tabs, panels, texts and keys, and what the
// window does when they report a new, deleted or saved lesson or a tab
// change.
#include "app/core/MainWnd.h"

#include "app/core/AppPaths.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DialogCommon.h"

#include "tkbase/IniTable.h"
#include "tkbase/MsgError.h"
#include "tktutor/model/LessonList.h"
#include "tktutor/views/TreeLesson.h"
#include "tktutor/views/ViewLesson.h"
#include "tktutor/views/ViewTreeLesson.h"

#include <string>

namespace {

// Connects the lesson tree and the editor to the user's document, which holds the libraries, the
// current course and lesson, and the remembered tabs. LinkLessonViews hands the views to each
// other and gives the tree its libraries, and ApplyLessonOptions builds their skin and language
// parts. Commands from the views enter through OnLessonCommand. A new or deleted lesson reloads
// the libraries first and then refills the tree through FillTreeCourse, because the tree shows
// what the document has loaded.
enum {
    CMD_NEW_FILE = 3002,
    CMD_DELETED = 3003,
    CMD_SAVED = 3004,
    CMD_ACTIVATE_SELECTED = 3005,
    CMD_TREE_FOCUS = 3006,
    CMD_EDITOR_FOCUS = 3007,
    CMD_TREE_TAB = 3012,
    CMD_EDITOR_TAB = 3013,
    ID_NEW = 750,
    ID_DELETE = 751,
    ID_SAVE = 800,
};

} // namespace

// Only 1004.bmp is probed. When the user's skin lacks it, the default skin's folder is returned,
// and all tab pictures then come from that one folder.
std::wstring CMainWnd::TabSkinFolder() const
{
    return UserSkinFolder(m_pDoc, L"1004.bmp");
}

// Nothing is linked unless both views and the document exist, so a half-made window is left
// untouched.
void CMainWnd::LinkLessonViews()
{
    if (!m_pTreeLesson || !m_pViewLesson || !m_pDoc)
        return;
    m_pTreeLesson->SetpViewLesson(m_pViewLesson);
    m_pViewLesson->SetpViewTreeLesson(m_pTreeLesson);
    m_pTreeLesson->SetpLessonList(m_pDoc->GetStandardLessons(), m_pDoc->GetUserLessons());
    m_pTreeLesson->SetTextHelp(LangText("AddonHelp").c_str());
}

// Can run again after a change of skin or language: old panels go first, then tabs, panels and
// texts are set anew.
void CMainWnd::ApplyLessonOptions()
{
    if (!m_pTreeLesson || !m_pViewLesson || !m_pDoc)
        return;
    const std::wstring folder = TabSkinFolder();
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const CWinPos* place = m_pDoc->GetWinPos();

    // Tabs and panels are made anew, in the skin now in use.
    m_pTreeLesson->RemovePanels();
    if (m_pTreeLesson->CreateTabs(instance, folder.c_str())) {
        m_pTreeLesson->AddTab(TK::CViewTreeLesson::ID_TAB_COURSE, (folder + L"1006.bmp").c_str(),
                              LangText("Course").c_str());
        m_pTreeLesson->AddTab(TK::CViewTreeLesson::ID_TAB_USER, (folder + L"1001.bmp").c_str(),
                              LangText("User").c_str());
    }
    // Panels are added even when CreateTabs returned 0; only the tab buttons depend on it.
    m_pTreeLesson->AddCoursePanel(instance, folder.c_str());
    m_pTreeLesson->AddUserPanel(instance, folder.c_str());
    m_pViewLesson->RemovePanels();
    if (m_pViewLesson->CreateTabs(instance, folder.c_str())) {
        m_pViewLesson->AddTab(TK::CViewLesson::ID_TAB_TEXT, (folder + L"1005.bmp").c_str(),
                              LangText("Text").c_str());
        m_pViewLesson->AddTab(TK::CViewLesson::ID_TAB_PROPERTIES, (folder + L"1003.bmp").c_str(),
                              LangText("Properties").c_str());
    }
    m_pViewLesson->AddTextPanel(instance, folder.c_str());
    m_pViewLesson->AddPropertyPanel(instance, folder.c_str());
    // The tabs were just rebuilt, so the remembered ones are chosen again, after the panels they
    // show have been added.
    m_pTreeLesson->SetActiveTab(place->m_nTreeTab);
    m_pViewLesson->SetActiveTab(place->m_nEditorTab);

    // The texts of the language now loaded.
    m_pTreeLesson->SetTextHelp(LangText("AddonHelp").c_str());
    m_pViewLesson->SetDlgConfirm(LangText("ConfChangeLesCap").c_str(),
                                 LangText("ConfChangeLesText").c_str());
    m_pViewLesson->SetCaptionProperties(LangText("Letter").c_str(), L"#", L"%",
                                        LangText("All").c_str());
    TK::SLessonEditorTexts editor;
    editor.tooLong = LangText("LessonTooLong").c_str();
    editor.charsLost = LangText("LessonCharsLost").c_str();
    editor.keepAsk = LangText("LessonKeepAsk").c_str();
    editor.saveFailed = LangText("LessonSaveFailed").c_str();
    m_pViewLesson->SetEditorTexts(editor);
    TK::SLessonNameTexts names;
    names.caption = LangText("LessonNameCap").c_str();
    names.chars = LangText("LessonNameChars").c_str();
    names.device = LangText("LessonNameDevice").c_str();
    names.end = LangText("LessonNameEnd").c_str();
    names.tooLong = LangText("LessonNameLong").c_str();
    names.taken = LangText("LessonNameTaken").c_str();
    m_pTreeLesson->SetNameTexts(names);
}

// A view that does not exist is skipped and does not count as a failure; 0 means that an existing
// view could not make its table. The counts 4 and 2 must follow the arrays when a key is added or
// removed.
int CMainWnd::CreateLessonAccelerators()
{
    ACCEL tree[] = {
        {FVIRTKEY | FCONTROL, 'N', ID_NEW},
        {FVIRTKEY, VK_DELETE, ID_DELETE},
        {FVIRTKEY | FCONTROL, 'Q', CMD_TREE_FOCUS},
        {FVIRTKEY, VK_SPACE, CMD_ACTIVATE_SELECTED},
    };
    // Ctrl+Q is in both tables with a different command, so its effect depends on which view has
    // the focus. Delete and Space stay out of this table because they are needed for typing text.
    ACCEL editor[] = {
        {FVIRTKEY | FCONTROL, 'S', ID_SAVE},
        {FVIRTKEY | FCONTROL, 'Q', CMD_EDITOR_FOCUS},
    };
    if (m_pTreeLesson && !m_pTreeLesson->CreateAccelerators(tree, 4))
        return 0;
    if (m_pViewLesson && !m_pViewLesson->CreateAccelerators(editor, 2))
        return 0;
    return 1;
}

// Returns 1 when the command was handled here. Other ids, including the focus and activate
// commands declared above, give 0 and are left to the caller.
int CMainWnd::OnLessonCommand(UINT id)
{
    switch (id) {
    case CMD_NEW_FILE:
        OnLessonsChanged();
        return 1;
    case CMD_DELETED:
        OnLessonDeleted();
        return 1;
    case CMD_SAVED:
        OnLessonSaved();
        return 1;
    case CMD_TREE_TAB:
        OnTreeTab();
        return 1;
    case CMD_EDITOR_TAB:
        OnEditorTab();
        return 1;
    default:
        return 0;
    }
}

// True for the tree's own window and for any window nested in it, at any depth.
int CMainWnd::IsLessonTree(HWND window) const
{
    if (!m_pTreeLesson || !window)
        return 0;
    HWND view = m_pTreeLesson->GetHandle();
    return view && (window == view || IsChild(view, window)) ? 1 : 0;
}

LRESULT CMainWnd::OnNotify(WPARAM wParam, NMHDR* header)
{
    if (!header || !IsLessonTree(header->hwndFrom))
        return CSkinWnd::OnNotify(wParam, header);
    // The tree view has handled it; the window keeps the selection.
    if (header->code == NM_CLICK && m_pDoc) {
        const unsigned long id = m_pTreeLesson->GetSelectedID();
        // A click that leaves nothing selected keeps the document's earlier selection.
        if (id != TK::CTreeLesson::NO_ID)
            m_pDoc->SetSelectLesson(id);
    }
    return 0;
}

// Refills one course's tree, which need not be the visible one: the course is made the active tab
// for the work, and the remembered tab is put back at the end. Selection and active lesson are set
// only for the course being typed. With course 0 current, a call for course 1 just fills its list.
void CMainWnd::FillTreeCourse(int course, int how)
{
    if (!m_pDoc || !m_pTreeLesson)
        return;
    const unsigned long tab = static_cast<unsigned long>(course);
    const bool current = m_pDoc->GetCourseID() == tab;
    m_pTreeLesson->SetActiveNumTab(tab);
    m_pTreeLesson->SetpLessonList(m_pDoc->GetStandardLessons(), m_pDoc->GetUserLessons());
    // The selection is given before the fill and the active lesson is marked after it, when the
    // items exist.
    if (current)
        m_pTreeLesson->SetSelectedID(m_pDoc->GetSelectLesson());
    m_pTreeLesson->FillLesson(static_cast<unsigned long>(how));
    if (current)
        m_pTreeLesson->ActivateItem(m_pDoc->GetLessonID());
    m_pTreeLesson->SetActiveNumTab(m_pDoc->GetWinPos()->m_nTreeTab);
}

void CMainWnd::ReloadLessons()
{
    // The editor must not keep a lesson of the libraries about to go.
    if (m_pTreeLesson)
        m_pTreeLesson->DropLessons();
    if (m_pDoc)
        m_pDoc->LoadLessons();
}

void CMainWnd::OnLessonsChanged()
{
    if (!m_pTreeLesson)
        return;
    ReloadLessons();
    FillTreeCourse(static_cast<int>(m_pTreeLesson->GetActiveNumTab()), 2);
}

void CMainWnd::OnLessonDeleted()
{
    if (!m_pDoc || !m_pTreeLesson)
        return;
    ReloadLessons();
    const unsigned long tab = m_pTreeLesson->GetActiveNumTab();
    // The last user lesson is gone, so the document moves to lesson 1 of course 0. This must
    // precede the fills, since FillTreeCourse compares the course id: course 0 then gets the
    // selection and active mark, course 1 is only emptied.
    if (tab == 1 && !m_pDoc->GetUserLessons()->GetCount()) {
        m_pDoc->SetCourseID(0);
        m_pDoc->SetLesson(1);
        m_pDoc->SetSelectLesson(1);
        FillTreeCourse(0, 1);
        FillTreeCourse(1, 1);
        ShowTreeLesson();
        return;
    }
    const unsigned long selected = m_pTreeLesson->GetSelectedID();
    m_pDoc->SetSelectLesson(selected);
    // The lesson being typed was the one deleted: its predecessor follows,
    // in the library it was deleted from only.
    if (m_pDoc->GetCourseID() == tab && m_pDoc->GetLessonID() == selected + 1)
        m_pDoc->SetPrevLesson();
    FillTreeCourse(static_cast<int>(tab), 1);
}

// The tab is stored first, as FillTreeCourse and ApplyLessonOptions restore it from there.
void CMainWnd::OnTreeTab()
{
    if (!m_pDoc || !m_pTreeLesson)
        return;
    const unsigned long tab = m_pTreeLesson->GetActiveNumTab();
    m_pDoc->GetWinPos()->m_nTreeTab = static_cast<unsigned short>(tab);
    // An empty user course has no lesson to stand on, so lesson, letter index and selection go to
    // 0 before the view is updated.
    if (tab == 1 && !m_pDoc->GetUserLessons()->GetCount() && m_pDoc->GetCourseID() == 1) {
        m_pDoc->SetLesson(0);
        m_pDoc->SetLetterIndex(0);
        m_pDoc->SetSelectLesson(0);
    }
    ShowTreeLesson();
}

void CMainWnd::OnEditorTab()
{
    if (!m_pDoc || !m_pViewLesson)
        return;
    m_pDoc->GetWinPos()->m_nEditorTab = static_cast<unsigned short>(m_pViewLesson->GetActiveNumTab());
    m_pViewLesson->UpdateProperty();
}

void CMainWnd::OnLessonSaved()
{
    OnActivateLesson();
}

// Returns 0 without a tree and leaves both outputs unwritten. With no active lesson, the id is -1
// and the result is still 1.
int CMainWnd::GetTreeChoice(unsigned long* course, long* id)
{
    if (!m_pTreeLesson)
        return 0;
    *course = m_pTreeLesson->GetActiveNumTab();
    const unsigned long active = m_pTreeLesson->GetActiveID();
    *id = active == TK::CTreeLesson::NO_ID ? -1 : static_cast<long>(active);
    return 1;
}

void CMainWnd::ShowTreeLesson()
{
    if (m_pTreeLesson)
        m_pTreeLesson->SetLessonToView();
}

void CMainWnd::RefreshTreeLesson()
{
    if (!m_pDoc || !m_pTreeLesson)
        return;
    const unsigned long course = m_pDoc->GetCourseID();
    // Marks belong only to the course being typed. If the tree shows the other course, or the user
    // library is empty, its items are left alone.
    if (m_pTreeLesson->GetActiveNumTab() != course ||
        (course == 1 && !m_pDoc->GetUserLessons()->GetCount()))
        return;
    m_pTreeLesson->ActivateItem(m_pDoc->GetLessonID());
    m_pTreeLesson->Trees().SelectItem(course, m_pDoc->GetSelectLesson());
}
