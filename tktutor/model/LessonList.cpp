/*
 * Turns lesson folders on disk into a flat list and answers questions about its entries by index.
 * Both loaders take sorted names from ListFolder and append a section node before the lessons
 * found under it, so the order of appending fixes the IDs. Loading adds to what is already there;
 * a fresh listing needs Clear first. Only names and paths are set here, and CLesson reads a text
 * when it is first asked for. The forwarders that take an ID go through Get, whose null result
 * covers an ID out of range.
 */
#include "tktutor/model/LessonList.h"

#include "tkbase/Files.h"
#include "tkbase/HandleOwners.h"
#include "tkbase/Platform.h"

#include <shlwapi.h>

#include <algorithm>
#include <string>

namespace TK {

namespace {

struct FolderEntry {
    std::wstring name;
    bool isFolder;
};

// The entries of `folder` matching `pattern` ("." and ".." left out), in
// ascending name order without regard to case (the order of NTFS); names
// equal but for case follow in ordinal order.
std::vector<FolderEntry> ListFolder(const std::wstring& folder, const wchar_t* pattern)
{
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW data;
    CFindHandle find(FindFirstFileW((folder + L"\\" + pattern).c_str(), &data));
    // A folder that is missing or has no match gives an empty list, so the loaders simply add no
    // lessons for it.
    if (!find.IsValid())
        return entries;
    do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..")
            continue;
        entries.push_back(FolderEntry{name, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(find.Get(), &data));
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        const int order = CompareStringOrdinal(a.name.c_str(), -1, b.name.c_str(), -1, TRUE);
        if (order != CSTR_EQUAL)
            return order == CSTR_LESS_THAN;
        // Without this tie-break, names equal but for case would compare as equivalent, and
        // std::sort could leave them in either order, making their IDs unpredictable.
        return a.name < b.name;
    });
    return entries;
}

// The file name without what follows its last period.
std::wstring WithoutExtension(const std::wstring& name)
{
    // PathRemoveExtensionW shortens the string in place, so it gets a writable, zero-terminated
    // copy. "a.b.txt" becomes "a.b".
    std::vector<wchar_t> buffer(name.begin(), name.end());
    buffer.push_back(0);
    PathRemoveExtensionW(buffer.data());
    return buffer.data();
}

bool HasTextExtension(const std::wstring& name)
{
    return lstrcmpiW(PathFindExtensionW(name.c_str()), L".txt") == 0;
}

} // namespace

CLessonList::CLessonList() : m_pLangTable(nullptr) {}

CLessonList::~CLessonList() = default;

CLesson* CLessonList::Append()
{
    m_Lessons.emplace_back(new CLesson);
    return m_Lessons.back().get();
}

// The stripped name serves both as the shown name and as the system name, from which CLesson
// builds the file path again.
void CLessonList::AppendLesson(const std::wstring& folder, const std::wstring& file,
                               const wchar_t* parent)
{
    const std::wstring name = WithoutExtension(file);
    CLesson* lesson = Append();
    lesson->SetFullPath(folder.c_str());
    lesson->SetLessonName(name.c_str(), false);
    lesson->SetLessonNameSys(name.c_str());
    lesson->SetParentName(parent);
}

CLesson* CLessonList::LoadCurrent(const wchar_t* folder, const wchar_t* section)
{
    // The pointer stays good while lessons are appended, because the vector holds owning pointers
    // and moves only those when it grows; Clear ends it.
    CLesson* node = Append();
    node->SetLessonName(section, true);
    const std::wstring path = std::wstring(folder ? folder : L"") + L"\\" + (section ? section : L"");
    for (const FolderEntry& entry : ListFolder(path, L"*.*")) {
        if (entry.isFolder)
            continue;
        AppendLesson(path, entry.name, section);
    }
    return node;
}

int CLessonList::LoadRecursive(const wchar_t* folder, const wchar_t* parent)
{
    const std::wstring path = folder ? folder : L"";
    for (const FolderEntry& entry : ListFolder(path, L"*")) {
        if (entry.isFolder) {
            // The node must be appended before the recursion so that the subfolder's entries
            // follow it. A folder with a.txt, B\x.txt and c.txt gives the order a, B, x, c.
            Append()->SetLessonName(entry.name.c_str(), true);
            LoadRecursive((path + L"\\" + entry.name).c_str(), entry.name.c_str());
            continue;
        }
        if (!HasTextExtension(entry.name))
            continue;
        AppendLesson(path, entry.name, parent);
    }
    return 1;
}

CLesson* CLessonList::Get(unsigned long id) const
{
    return id < m_Lessons.size() ? m_Lessons[id].get() : nullptr;
}

unsigned long CLessonList::GetNextID(unsigned long id) const
{
    if (GetCount() <= 1)
        return id;
    for (unsigned long i = id + 1; i < GetCount(); ++i)
        if (m_Lessons[i]->GetSection() == 0)
            return i;
    return id;
}

unsigned long CLessonList::GetPrevID(unsigned long id) const
{
    if (GetCount() <= 1)
        return id;
    // The test sees i before the decrement and the body after it: from ID 3 the entries 2 and 1
    // are tried, then the loop ends. An ID past the end starts at the last entry.
    for (unsigned long i = std::min(id, GetCount()); i-- > 1;)
        if (m_Lessons[i]->GetSection() == 0)
            return i;
    return id;
}

unsigned long CLessonList::GetLastID() const
{
    for (unsigned long i = GetCount(); i-- > 1;)
        if (m_Lessons[i]->GetSection() == 0)
            return i;
    // Entry 0 is not examined, so 0 is also the answer when the only lesson stands there.
    return 0;
}

const wchar_t* CLessonList::GetTextW(unsigned long id, unsigned long index)
{
    CLesson* lesson = Get(id);
    return lesson ? lesson->GetTextW(index) : nullptr;
}

const char* CLessonList::GetTextA(unsigned long id, unsigned long index)
{
    CLesson* lesson = Get(id);
    return lesson ? lesson->GetTextA(index) : nullptr;
}

unsigned short CLessonList::GetLength(unsigned long id)
{
    CLesson* lesson = Get(id);
    return lesson ? lesson->GetLength() : 0;
}

// An ID out of range gives 0, the same value as a lesson.
int CLessonList::GetSection(unsigned long id) const
{
    CLesson* lesson = Get(id);
    return lesson ? lesson->GetSection() : 0;
}

void CLessonList::GetUniSymbols(unsigned long id, wchar_t* out)
{
    if (CLesson* lesson = Get(id))
        lesson->GetUniSymbols(out);
}

void CLessonList::RemoveText(unsigned long id)
{
    if (CLesson* lesson = Get(id))
        lesson->RemoveText();
}

void CLessonList::SetUpdateFlag()
{
    for (const std::unique_ptr<CLesson>& lesson : m_Lessons)
        lesson->SetUpdateFlag();
}

// Only the file is made; the list gets no entry for it until the folder is loaded again.
void CLessonList::NewLesson(const wchar_t* name)
{
    if (!name || !*name)
        return;
    NewFolder();
    const std::wstring path = std::wstring(m_PathUser.GetW()) + L"\\" + name;
    // CREATE_NEW: a lesson of that name already there stays untouched.
    CFileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
}

void CLessonList::NewFolder()
{
    if (!m_PathUser.IsEmpty())
        ReviseFolder(m_PathUser.GetW());
}

} // namespace TK
