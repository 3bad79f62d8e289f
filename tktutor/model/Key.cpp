/*
 * Holds one key's geometry, style, characters and highlight. Size and style must be set first, by
 * the setters or by reading a record; Calculate then turns them into coordinates as one shared pen
 * passes from key to key, so a changed size needs a new pass. Characters arrive separately through
 * SetCharacters, and the highlight methods compare against them. Only code, size and style are
 * saved.
 */
#include "tktutor/model/Key.h"

#include "tktutor/model/KeyboardModel.h"

#include "tkbase/MsgBox.h"
#include "tkbase/Platform.h"
#include "tkbase/Serialize.h"
#include "tkbase/String.h"

#include <shlwapi.h>

#include <cwchar>
#include <istream>

namespace TK {

namespace {

const unsigned short KEY_VERSION = 1;
const unsigned char SCAN_ENTER = 0x1C;
const unsigned long TYPE_KEY = 0, TYPE_KEY_ALT = 1, TYPE_GAP = 2, TYPE_ROW_END = 4;
const unsigned long HAND_LEFT_SHIFT = 3, HAND_RIGHT_SHIFT = 4;

// A key size written as a whole number of units, cut toward zero.
unsigned short WholeUnits(float value)
{
    return static_cast<unsigned short>(static_cast<long long>(value));
}

// A character the ANSI code page cannot hold has no glyph: its caption
// stays empty rather than showing the code page's default character.
void MakeCaption(wchar_t ch, char* caption)
{
    // The conversion writes at most two bytes, so the third stays zero and ends even a double-byte
    // caption.
    caption[0] = caption[1] = caption[2] = 0;
    BOOL lost = FALSE;
    if (ch && (!WideCharToMultiByte(CP_ACP, 0, &ch, 1, caption, 2, nullptr, &lost) || lost))
        caption[0] = caption[1] = 0;
}

} // namespace

CKey::CKey(CKeyboardModel* parent)
    : m_pParent(parent), m_nCode(0), m_fLength(0), m_fHight(0), m_nType(0), m_nNumFinger(0),
      m_nShift(0), m_chLower(), m_chUpper(), m_szLower(), m_szUpper(), m_nOneKey(0),
      m_nReqShift(0), m_nActive(0), m_nView(0), m_nContrast(0), m_fX(0), m_fY(0), m_fX2(0),
      m_fY2(0), m_fIX1(0), m_fIY1(0), m_fIX2(0), m_fIY2(0), m_fCX(0), m_fCY(0)
{
}

CKey::~CKey() = default;

void CKey::Draw()
{
    if (m_pParent)
        m_pParent->DrawKey(*this);
}

void CKey::Calculate(tagKeyDraw& pen)
{
    const float h = m_fLength;
    const float v = m_fHight;
    // Enter stands a little apart from the row before it.
    if (m_nCode == SCAN_ENTER)
        pen.x += 33;
    // A gap only moves the pen and gets no corners or centre: with half length 16 the pen goes
    // from 0 to 31.
    if (m_nType == TYPE_GAP) {
        pen.x += 2 * h - 1;
        m_fX = pen.x;
        m_fY = pen.y;
        return;
    }
    // With half length 16 and the pen at 0, the key spans 0 to 31 and the next one starts at 33,
    // two units clear.
    if (m_nType == TYPE_KEY || m_nType == TYPE_KEY_ALT) {
        m_fX2 = pen.x + 2 * h - 1;
        m_fY2 = pen.y + 2 * v - 1;
        m_fIX1 = pen.x + 4;
        m_fIY1 = pen.y + 4;
        m_fIX2 = pen.x + 2 * h - 4;
        m_fIY2 = pen.y + 2 * v - 4;
    }
    m_fX = pen.x;
    m_fY = pen.y;
    // Rows run downward while y grows up: half height 16 lowers the pen by 33, leaving two units
    // above the next row's keys.
    if (m_nType == TYPE_ROW_END) {
        pen.x = 0;
        pen.y -= 2 * v + 1;
    } else {
        pen.x += 2 * h + 1;
    }
    m_fCX = m_fX + (m_fX2 - m_fX) / 2;
    m_fCY = m_fY + (m_fY2 - m_fY) / 2;
}

unsigned long CKey::SetActive(wchar_t ch)
{
    // The unshifted character is tested first, so a key that types the same character both ways
    // never asks for Shift.
    if (ch == m_chLower[0]) {
        m_nActive = 1;
        return 0;
    }
    if (ch == m_chUpper[0]) {
        m_nActive = 1;
        return m_nShift;
    }
    return 0;
}

int CKey::SetActiveOnlyOne(wchar_t ch)
{
    if (ch == m_chLower[0] || ch == m_chUpper[0]) {
        m_nActive = 1;
        m_nReqShift = ch == m_chLower[0] ? 0 : 1;
        return 1;
    }
    // Shift keys keep their state here, so a pass over the keys for one character does not undo
    // SetActiveShift.
    if (m_nShift != HAND_LEFT_SHIFT && m_nShift != HAND_RIGHT_SHIFT) {
        m_nActive = 0;
        m_nReqShift = 0;
    }
    return 0;
}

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
    // Null texts count as 0, and the code keeps its low byte only: "300" gives 44.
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
    // The record stores hand before finger, while SetStyle takes finger before hand; reading swaps
    // fields 5 and 6 to match.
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
    if (!in)
        return RecordDamaged(in);
    if (fields[0] == 0) {
        MsgBox(nullptr, L"Wrong version file: *.kbd", L"", MB_OK);
        return 1;
    }
    CString reserved;
    reserved.Serialize(in);
    if (!in)
        return RecordDamaged(in);
    // Fields are taken over only once the trailing text has been read too, so a damaged record
    // leaves them zero.
    m_nCode = static_cast<unsigned char>(fields[1] & 0xFF);
    m_fLength = fields[2];
    m_fHight = fields[3];
    SetStyle(fields[4], fields[6], fields[5]);
    return 1;
}

} // namespace TK
