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

SYSTEMTIME CLap::GetTotalTime() const
{
    SYSTEMTIME time = {};
    time.wMinute = static_cast<WORD>(m_nTotalTime / 60);
    time.wSecond = static_cast<WORD>(m_nTotalTime % 60);
    return time;
}

void CLap::SetDate()
{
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
    if (m_nGoodChar == 0 || m_nBadChar > m_nGoodChar)
        return 0;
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
    SerializeUS(out, LAP_VERSION);
    SerializeUS(out, m_nGoodChar);
    SerializeUS(out, m_nBadChar);
    SerializeUS(out, m_nGoodWord);
    SerializeUS(out, m_nBadWord);
    SerializeUS(out, m_nTotalTime);
    SerializeUS(out, m_nFreak);
    SerializeUS(out, m_Date.wYear);
    SerializeUS(out, m_Date.wMonth);
    SerializeUS(out, m_Date.wDay);
    m_StatLetter.Serialize(out);
}

int CLap::Serialize(std::istream& in)
{
    Clear();
    const unsigned short version = SerializeUS(in);
    if (!in)
        return RecordDamaged(in);
    if (version == 0)
        return 1;
    m_nGoodChar = SerializeUS(in);
    m_nBadChar = SerializeUS(in);
    m_nGoodWord = SerializeUS(in);
    m_nBadWord = SerializeUS(in);
    m_nTotalTime = SerializeUS(in);
    m_nFreak = SerializeUS(in);
    m_Date.wYear = SerializeUS(in);
    m_Date.wMonth = SerializeUS(in);
    m_Date.wDay = SerializeUS(in);
    if (!in)
        return RecordDamaged(in);
    if (version >= 2)
        return m_StatLetter.Serialize(in);
    return 1;
}

} // namespace TK
