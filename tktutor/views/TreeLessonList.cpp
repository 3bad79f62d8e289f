/*
 * Keeps one lesson tree per tab and passes each call on to the tree at that index. Get does the
 * range check for the forwarders, so a wrong tab ends there as null. Beyond forwarding, the class
 * coordinates the active lesson across trees: when one tree activates a lesson, the others are
 * told to give theirs up. The trees must be added in tab order, since a tree's position is its
 * tab.
 */
#include "tktutor/views/TreeLessonList.h"

namespace TK {

CTreeLessonList::CTreeLessonList() {}

CTreeLessonList::~CTreeLessonList()
{
    Clear();
}

CTreeLesson* CTreeLessonList::AddTree(HINSTANCE instance, HWND parent, DWORD style, RECT& rect,
                                      DWORD id)
{
    // Held by a unique_ptr from the start, so a tree whose control cannot be made is freed on
    // return. It takes no index either; the next tree that succeeds gets it.
    std::unique_ptr<CTreeLesson> tree(new CTreeLesson);
    if (!tree->Create(instance, parent, style, rect, id))
        return nullptr;
    m_Trees.push_back(std::move(tree));
    // The pointer stays valid when the vector grows, since the trees live on the heap, but not
    // after Clear.
    return m_Trees.back().get();
}

CTreeLesson* CTreeLessonList::Get(unsigned long tab) const
{
    // The index is unsigned, so a -1 passed in becomes a huge value and also gives null.
    return tab < m_Trees.size() ? m_Trees[tab].get() : nullptr;
}

void CTreeLessonList::ShowTree(unsigned long tab)
{
    // An index past the end hides all the trees.
    for (size_t i = 0; i < m_Trees.size(); ++i)
        m_Trees[i]->ShowWindow(i == tab ? SW_SHOW : SW_HIDE);
}

void CTreeLessonList::MoveWindow(const RECT& rect)
{
    // The right and bottom members are passed as width and height, so a rectangle of real edges
    // has to be converted first.
    for (auto& tree : m_Trees)
        tree->CWnd::MoveWindow(rect.left, rect.top, rect.right, rect.bottom, TRUE);
}

void CTreeLessonList::SetColor(COLORREF back, COLORREF text)
{
    for (auto& tree : m_Trees)
        tree->CTree::SetColor(back, text);
}

void CTreeLessonList::Clear()
{
    // Destroys the trees and, through their destructors, their windows, so pointers from AddTree
    // or Get must not be used afterwards.
    m_Trees.clear();
}

void CTreeLessonList::Init(unsigned long tab)
{
    if (CTreeLesson* tree = Get(tab))
        tree->Init();
}

int CTreeLessonList::FillLesson(unsigned long tab, unsigned long mode)
{
    CTreeLesson* tree = Get(tab);
    return tree ? tree->FillLesson(mode) : 0;
}

int CTreeLessonList::SelectItem(unsigned long tab, unsigned long id)
{
    CTreeLesson* tree = Get(tab);
    return tree ? tree->SelectItem(id) : 0;
}

int CTreeLessonList::SelectItem(unsigned long tab, const wchar_t* text)
{
    CTreeLesson* tree = Get(tab);
    return tree ? tree->SelectItem(text) : 0;
}

int CTreeLessonList::ClickBegin(unsigned long tab, TVHITTESTINFO& hit)
{
    CTreeLesson* tree = Get(tab);
    return tree ? tree->ClickBegin(hit) : 0;
}

CLessonList* CTreeLessonList::GetpLessonList(unsigned long tab) const
{
    CTreeLesson* tree = Get(tab);
    return tree ? tree->GetpLessonList() : nullptr;
}

void CTreeLessonList::SetpLessonList(unsigned long tab, CLessonList* list)
{
    if (CTreeLesson* tree = Get(tab))
        tree->SetpLessonList(list);
}

void CTreeLessonList::DeleteAllItems(unsigned long tab)
{
    if (CTreeLesson* tree = Get(tab))
        tree->DeleteAllItems();
}

unsigned long CTreeLessonList::GetActiveID(unsigned long tab) const
{
    CTreeLesson* tree = Get(tab);
    // NO_ID rather than 0, because 0 is the ID of the first entry.
    return tree ? tree->GetActiveID() : CTreeLesson::NO_ID;
}

void CTreeLessonList::SetCurID(unsigned long tab, unsigned long id)
{
    if (CTreeLesson* tree = Get(tab))
        tree->SetCurID(id);
}

unsigned long CTreeLessonList::GetCurID(unsigned long tab) const
{
    CTreeLesson* tree = Get(tab);
    return tree ? tree->GetCurID() : CTreeLesson::NO_ID;
}

void CTreeLessonList::SetFocus(unsigned long tab)
{
    if (CTreeLesson* tree = Get(tab))
        tree->SetFocus();
}

long CTreeLessonList::NewLesson(unsigned long tab)
{
    CTreeLesson* tree = Get(tab);
    return tree ? tree->NewLesson() : 0;
}

long CTreeLessonList::DeleteLesson(unsigned long tab)
{
    CTreeLesson* tree = Get(tab);
    return tree ? tree->DeleteLesson() : 0;
}

void CTreeLessonList::DeActivateOthers(unsigned long tab)
{
    for (size_t i = 0; i < m_Trees.size(); ++i)
        if (i != tab)
            m_Trees[i]->DeActivateItem();
}

void CTreeLessonList::ActivateItem(unsigned long tab, unsigned long id)
{
    if (CTreeLesson* tree = Get(tab))
        tree->ActivateItem(id);
    // With lesson 3 active in tab 0, ActivateItem(1, 5) marks 5 in tab 1 and clears 3. NO_ID takes
    // the mark from this tree only.
    if (id != CTreeLesson::NO_ID)
        DeActivateOthers(tab);
}

int CTreeLessonList::ClickEnd(unsigned long tab, TVHITTESTINFO& hit)
{
    CTreeLesson* tree = Get(tab);
    if (!tree)
        return 0;
    const int activated = tree->ClickEnd(hit);
    // A click that only selects returns 0, and the other trees then keep their active lesson.
    if (activated)
        DeActivateOthers(tab);
    return activated;
}

void CTreeLessonList::ActivateSelectedItem(unsigned long tab)
{
    // The entry is the tree's cur ID, so the selection must be set before this call.
    if (CTreeLesson* tree = Get(tab))
        tree->ActivateSelectedItem();
    DeActivateOthers(tab);
}

} // namespace TK
