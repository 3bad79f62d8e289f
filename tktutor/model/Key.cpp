#include "tktutor/model/Key.h"

#include "tkbase/Platform.h"
#include "tkbase/Serialize.h"
#include "tkbase/String.h"

#include <shlwapi.h>

#include <cwchar>
#include <istream>

namespace TK {

namespace {

const unsigned short KEY_VERSION = 1;

// A key size written as a whole number of units, cut toward zero.
unsigned short WholeUnits(float value)
{
    return static_cast<unsigned short>(static_cast<long long>(value));
}

void MakeCaption(wchar_t ch, char* caption)
{
    caption[0] = caption[1] = caption[2] = 0;
    if (ch)
        WideCharToMultiByte(CP_ACP, 0, &ch, 1, caption, 2, nullptr, nullptr);
}

} // namespace

CKey::CKey(CKeyboardModel* parent)
    : m_pParent(parent), m_nCode(0), m_fLength(0), m_fHight(0), m_nType(0), m_nNumFinger(0),
      m_nShift(0), m_chLower(), m_chUpper(), m_szLower(), m_szUpper(), m_nOneKey(0),
      m_nReqShift(0)
{
}

CKey::~CKey() = default;

void CKey::SetSize(unsigned long halfLength, unsigned long halfHeight)
{
    m_fLength = static_cast<float>(halfLength);
    m_fHight = static_cast<float>(halfHeight);
}

void CKey::SetStyle(unsigned long type, unsigned long finger, unsigned long hand)
{
    m_nType = type;
    m_nNumFinger = finger;
    m_nShift = hand;
}

void CKey::SetDate(const wchar_t* code, const wchar_t* halfLength, const wchar_t* halfHeight,
                   int type, int hand, int finger)
{
    SetCode(static_cast<unsigned char>(_wtoi(code ? code : L"")));
    SetSize(static_cast<unsigned long>(_wtoi(halfLength ? halfLength : L"")),
            static_cast<unsigned long>(_wtoi(halfHeight ? halfHeight : L"")));
    SetStyle(static_cast<unsigned long>(type), static_cast<unsigned long>(finger),
             static_cast<unsigned long>(hand));
}

void CKey::SetCharacters(wchar_t lower, wchar_t upper)
{
    m_chLower[0] = lower;
    m_chUpper[0] = upper;
    MakeCaption(lower, m_szLower);
    MakeCaption(upper, m_szUpper);
    m_nOneKey = StrIsIntlEqualW(FALSE, m_chLower, m_chUpper, 1) ? 1 : 0;
}

void CKey::Serialize(std::ostream& out) const
{
    const unsigned short fields[] = {KEY_VERSION,
                                     m_nCode,
                                     WholeUnits(m_fLength),
                                     WholeUnits(m_fHight),
                                     static_cast<unsigned short>(m_nType),
                                     static_cast<unsigned short>(m_nShift),
                                     static_cast<unsigned short>(m_nNumFinger)};
    SerializeUS(out, fields, 7);
    CString().Serialize(out);
}

int CKey::Serialize(std::istream& in)
{
    m_nCode = 0;
    m_fLength = m_fHight = 0;
    m_nType = m_nShift = m_nNumFinger = 0;
    unsigned short fields[7];
    SerializeVersioned(in, fields, 7);
    if (!RecordVersionGood(in, fields[0], L"Wrong version file: *.kbd"))
        return 0;
    CString reserved;
    reserved.Serialize(in);
    if (!in)
        return RecordDamaged(in);
    m_nCode = static_cast<unsigned char>(fields[1] & 0xFF);
    m_fLength = fields[2];
    m_fHight = fields[3];
    SetStyle(fields[4], fields[6], fields[5]);
    return 1;
}

} // namespace TK
