// The attempt statistics of a user: one CLapList per keyboard layout met,
// selected by its KLID, and the list of the layout in use (current list).
#pragma once

#include "tkbase/String.h"
#include "tktutor/Export.h"
#include "tktutor/model/LapList.h"

#include <iosfwd>
#include <memory>
#include <vector>

namespace TK {

class TKTUTOR_API CLapListLang {
public:
    CLapListLang();
    virtual ~CLapListLang();
    CLapListLang(const CLapListLang&) = delete;
    CLapListLang& operator=(const CLapListLang&) = delete;

    // The list of the KLID in use, switching (or creating it) first when
    // the current list is another layout's; creates the active layout's list
    // when there is none at all.
    CLapList* GetCurrent();
    // Uses `klid` from now on: its list (the first one) becomes current, a
    // new one is made for a KLID not met before. Returns the current list.
    CLapList* SetKLID(const wchar_t* klid);
    CLapList* GetByKLID(const wchar_t* klid);
    // A new list for the active layout, made current.
    CLapList* CreateKLIDDef();
    const wchar_t* GetKLID() const { return m_KLID.GetW(); }
    unsigned long GetCount() const { return static_cast<unsigned long>(m_Lists.size()); }

    // No current list; the KLID of the active layout. Clear also destroys
    // every list.
    void Init();
    void Clear();

    // Forwarders to the current list; without one they do nothing and give
    // 0 or none.
    unsigned long GetLessonID() const;
    void SetLessonID(unsigned long id);
    unsigned long GetCourseID() const;
    void SetCourseID(unsigned long id);
    unsigned long GetLetterIndex() const;
    void SetLetterIndex(unsigned long index);
    unsigned long GetLetterIndexNext();
    unsigned long GetSelectLesson() const;
    void SetSelectLesson(unsigned long id);
    short* NewStatError(int count);
    void AddStatError(int index, short value);
    short* GetpStatError();
    unsigned long GetSizeStatError() const;
    void ClearStatError();
    CStatLetterList* GetpStatLetter(unsigned long index);
    void AddStatLetter(const wchar_t* text, const short* errors, unsigned long onlyMistyped,
                       unsigned long sortKind);

    // Keeps the current list's places within a library: the selected lesson
    // at most `lastEntry`, the lesson ID at most `lastLesson`.
    void ReviseLessonID(unsigned long lastEntry, unsigned long lastLesson);

    // Record: version (3), count L, L layout-attempts records, KLID.
    void Serialize(std::ostream& out) const;
    // Clears first and reads versions 1 to 3. Returns 1, or 0 for a damaged
    // record: the lists read whole are kept (tkbase/Serialize.h).
    int Serialize(std::istream& in);

private:
    std::vector<std::unique_ptr<CLapList>> m_Lists;
    CString m_KLID;
    CLapList* m_pCurrent; // one of m_Lists, or none
};

} // namespace TK
