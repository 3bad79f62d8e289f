/*
 * Keeps a separate CLapList for each keyboard layout and passes calls on to the one in use.
 * m_Lists owns the lists, while m_pCurrent only points at one of them and m_KLID names the layout
 * wanted. GetCurrent brings the two into line, creating a list if needed. The forwarders never
 * create one, so GetCurrent or SetKLID has to run first, also after Init, Clear or a read that
 * selected no list.
 */
#include "tktutor/model/LapListLang.h"

#include "tkbase/KeyboardApi.h"
#include "tkbase/Serialize.h"

#include <cwchar>
#include <istream>

namespace TK {

namespace {

const unsigned short LAP_LIST_LANG_VERSION = 3;
// The smallest layout-attempts record: its version alone.
const unsigned long long MIN_LIST_RECORD = 2;
const size_t MAX_RECORD_COUNT = 0xFFFF;

} // namespace

CLapListLang::CLapListLang() : m_pCurrent(nullptr)
{
    Init();
}

CLapListLang::~CLapListLang() = default;

CLapList* CLapListLang::GetCurrent()
{
    if (m_Lists.empty())
        return CreateKLIDDef();
    // The pointer is missing after Init, and the KLIDs differ when SetKLID was called on the list
    // itself. Either way the list is looked up again by m_KLID.
    if (!m_pCurrent || m_KLID != m_pCurrent->GetKLID())
        SetKLID(m_KLID.GetW());
    return m_pCurrent;
}

CLapList* CLapListLang::SetKLID(const wchar_t* klid)
{
    m_KLID = klid;
    m_pCurrent = GetByKLID(m_KLID.GetW());
    if (!m_pCurrent) {
        std::unique_ptr<CLapList> list(new CLapList);
        list->SetKLID(m_KLID.GetW());
        // Moving the owner into the vector does not move the list, so this pointer stays valid,
        // also when the vector grows later.
        m_pCurrent = list.get();
        m_Lists.push_back(std::move(list));
    }
    return m_pCurrent;
}

CLapList* CLapListLang::GetByKLID(const wchar_t* klid)
{
    // The comparison is exact, case included: "0000040a" does not find "0000040A". A null KLID is
    // looked up as empty text.
    for (const std::unique_ptr<CLapList>& list : m_Lists)
        if (std::wcscmp(list->GetKLID(), klid ? klid : L"") == 0)
            return list.get();
    return nullptr;
}

CLapList* CLapListLang::CreateKLIDDef()
{
    wchar_t klid[KL_NAMELENGTH];
    GetActiveKlid(klid);
    // No search is made for an existing list. GetCurrent calls this only when there are no lists;
    // otherwise a second list for the same KLID could arise, and GetByKLID would return the
    // earlier one.
    std::unique_ptr<CLapList> list(new CLapList);
    list->SetKLID(klid);
    m_pCurrent = list.get();
    m_KLID = klid;
    m_Lists.push_back(std::move(list));
    return m_pCurrent;
}

void CLapListLang::Init()
{
    m_pCurrent = nullptr;
    wchar_t klid[KL_NAMELENGTH];
    GetActiveKlid(klid);
    m_KLID = klid;
}

void CLapListLang::Clear()
{
    // Init comes first so that m_pCurrent is already null when the lists it could point at are
    // destroyed.
    Init();
    m_Lists.clear();
}

unsigned long CLapListLang::GetLessonID() const
{
    // A new list starts at lesson 1, so 0 normally means that no list is current. For the course
    // ID, 0 is also the starting value and tells nothing.
    return m_pCurrent ? m_pCurrent->GetLessonID() : 0;
}

void CLapListLang::SetLessonID(unsigned long id)
{
    if (m_pCurrent)
        m_pCurrent->SetLessonID(id);
}

unsigned long CLapListLang::GetCourseID() const
{
    return m_pCurrent ? m_pCurrent->GetCourseID() : 0;
}

void CLapListLang::SetCourseID(unsigned long id)
{
    if (m_pCurrent)
        m_pCurrent->SetCourseID(id);
}

unsigned long CLapListLang::GetLetterIndex() const
{
    return m_pCurrent ? m_pCurrent->GetLetterIndex() : 0;
}

void CLapListLang::SetLetterIndex(unsigned long index)
{
    if (m_pCurrent)
        m_pCurrent->SetLetterIndex(index);
}

unsigned long CLapListLang::GetLetterIndexNext()
{
    // Each call moves the user's place on by one, so it is no plain getter.
    return m_pCurrent ? m_pCurrent->GetLetterIndexNext() : 0;
}

unsigned long CLapListLang::GetSelectLesson() const
{
    return m_pCurrent ? m_pCurrent->GetSelectLesson() : 0;
}

void CLapListLang::SetSelectLesson(unsigned long id)
{
    if (m_pCurrent)
        m_pCurrent->SetSelectLesson(id);
}

short* CLapListLang::NewStatError(int count)
{
    return m_pCurrent ? m_pCurrent->NewStatError(count) : nullptr;
}

void CLapListLang::AddStatError(int index, short value)
{
    if (m_pCurrent)
        m_pCurrent->AddStatError(index, value);
}

short* CLapListLang::GetpStatError()
{
    return m_pCurrent ? m_pCurrent->GetpStatError() : nullptr;
}

unsigned long CLapListLang::GetSizeStatError() const
{
    return m_pCurrent ? m_pCurrent->GetSizeStatError() : 0;
}

void CLapListLang::ClearStatError()
{
    if (m_pCurrent)
        m_pCurrent->ClearStatError();
}

CStatLetterList* CLapListLang::GetpStatLetter(unsigned long index)
{
    // The index counts finished attempts; the statistics of the lap in progress are not reached
    // this way.
    return m_pCurrent ? m_pCurrent->GetpStatLetter(index) : nullptr;
}

void CLapListLang::AddStatLetter(const wchar_t* text, const short* errors,
                                 unsigned long onlyMistyped, unsigned long sortKind)
{
    // The letters go to the current lap of the current list, so they are dropped unless that list
    // has one too.
    if (m_pCurrent)
        m_pCurrent->AddStatLetter(text, errors, onlyMistyped, sortKind);
}

void CLapListLang::ReviseLessonID(unsigned long lastEntry, unsigned long lastLesson)
{
    if (!m_pCurrent)
        return;
    // Places are only ever lowered: with a last entry of 5, a selected lesson of 8 becomes 5 and
    // one of 3 stays.
    if (lastEntry < m_pCurrent->GetSelectLesson())
        m_pCurrent->SetSelectLesson(lastEntry);
    if (lastLesson < m_pCurrent->GetLessonID())
        m_pCurrent->SetLessonID(lastLesson);
}

void CLapListLang::Serialize(std::ostream& out) const
{
    SerializeUS(out, LAP_LIST_LANG_VERSION);
    const size_t count = m_Lists.size() < MAX_RECORD_COUNT ? m_Lists.size() : MAX_RECORD_COUNT;
    SerializeUS(out, static_cast<unsigned short>(count));
    // Beyond the limit the first lists are kept, whereas CLapList keeps its newest attempts.
    for (size_t i = 0; i < count; ++i)
        m_Lists[i]->Serialize(out);
    m_KLID.Serialize(out);
}

int CLapListLang::Serialize(std::istream& in)
{
    Clear();
    const unsigned short version = SerializeUS(in);
    if (!in)
        return RecordDamaged(in);
    if (version == 0)
        return 1;
    unsigned short count = 0;
    // The count must be read before the lists. On failure m_pCurrent is still null, and GetCurrent
    // can later choose among the lists that were kept.
    if (!SerializeCount(in, MIN_LIST_RECORD, count) || !SerializeOwned<CLapList>(in, count, m_Lists))
        return 0;
    // A version 1 record names no KLID, so the active layout's from Init stays and no list is
    // current yet.
    if (version == 2) {
        const unsigned short old = SerializeUS(in);
        if (!in)
            return RecordDamaged(in);
        CString klid;
        KlidFromOldForm(old, klid);
        SetKLID(klid.GetW());
    } else if (version >= 3) {
        // The text is read into a local, so a failed read leaves m_KLID alone. SetKLID then
        // selects the matching list, or adds an empty one if the record held none.
        CString klid;
        klid.Serialize(in);
        if (!in)
            return RecordDamaged(in);
        SetKLID(klid.GetW());
    }
    return 1;
}

} // namespace TK
