/*
 * Times and counts the attempt in progress, files it among the finished ones, and stores or
 * restores the whole history. The clock is split in two: m_nAllTime holds the seconds up to the
 * last pause, m_nStartTime marks the running span, and SetCurTime adds them up. StartLap comes
 * first, since the counters drop their input while there is no current lap. EndLap moves the lap
 * over with the total time SetCurTime last gave it. Attempts typed here live on the heap, those
 * read from a stream in m_Store, and LapDelete frees each kind its own way.
 */
#include "tktutor/model/LapList.h"

#include "tkbase/KeyboardApi.h"
#include "tkbase/Serialize.h"

#include <ctime>
#include <cwchar>
#include <istream>
#include <new>

namespace TK {

namespace {

const unsigned short LAP_LIST_VERSION = 7;
// The smallest record of one attempt or one error mark: 16 bits.
const unsigned long long MIN_ELEMENT = 2;
// Counts are written as 16 bits, so a larger one would not fit its field.
const size_t MAX_RECORD_COUNT = 0xFFFF;

} // namespace

void KlidFromOldForm(unsigned short number, CString& klid)
{
    wchar_t text[16];
    // The zero padding gives eight digits: 409 becomes "00000409". A 16-bit number has at most
    // five digits, so the buffer suffices.
    swprintf(text, 16, L"%08u", static_cast<unsigned>(number));
    klid = text;
}

CLapList::CLapList()
{
    Init();
}

CLapList::~CLapList() = default;

void CLapList::LapDelete::operator()(CLap* lap) const
{
    // An attempt in m_Store only has its destructor run: its bytes belong to the store, and delete
    // would hand the heap a block it never gave out.
    if (!m_bStored)
        delete lap;
    else if (lap)
        lap->~CLap();
}

__int64 CLapList::GetTime() const
{
    return _time64(nullptr);
}

int CLapList::StartLap()
{
    // m_nAllTime is left alone, so a lap restored from a record goes on from its saved seconds.
    m_nStartTime = GetTime();
    if (!m_pCurLap)
        NewLap();
    m_pCurLap->SetDate();
    return 1;
}

void CLapList::PauseLap(int pause)
{
    if (pause == 0) {
        m_nStartTime = GetTime();
        return;
    }
    // A second pause in a row adds nothing, because the first one has already set m_nStartTime to
    // 0.
    if (m_nStartTime == 0)
        return;
    m_nAllTime += GetTime() - m_nStartTime;
    m_nStartTime = 0;
}

void CLapList::SetCurTime()
{
    // With 30 s in m_nAllTime, a start at 1000 and the clock now at 1012, the total is 12 + 30 =
    // 42 s. The fields stay as they are, so repeated calls do not add up.
    if (m_pCurLap)
        m_pCurLap->SetTotalTime(GetTime() - m_nStartTime + m_nAllTime);
}

SYSTEMTIME CLapList::GetCurTotalTime() const
{
    return m_pCurLap ? m_pCurLap->GetTotalTime() : SYSTEMTIME{};
}

void CLapList::EndLap()
{
    // The current lap is never among the finished ones: it moves there.
    if (!m_pCurLap)
        return;
    // The flag is false because NewLap makes the current lap with plain new. The two owners have
    // different deleter types, hence the release.
    LapOwner lap(m_pCurLap.release(), LapDelete{false});
    m_Laps.push_back(std::move(lap));
    NewLap();
}

void CLapList::ResetLap()
{
    ClearCurrentLap();
    m_nStartTime = 0;
    m_nAllTime = 0;
}

void CLapList::ResetStatisticLap()
{
    // The object is kept and only emptied, so a pointer from GetCurLap stays good here, unlike
    // after ResetLap.
    if (m_pCurLap) {
        m_pCurLap->Clear();
        m_pCurLap->SetDate();
    }
    m_nStartTime = 0;
    m_nAllTime = 0;
}

int CLapList::DeleteLap(unsigned long index)
{
    if (index >= m_Laps.size())
        return 0;
    // Later attempts move down by one index, but the objects stay where they are: only their
    // owners shift.
    m_Laps.erase(m_Laps.begin() + index);
    return 1;
}

CLap* CLapList::NewLap()
{
    // This destroys any earlier current lap, so pointers to it from GetCurLap end here.
    m_pCurLap.reset(new CLap);
    return m_pCurLap.get();
}

void CLapList::AddGoodChar()
{
    if (m_pCurLap)
        m_pCurLap->AddGoodChar();
}

void CLapList::AddBadChar()
{
    if (m_pCurLap)
        m_pCurLap->AddBadChar();
}

void CLapList::AddGoodWord()
{
    if (m_pCurLap)
        m_pCurLap->AddGoodWord();
}

void CLapList::AddBadWord()
{
    if (m_pCurLap)
        m_pCurLap->AddBadWord();
}

void CLapList::AddStatLetter(const wchar_t* text, const short* errors, unsigned long onlyMistyped,
                             unsigned long sortKind)
{
    if (m_pCurLap)
        m_pCurLap->AddStatLetter(text, errors, onlyMistyped, sortKind);
}

unsigned short CLapList::GetCurGoodChar() const
{
    return m_pCurLap ? m_pCurLap->GetGoodChar() : 0;
}

unsigned short CLapList::GetCurBadChar() const
{
    return m_pCurLap ? m_pCurLap->GetErrorChar() : 0;
}

unsigned short CLapList::GetCurSpeedCPM() const
{
    return m_pCurLap ? m_pCurLap->GetSpeedCPM() : 0;
}

CLap* CLapList::Get(unsigned long index)
{
    return index < m_Laps.size() ? m_Laps[index].get() : nullptr;
}

CStatLetterList* CLapList::GetpStatLetter(unsigned long index)
{
    CLap* lap = Get(index);
    return lap ? lap->GetpStatLetter() : nullptr;
}

short* CLapList::NewStatError(int count)
{
    if (count <= 0 || static_cast<size_t>(count) > MAX_RECORD_COUNT)
        return nullptr;
    // An equal count keeps the marks already set: asking again for 3 returns the same three,
    // asking for 4 gives four zeros. A change of size may move the array, so fetch the pointer
    // again.
    if (m_StatError.size() != static_cast<size_t>(count))
        m_StatError.assign(static_cast<size_t>(count), 0);
    return m_StatError.data();
}

void CLapList::AddStatError(int index, short value)
{
    if (index >= 0 && static_cast<size_t>(index) < m_StatError.size())
        m_StatError[static_cast<size_t>(index)] = value;
}

void CLapList::Init()
{
    // Finished attempts are not touched here; Clear removes them.
    m_pCurLap.reset();
    m_nLessonID = 1;
    m_nCourseID = 0;
    m_nLetterIndex = 0;
    m_nStartTime = 0;
    m_nAllTime = 0;
    m_nSelectLesson = 1;
    wchar_t klid[KL_NAMELENGTH];
    GetActiveKlid(klid);
    m_KLID = klid;
    m_StatError.clear();
}

void CLapList::Clear()
{
    Init();
    // The attempts go before the store, because their destructors still work on objects that lie
    // in its memory.
    m_Laps.clear();
    m_Store.Clear();
}

void CLapList::Serialize(std::ostream& out) const
{
    SerializeUS(out, LAP_LIST_VERSION);
    const size_t count = m_Laps.size() < MAX_RECORD_COUNT ? m_Laps.size() : MAX_RECORD_COUNT;
    SerializeUS(out, static_cast<unsigned short>(count));
    // The oldest attempts are skipped when there are too many: of 70000, writing starts at index
    // 4465.
    for (size_t i = m_Laps.size() - count; i < m_Laps.size(); ++i)
        m_Laps[i]->Serialize(out);
    // A span still running is not in m_nAllTime; PauseLap adds it.
    SerializeUS(out, static_cast<unsigned short>(m_nAllTime));
    // An empty attempt keeps the field order fixed, as the reader expects one from version 3 on.
    if (m_pCurLap)
        m_pCurLap->Serialize(out);
    else
        CLap().Serialize(out);
    SerializeUS(out, static_cast<unsigned short>(m_nLessonID));
    SerializeUS(out, static_cast<unsigned short>(m_nLetterIndex));
    SerializeUS(out, static_cast<unsigned short>(m_nSelectLesson));
    m_KLID.Serialize(out);
    SerializeUS(out, static_cast<unsigned short>(m_StatError.size()));
    // The signed marks travel as unsigned 16-bit values and are cast back on reading: -1 is stored
    // as 65535.
    const std::vector<unsigned short> marks(m_StatError.begin(), m_StatError.end());
    SerializeUS(out, marks.data(), marks.size());
    SerializeUS(out, static_cast<unsigned short>(m_nCourseID));
}

int CLapList::Serialize(std::istream& in)
{
    Clear();
    const unsigned short version = SerializeUS(in);
    if (!in)
        return RecordDamaged(in);
    if (version == 0)
        return 1;

    unsigned short count = 0;
    if (!SerializeCount(in, MIN_ELEMENT, count))
        return 0;
    m_Laps.reserve(count);
    for (unsigned short i = 0; i < count; ++i) {
        void* place = m_Store.Take(sizeof(CLap), alignof(CLap));
        // The owner takes the attempt before it is read, so a failed read still runs the
        // destructor and leaves the memory to the store.
        LapOwner lap(new (place) CLap(&m_Store), LapDelete{true});
        if (!lap->Serialize(in))
            return 0; // the damaged attempt is dropped, those before it kept
        m_Laps.push_back(std::move(lap));
    }

    if (version >= 2) {
        const unsigned short time = SerializeUS(in);
        if (!in)
            return RecordDamaged(in);
        // The time before the last pause, so that a resumed lap goes on.
        m_nAllTime = time;
        // Clear has dropped the current lap, and the version 3 step below uses it without a test.
        NewLap();
        if (time != 0)
            m_pCurLap->SetTotalTime(time);
    }
    if (version >= 3) {
        if (!m_pCurLap->Serialize(in))
            return 0;
        // The total stored in the lap gives way to m_nAllTime, so that the lap and the clock
        // agree.
        m_pCurLap->SetTotalTime(m_nAllTime);
    }
    // Version 4 has the KLID as a number ahead of the lesson fields, later versions as text behind
    // them. A failed read here is caught by the check after those fields.
    if (version == 4) {
        const unsigned short old = SerializeUS(in);
        if (in)
            KlidFromOldForm(old, m_KLID);
    }
    if (version >= 4) {
        const unsigned short lesson = SerializeUS(in);
        const unsigned short letter = SerializeUS(in);
        const unsigned short selected = SerializeUS(in);
        if (!in)
            return RecordDamaged(in);
        m_nLessonID = lesson;
        m_nLetterIndex = letter;
        m_nSelectLesson = selected;
    }
    if (version >= 5) {
        m_KLID.Serialize(in);
        if (!in)
            return RecordDamaged(in);
    }
    if (version >= 6) {
        unsigned short marks = 0;
        if (!SerializeCount(in, MIN_ELEMENT, marks))
            return 0;
        std::vector<unsigned short> stored(marks);
        if (SerializeUS(in, stored.data(), stored.size()) != stored.size())
            return RecordDamaged(in);
        // Clear has emptied the array, so these are fresh zeros. For 0 marks the call does nothing
        // and the loop does not run.
        NewStatError(marks);
        for (size_t i = 0; i < stored.size(); ++i)
            m_StatError[i] = static_cast<short>(stored[i]);
    }
    // Older records leave the course at the 0 set by Init.
    if (version >= 7) {
        const unsigned short course = SerializeUS(in);
        if (!in)
            return RecordDamaged(in);
        m_nCourseID = course;
    }
    return in ? 1 : RecordDamaged(in);
}

} // namespace TK
