/*
 * Counts the characters of a text, or the errors made at them, into records that can be sorted,
 * read as percentages and stored. The frequency form of AddStatistic sets m_nAllNumber, the
 * divisor of the percentages; the error form leaves it alone. Both forms add to the records
 * already there, so fresh figures need Clear first. Neither Clear nor reading a record touches
 * m_nAllNumber, and it is not written out.
 */
#include "tktutor/model/StatLetterList.h"

#include "tkbase/Serialize.h"
#include "tkbase/TimeText.h"

#include <algorithm>
#include <cwchar>
#include <istream>
#include <string>

namespace TK {

namespace {

const unsigned short STAT_LETTER_LIST_VERSION = 1;
// The smallest character record: its version alone.
const unsigned long long MIN_LETTER_RECORD = 2;

} // namespace

CStatLetterList::CStatLetterList() : m_nAllNumber(0) {}

CStatLetterList::CStatLetterList(CRecordStore* store)
    : m_Letters(CStoreAllocator<CStatLetter>(store)), m_nAllNumber(0)
{
}

// The copy starts with an all number of 0, so its shares read 0 until the frequency form has been
// run on it.
CStatLetterList::CStatLetterList(const CStatLetterList& other)
    : m_Letters(other.m_Letters), m_nAllNumber(0)
{
}

CStatLetterList::~CStatLetterList() = default;

CStatLetterList& CStatLetterList::operator=(const CStatLetterList& other)
{
    if (&other != this)
        m_Letters = other.m_Letters;
    return *this;
}

void CStatLetterList::AddStatistic(const wchar_t* symbols, const wchar_t* text)
{
    text = text ? text : L"";
    m_nAllNumber = static_cast<unsigned short>(std::wcslen(text));
    // Null symbols add nothing. A symbol given twice gets two equal records, as the list is not
    // searched first.
    for (; symbols && *symbols; ++symbols) {
        CStatLetter record;
        record.AddStatLetter(*symbols, GetNumSymbol(*symbols, text), 0);
        m_Letters.push_back(record);
    }
    Sort(1);
}

void CStatLetterList::AddStatistic(const wchar_t* text, const short* errors,
                                   unsigned long onlyMistyped, unsigned long sortKind)
{
    if (!text || !errors)
        return;
    // Characters already counted, also those left out for having no errors.
    std::wstring counted;
    for (const wchar_t* at = text; *at; ++at) {
        // The list is searched for characters that have a record, also from an earlier call, whose
        // counts then stay as they are. With text "abca", marks 0 0 0 1 and onlyMistyped 1, 'a' is
        // stored with number 2 and one error, while 'b' and 'c' are just remembered in `counted`;
        // the last 'a' is skipped.
        if (GetStatLetter(*at) || counted.find(*at) != std::wstring::npos)
            continue;
        counted.push_back(*at);
        CStatLetter record;
        record.SetLetter(*at);
        FindErrorLetter(record, text, errors);
        if (onlyMistyped != 1 || record.GetError() != 0)
            m_Letters.push_back(record);
    }
    if (sortKind == 1 || sortKind == 2)
        Sort(sortKind);
}

double CStatLetterList::GetRatioNumber(unsigned long index) const
{
    const CStatLetter* record = Get(index);
    if (!record || m_nAllNumber == 0)
        return 0.0;
    return record->GetNumber() * 100.0 / m_nAllNumber;
}

void CStatLetterList::GetRatioNumber(unsigned long index, wchar_t* out) const
{
    if (out)
        swprintf(out, 32, L"%.1f", GetRatioNumber(index));
}

double CStatLetterList::GetRatioMax() const
{
    double ratio = 0.0;
    for (unsigned long i = 0; i < GetCount(); ++i)
        if (!m_Letters[i].IsSpace())
            ratio = std::max(ratio, GetRatioNumber(i));
    return ratio;
}

void CStatLetterList::GetAllNumber(wchar_t* out) const
{
    if (out)
        swprintf(out, NUMBER_TEXT_SIZE, L"%i", static_cast<int>(m_nAllNumber));
}

CStatLetter* CStatLetterList::Get(unsigned long index)
{
    return index < m_Letters.size() ? &m_Letters[index] : nullptr;
}

const CStatLetter* CStatLetterList::Get(unsigned long index) const
{
    return index < m_Letters.size() ? &m_Letters[index] : nullptr;
}

void CStatLetterList::Clear()
{
    m_Letters.clear();
}

void CStatLetterList::Serialize(std::ostream& out) const
{
    // The head and the records go out in blocks, not value by value.
    const size_t BLOCK = 512;
    unsigned short values[BLOCK];
    values[0] = STAT_LETTER_LIST_VERSION;
    values[1] = static_cast<unsigned short>(m_Letters.size());
    size_t used = 2;
    for (const CStatLetter& record : m_Letters) {
        // A record is never split between blocks. After the two head values 127 records fit, since
        // 2 + 127 * 4 = 510 and another would need 514; later blocks hold 128.
        if (used + CStatLetter::RECORD_FIELDS > BLOCK) {
            SerializeUS(out, values, used);
            used = 0;
        }
        record.GetRecord(values + used);
        used += CStatLetter::RECORD_FIELDS;
    }
    SerializeUS(out, values, used);
}

int CStatLetterList::Serialize(std::istream& in)
{
    Clear();
    // Version, then the count unless the version is 0.
    unsigned short head[2];
    SerializeVersioned(in, head, 2);
    if (!in)
        return RecordDamaged(in);
    if (head[0] == 0)
        return 1;
    const unsigned short count = head[1];
    // Checked before the resize below, so that a damaged count fails here and no room is made for
    // records the stream cannot contain.
    if (!StreamHolds(in, count * MIN_LETTER_RECORD))
        return RecordDamaged(in);
    // The records read whole are kept, also those before a cut; a damaged
    // one, or one of version 0, fails the stream and ends the reading.
    // The records go straight into their places.
    m_Letters.resize(count);
    // The pointer stays valid because the list already has its full size and nothing grows it
    // during the reading.
    CStatLetter* next = m_Letters.data();
    const size_t read = SerializeVersionedRecords<CStatLetter::RECORD_FIELDS>(
        in, count, [&next, &in](const unsigned short* fields) {
            if (fields[0] == 0)
                return RecordVersionGood(in, 0, CStatLetter::WRONG_VERSION);
            (next++)->SetRecord(fields);
            return true;
        });
    if (read == count)
        return 1;
    // Cuts off the zeroed records that the first resize made and nothing filled: of 10 announced
    // with 6 read whole, 6 remain.
    m_Letters.resize(read);
    return RecordDamaged(in);
}

CStatLetter* CStatLetterList::GetStatLetter(wchar_t letter)
{
    for (CStatLetter& record : m_Letters)
        if (record.GetLetter() == letter)
            return &record;
    return nullptr;
}

void CStatLetterList::FindErrorLetter(CStatLetter& record, const wchar_t* text,
                                      const short* errors) const
{
    for (size_t i = 0; text[i]; ++i)
        if (text[i] == record.GetLetter()) {
            // The counts are added to what the record holds, so the caller passes a new one with
            // just its letter set.
            record.IncNum();
            if (errors[i] != 0)
                record.IncErrors();
        }
}

unsigned short CStatLetterList::GetNumSymbol(wchar_t letter, const wchar_t* text)
{
    unsigned short count = 0;
    for (; *text; ++text)
        if (*text == letter)
            ++count;
    return count;
}

void CStatLetterList::Sort(unsigned long kind)
{
    // Records with equal keys keep their earlier order, for example that of first occurrence in
    // the error form. A kind other than 2 sorts by number.
    std::stable_sort(m_Letters.begin(), m_Letters.end(),
                     [kind](const CStatLetter& a, const CStatLetter& b) {
                         return kind == 2 ? a.GetError() > b.GetError()
                                          : a.GetNumber() > b.GetNumber();
                     });
}

} // namespace TK
