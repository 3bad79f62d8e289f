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

CStatLetter::CStatLetter() : m_chLetter(0), m_nNumber(0), m_nErrors(0) {}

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
    return m_nNumber == 0 ? 0 : m_nErrors * 100 / m_nNumber;
}

void CStatLetter::GetErrorRatio(wchar_t* out) const
{
    FormatNumber(out, GetErrorRatio());
}

void CStatLetter::AddStatLetter(wchar_t letter, unsigned short number, unsigned short errors)
{
    m_chLetter = letter;
    m_nNumber = number;
    m_nErrors = errors;
}

void CStatLetter::Clear()
{
    AddStatLetter(0, 0, 0);
}

void CStatLetter::Serialize(std::ostream& out) const
{
    const unsigned short fields[] = {STAT_LETTER_VERSION, static_cast<unsigned short>(m_chLetter),
                                     m_nNumber, m_nErrors};
    SerializeUS(out, fields, 4);
}

int CStatLetter::Serialize(std::istream& in)
{
    Clear();
    unsigned short fields[4];
    SerializeVersioned(in, fields, 4);
    if (!RecordVersionGood(in, fields[0], L"Wrong version file: *.usr"))
        return 0;
    AddStatLetter(static_cast<wchar_t>(fields[1]), fields[2], fields[3]);
    return 1;
}

} // namespace TK
