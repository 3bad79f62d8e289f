/*
 * Formats one character's counts as text, works out its error percentage, and moves it as a record
 * of four 16-bit fields. Writing goes through GetRecord and reading through SetRecord, so both
 * directions share one field order.
 */
#include "tktutor/model/StatLetter.h"

#include "tkbase/Serialize.h"
#include "tkbase/TimeText.h"

#include <cwchar>
#include <istream>

namespace TK {

namespace {

const unsigned short STAT_LETTER_VERSION = 1;

void FormatNumber(wchar_t* out, int value)
{
    if (out)
        swprintf(out, NUMBER_TEXT_SIZE, L"%i", value);
}

} // namespace

const wchar_t CStatLetter::WRONG_VERSION[] = L"Wrong version file: *.usr";

void CStatLetter::GetLetter(wchar_t* out) const
{
    if (!out)
        return;
    out[0] = m_chLetter;
    out[1] = 0;
}

void CStatLetter::GetNumber(wchar_t* out) const
{
    FormatNumber(out, m_nNumber);
}

void CStatLetter::GetError(wchar_t* out) const
{
    FormatNumber(out, m_nErrors);
}

int CStatLetter::GetErrorRatio() const
{
    // Multiplying first keeps the percentage in integer arithmetic: 3 errors in 40 give 300 / 40 =
    // 7, where 3 / 40 would already be 0. The operands are promoted to int, so 65535 * 100 does
    // not overflow.
    return m_nNumber == 0 ? 0 : m_nErrors * 100 / m_nNumber;
}

void CStatLetter::GetErrorRatio(wchar_t* out) const
{
    FormatNumber(out, GetErrorRatio());
}

void CStatLetter::GetRecord(unsigned short* fields) const
{
    fields[0] = STAT_LETTER_VERSION;
    fields[1] = static_cast<unsigned short>(m_chLetter);
    fields[2] = m_nNumber;
    fields[3] = m_nErrors;
}

void CStatLetter::Serialize(std::ostream& out) const
{
    unsigned short fields[RECORD_FIELDS];
    GetRecord(fields);
    SerializeUS(out, fields, RECORD_FIELDS);
}

int CStatLetter::Serialize(std::istream& in)
{
    Clear();
    unsigned short fields[RECORD_FIELDS];
    SerializeVersioned(in, fields, RECORD_FIELDS);
    if (!RecordVersionGood(in, fields[0], WRONG_VERSION))
        return 0;
    SetRecord(fields);
    return 1;
}

} // namespace TK
