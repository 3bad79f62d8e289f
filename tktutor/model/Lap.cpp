/*
 * Keeps the counts, time and date of one typing run and derives speed and accuracy from them on
 * request. Both constructors and the reading Serialize start from Clear, so no value is left over
 * from an earlier run. The letter statistics are kept in a member that is cleared and saved along
 * with the rest.
 */
#include "tktutor/model/Lap.h"

#include "tkbase/Serialize.h"

#include <cwchar>
#include <istream>

namespace TK {

namespace {

const unsigned short LAP_VERSION = 2;

} // namespace

CLap::CLap()
{
    Clear();
}

CLap::CLap(CRecordStore* store) : m_StatLetter(store)
{
    Clear();
}

SYSTEMTIME CLap::GetTotalTime() const
{
    SYSTEMTIME time = {};
    // The total is in seconds: 125 gives 2 minutes 5 seconds. Hours are not split off, so 3700
    // gives 61 minutes.
    time.wMinute = static_cast<WORD>(m_nTotalTime / 60);
    time.wSecond = static_cast<WORD>(m_nTotalTime % 60);
    return time;
}

void CLap::SetDate()
{
    // This is UTC, so the day can differ from the local one.
    GetSystemTime(&m_Date);
}

void CLap::GetDate(wchar_t* out) const
{
    if (out)
        swprintf(out, DATE_TEXT_SIZE, L"%02d/%02d/%02d", m_Date.wMonth, m_Date.wDay,
                 m_Date.wYear - 2000);
}

unsigned short CLap::PerMinute(unsigned short count) const
{
    if (m_nTotalTime == 0)
        return 0;
    // 150 characters in 40 seconds give 225; fractions are cut off.
    const double perMinute = static_cast<double>(count) / m_nTotalTime * 60.0;
    return static_cast<unsigned short>(static_cast<unsigned long>(perMinute));
}

unsigned short CLap::GetSpeedCPM() const
{
    return PerMinute(m_nGoodChar);
}

unsigned short CLap::GetSpeedWPM() const
{
    return PerMinute(m_nGoodWord);
}

unsigned short CLap::GetAccuracy() const
{
    // Avoids a division by zero and a result below zero.
    if (m_nGoodChar == 0 || m_nBadChar > m_nGoodChar)
        return 0;
    // The error share is cut to a whole number first: 5 bad to 200 good is 2.5, taken as 2, giving
    // 98.
    return static_cast<unsigned short>(100 - m_nBadChar * 100 / m_nGoodChar);
}

void CLap::AddStatLetter(const wchar_t* text, const short* errors, unsigned long onlyMistyped,
                         unsigned long sortKind)
{
    m_StatLetter.AddStatistic(text, errors, onlyMistyped, sortKind);
}

void CLap::Clear()
{
    m_nGoodChar = m_nBadChar = m_nGoodWord = m_nBadWord = 0;
    m_nTotalTime = 0;
    m_nFreak = 0;
    m_Date = SYSTEMTIME{};
    m_StatLetter.Clear();
}

void CLap::Serialize(std::ostream& out) const
{
    const unsigned short fields[] = {LAP_VERSION, m_nGoodChar,   m_nBadChar,    m_nGoodWord,
                                     m_nBadWord,  m_nTotalTime,  m_nFreak,      m_Date.wYear,
                                     m_Date.wMonth, m_Date.wDay};
    SerializeUS(out, fields, 10);
    m_StatLetter.Serialize(out);
}

int CLap::Serialize(std::istream& in)
{
    Clear();
    unsigned short fields[10];
    SerializeVersioned(in, fields, 10);
    if (!in)
        return RecordDamaged(in);
    const unsigned short version = fields[0];
    if (version == 0)
        return 1;
    m_nGoodChar = fields[1];
    m_nBadChar = fields[2];
    m_nGoodWord = fields[3];
    m_nBadWord = fields[4];
    m_nTotalTime = fields[5];
    m_nFreak = fields[6];
    m_Date.wYear = fields[7];
    m_Date.wMonth = fields[8];
    m_Date.wDay = fields[9];
    // Version 1 records end before the letter statistics, which then stay empty.
    if (version >= 2)
        return m_StatLetter.Serialize(in);
    return 1;
}

} // namespace TK
