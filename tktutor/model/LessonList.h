// The lesson library of one course tab: a flat, numbered list of section
// nodes and lessons read from lesson folders. A lesson's ID is its index.
// Folders are listed in ascending name order compared without regard to
// case, whatever order the file system gives, so that IDs are the same on
// every machine.
#pragma once

#include "tkbase/String.h"
#include "tktutor/Export.h"
#include "tktutor/model/Lesson.h"

#include <memory>
#include <string>
#include <vector>

namespace TK {

class CIniTable;

class TKTUTOR_API CLessonList {
public:
    CLessonList();
    virtual ~CLessonList();
    CLessonList(const CLessonList&) = delete;
    CLessonList& operator=(const CLessonList&) = delete;

    // Appends a section node named `section`, then a lesson for every file
    // of folder\section (subfolders are not listed). Returns the node.
    CLesson* LoadCurrent(const wchar_t* folder, const wchar_t* section);
    // Appends the ".txt" lessons of `folder` (parent name `parent`) and,
    // for each subfolder, a section node followed by its entries, loaded
    // the same way. Returns 1.
    int LoadRecursive(const wchar_t* folder, const wchar_t* parent);

    unsigned long GetCount() const { return static_cast<unsigned long>(m_Lessons.size()); }
    // The entry, or none out of range.
    CLesson* Get(unsigned long id) const;

    // Stepping over section nodes: the next lesson after `id`, the previous
    // one down to entry 1 (entry 0 is never given), the last one (0 when
    // there is none); an ID without such a lesson gives itself.
    unsigned long GetNextID(unsigned long id) const;
    unsigned long GetPrevID(unsigned long id) const;
    unsigned long GetLastID() const;

    // Forwarders to entry `id`; out of range they give nothing, 0 or none.
    const wchar_t* GetTextW(unsigned long id, unsigned long index);
    const char* GetTextA(unsigned long id, unsigned long index);
    unsigned short GetLength(unsigned long id);
    int GetSection(unsigned long id) const;
    void GetUniSymbols(unsigned long id, wchar_t* out);
    void RemoveText(unsigned long id);
    void SetUpdateFlag();

    // Creates the empty file userFolder\name (the caller gives ".txt"),
    // with the user folder when missing. An existing file is kept as it is.
    void NewLesson(const wchar_t* name);
    // Creates the user folder with any missing parents.
    void NewFolder();
    void SetPathUser(const wchar_t* folder) { m_PathUser = folder; }
    const wchar_t* GetPathUser() const { return m_PathUser.GetW(); }
    void SetpLangTable(CIniTable* table) { m_pLangTable = table; }
    CIniTable* GetpLangTable() const { return m_pLangTable; }

    void Clear() { m_Lessons.clear(); }

private:
    CLesson* Append();
    // Appends the lesson of `file` (a name with its extension) in `folder`.
    void AppendLesson(const std::wstring& folder, const std::wstring& file, const wchar_t* parent);

    std::vector<std::unique_ptr<CLesson>> m_Lessons;
    CString m_PathUser;
    CIniTable* m_pLangTable; // the interface-language table, not owned
};

} // namespace TK
