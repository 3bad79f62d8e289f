/*
 * Builds a tree control from a lesson list and keeps two marks on it, the selection and the active
 * lesson, each held as an ID plus an item handle. An ID is the entry's position in the list and is
 * stored in the item's param, so it outlives a refill, while a handle is valid only until the
 * items are deleted. NewLesson and DeleteLesson work on the list and leave a name behind; a later
 * FillLesson(2) finds the item by that name, because positions may have shifted. Clearing the tree
 * has to come before refilling, since filling only adds.
 */
#include "tktutor/views/TreeLesson.h"

#include "tkbase/IniTable.h"
#include "tktutor/Module.h"
#include "tktutor/model/Lesson.h"
#include "tktutor/model/LessonList.h"
#include "tktutor/res/Resource.h"
#include "tkui/GdiTools.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <string>

namespace TK {

namespace {

// DeleteLesson accepts only lessons whose parent has this name. It is compared with the list's own
// section name, not with the translated text shown in the tree.
const wchar_t USER_SECTION[] = L"User";

// Small icon `index` of the shell's library, or null.
HICON ShellIcon(int index)
{
    // Only the small icon is asked for. The handle belongs to the caller, and Create destroys it
    // after adding it to the image list.
    HICON small = nullptr;
    if (ExtractIconExW(L"Shell32.DLL", index, nullptr, &small, 1) == 0)
        return nullptr;
    return small;
}

// The language table's keys are ANSI texts.
std::string AnsiKey(const wchar_t* name)
{
    // With a length of -1 the size includes the terminator, so 0 means failure and 1 an empty
    // name; both give an empty key.
    const int size = WideCharToMultiByte(CP_ACP, 0, name, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return std::string();
    std::string key(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, name, -1, &key[0], size, nullptr, nullptr);
    // Drops the terminator that the conversion wrote: "User" needs 5 bytes and becomes a key of
    // length 4.
    key.resize(static_cast<size_t>(size - 1));
    return key;
}

HICON TutorIcon(int id)
{
    // Loaded without LR_SHARED, so the caller owns the icon and may destroy it, just like one from
    // ShellIcon.
    return static_cast<HICON>(LoadImageW(GetTktutorModule(), MAKEINTRESOURCEW(id), IMAGE_ICON,
                                         16, 16, LR_DEFAULTCOLOR));
}

} // namespace

CTreeLesson::CTreeLesson()
    : m_hSelItem(nullptr), m_hActiveItem(nullptr), m_nCurID(NO_ID), m_nActiveID(NO_ID),
      m_bRenamePending(0), m_bClearing(0), m_pLessonList(nullptr), m_hFont(nullptr),
      m_hImageList(nullptr)
{
}

CTreeLesson::~CTreeLesson()
{
    // The control goes first: it must not draw with a freed list or font.
    DestroyWindow();
    if (m_hImageList)
        ImageList_Destroy(m_hImageList);
    ReplaceGdiObject(m_hFont, static_cast<HFONT>(nullptr));
}

int CTreeLesson::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    if (!CTree::Create(instance, parent, style, rect, id))
        return 0;
    // The image list and the font are made once and reused if the control is created again.
    if (!m_hImageList) {
        m_hImageList = ImageList_Create(16, 15, ILC_COLOR32 | ILC_MASK, 4, 0);
        // The order here fixes the image indexes and must match ICON_CLOSED, ICON_OPEN,
        // ICON_LESSON and ICON_ACTIVE (0 to 3).
        HICON icons[] = {ShellIcon(3), ShellIcon(4), TutorIcon(IDI_TK_LESSON),
                         TutorIcon(IDI_TK_ACTIVE_LESSON)};
        for (HICON& icon : icons) {
            // A missing shell icon still takes its place, so that the
            // indexes stay.
            if (!icon)
                icon = TutorIcon(IDI_TK_LESSON);
            // The image list keeps its own copy of the picture, so the icon can be destroyed at
            // once.
            ImageList_AddIcon(m_hImageList, icon);
            DestroyIcon(icon);
        }
    }
    TreeView_SetImageList(m_hWnd, m_hImageList, TVSIL_NORMAL);
    if (!m_hFont) {
        m_hFont = CreateFontW(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                              0, L"Tahoma");
        if (!m_hFont)
            m_hFont = CreateFontW(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0,
                                  0, 0, 0, L"");
    }
    // The control only borrows the font, which therefore has to live as long as the window does.
    SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), TRUE);
    return 1;
}

// Resets the bookkeeping only; the items in the control stay until DeleteAllItems.
void CTreeLesson::Init()
{
    m_hSelItem = m_hActiveItem = nullptr;
    m_nCurID = m_nActiveID = NO_ID;
    m_NameToSelect.Empty();
    m_bRenamePending = 0;
}

void CTreeLesson::OnSelchanged(NMHDR*, long*) {}
void CTreeLesson::OnSelchanging(NMHDR*, long*) {}
void CTreeLesson::OnCommand(UINT, UINT, HWND) {}

// One pass over the list, which must give each section before its lessons. With a section at 0,
// lessons at 1 and 2, a section at 3 and a lesson at 4, items 1 and 2 go below 0 and item 4 below
// 3. Lessons before the first section become top-level items.
void CTreeLesson::FillLesson()
{
    if (!m_pLessonList || !m_pLessonList->GetCount() || !m_pLessonList->GetpLangTable())
        return;
    const CIniTable* table = m_pLessonList->GetpLangTable();
    HTREEITEM section = nullptr;
    HTREEITEM previous = TVI_LAST;
    for (unsigned long id = 0; id < m_pLessonList->GetCount(); ++id) {
        CLesson* lesson = m_pLessonList->Get(id);
        if (lesson->GetSection()) {
            // The section's translation; a folder of the user's own
            // lessons has none and shows its name.
            std::wstring text = table->GetW(AnsiKey(lesson->GetName()));
            if (text.empty())
                text = lesson->GetName();
            section = AddItem(text.c_str(), id, TVI_ROOT, TVI_LAST, ICON_CLOSED);
            // An insert-after handle must be a sibling under the same parent, so each section
            // starts again with TVI_LAST.
            previous = TVI_LAST;
            continue;
        }
        HTREEITEM item = AddItem(lesson->GetName(), id, section ? section : TVI_ROOT, previous,
                                 ICON_LESSON);
        // After a failed insert the last good sibling stays the anchor for the next lesson.
        if (item)
            previous = item;
    }
}

int CTreeLesson::FillLesson(unsigned long mode)
{
    FillLesson();
    if (!m_pLessonList || !m_pLessonList->GetCount()) {
        m_nCurID = NO_ID;
        return 0;
    }
    // A new lesson is selected by its name even when nothing was selected
    // before (the first lesson of an empty library).
    if (mode == 1 && m_nCurID != NO_ID)
        SelectItem(m_nCurID);
    else if (mode == 2 && !m_NameToSelect.IsEmpty())
        SelectItem(m_NameToSelect.GetW());
    return 1;
}

int CTreeLesson::SelectItem(unsigned long id)
{
    // A tree view can move its selection while its items are being removed. Ignoring the
    // selections that follow from this keeps the cur ID for the refill.
    if (m_bClearing)
        return 0;
    // Stored before the item is looked up, so the ID stays even when the tree has no such item. A
    // pending rename then also waits for a later call.
    m_nCurID = id;
    HTREEITEM item = GetItemOf(id);
    // Cleared first: selecting notifies the view, which selects again.
    const int rename = m_bRenamePending;
    if (item)
        m_bRenamePending = 0;
    Select(item);
    m_hSelItem = item;
    if (item && rename)
        EditLabel(item);
    return 1;
}

int CTreeLesson::SelectItem(const wchar_t* text)
{
    if (m_bClearing || !text || !*text)
        return 0;
    HTREEITEM item = GetItem(text);
    // Unlike the overload by ID, a miss changes nothing: the cur ID, the selection and the pending
    // rename all stay.
    if (!item)
        return 0;
    m_nCurID = static_cast<unsigned long>(GetItemParam(item));
    const int rename = m_bRenamePending;
    m_bRenamePending = 0;
    Select(item);
    m_hSelItem = item;
    if (rename)
        EditLabel(item);
    return 1;
}

void CTreeLesson::ActivateItem(unsigned long id)
{
    if (!m_pLessonList || !m_pLessonList->GetCount())
        return;
    // Choosing a section leaves the present active lesson marked. NO_ID skips this test, because
    // it names no entry, and just removes the mark.
    if (id != NO_ID && m_pLessonList->GetSection(id) != 0)
        return;
    if (m_hActiveItem)
        SetIconState(m_hActiveItem, ICON_LESSON);
    m_hActiveItem = nullptr;
    m_nActiveID = id;
    if (id == NO_ID)
        return;
    // The handle may be null when the tree does not hold the entry; the active ID is kept all the
    // same.
    m_hActiveItem = GetItemOf(id);
    if (m_hActiveItem)
        SetIconState(m_hActiveItem, ICON_ACTIVE);
}

void CTreeLesson::DeActivateItem()
{
    if (m_nActiveID == NO_ID || !m_pLessonList || m_pLessonList->GetSection(m_nActiveID) != 0)
        return;
    if (m_hActiveItem)
        SetIconState(m_hActiveItem, ICON_LESSON);
    m_hActiveItem = nullptr;
    m_nActiveID = NO_ID;
}

int CTreeLesson::ClickBegin(TVHITTESTINFO& hit)
{
    // Cleared first, so that after a miss ClickEnd finds no item in the same structure.
    hit.hItem = nullptr;
    if (!m_hWnd || !TreeView_HitTest(m_hWnd, &hit) || !hit.hItem)
        return 0;
    m_nCurID = static_cast<unsigned long>(GetItemParam(hit.hItem));
    Select(hit.hItem);
    m_hSelItem = hit.hItem;
    return 1;
}

// Does no hit test of its own: it relies on the item and flags that ClickBegin left in `hit`. A
// click on the label only selects, as the icon flag is missing.
int CTreeLesson::ClickEnd(TVHITTESTINFO& hit)
{
    if (!hit.hItem || !(hit.flags & TVHT_ONITEMICON) || !m_pLessonList)
        return 0;
    const unsigned long id = static_cast<unsigned long>(GetItemParam(hit.hItem));
    CLesson* lesson = m_pLessonList->Get(id);
    if (!lesson || lesson->GetSection() != 0)
        return 0;
    ActivateItem(id);
    return 1;
}

long CTreeLesson::NewLesson()
{
    if (!m_pLessonList)
        return 0;
    const std::wstring folder = m_pLessonList->GetPathUser();
    std::wstring name = L"New";
    // Tries "New", then "New(1)", "New(2)" and so on. With the first two taken, the third round
    // finds "New(2)" free and stops.
    for (int n = 1;; ++n) {
        // A file of that name counts as taken even when the tree lists it
        // elsewhere or not at all.
        const std::wstring file = folder + L"\\" + name + L".txt";
        if (!GetItem(name.c_str()) && !PathFileExistsW(file.c_str()))
            break;
        name = L"New(" + std::to_wstring(n) + L")";
    }
    // Kept without ".txt", because it is later compared with item texts. Nothing is added to the
    // tree here: the name and the rename flag wait for FillLesson(2), which selects the item and
    // opens its label.
    m_NameToSelect = name.c_str();
    m_pLessonList->NewLesson((name + L".txt").c_str());
    m_bRenamePending = 1;
    return 1;
}

long CTreeLesson::DeleteLesson()
{
    if (!m_pLessonList)
        return 0;
    CLesson* lesson = m_pLessonList->Get(m_nCurID);
    if (!lesson || lesson->GetSection() != 0 || std::wstring(lesson->GetParentName()) != USER_SECTION)
        return 0;
    if (!lesson->Delete(m_pLessonList->GetPathUser()))
        return 0;
    // The active mark passes to the previous lesson by ID only. The handle is dropped, as it
    // belongs to the deleted entry.
    if (m_nCurID == m_nActiveID && m_nCurID != 0) {
        m_nActiveID = m_pLessonList->GetPrevID(m_nCurID);
        m_hActiveItem = nullptr;
    }
    m_NameToSelect.Empty();
    if (m_nCurID != 0) {
        // The entry above takes the selection: deleting 5 leaves 4. Its text is read from the item
        // rather than the lesson, so that a section is found again by its translated caption.
        --m_nCurID;
        wchar_t text[TREE_TEXT_SIZE] = {};
        if (HTREEITEM item = GetItemOf(m_nCurID))
            GetItemText(item, text);
        m_NameToSelect = text;
    }
    return 1;
}

// Drops the handles, which die with the items, but keeps the IDs, the name to select and the
// pending rename, so that a following fill can restore the selection.
void CTreeLesson::DeleteAllItems()
{
    m_bClearing = 1;
    CTree::DeleteAllItems();
    m_bClearing = 0;
    m_hSelItem = m_hActiveItem = nullptr;
}

} // namespace TK
