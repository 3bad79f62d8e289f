// One key of a keyboard description: where it lies, how large it is, which
// hand and finger strike it, and the characters the active layout puts on it.
#pragma once

#include "tktutor/Export.h"

#include <iosfwd>

namespace TK {

class CKeyboardModel;

class TKTUTOR_API CKey {
public:
    // All zero, with the keyboard that holds it (not owned).
    explicit CKey(CKeyboardModel* parent = nullptr);
    virtual ~CKey();

    unsigned char GetCode() const { return m_nCode; }
    float GetLength() const { return m_fLength; } // half the width
    float GetHight() const { return m_fHight; }   // half the height
    // 0 or 1 a drawn key, 2 a gap, 4 the end of a row.
    unsigned long GetType() const { return m_nType; }
    // Hand code: 0 both thumbs, 1 right, 2 left hand, 3 left, 4 right Shift key.
    unsigned long GetShift() const { return m_nShift; }
    // 0 little, 1 ring, 2 middle, 3 and 4 index finger, 5 thumb.
    unsigned long GetNumFinger() const { return m_nNumFinger; }
    unsigned long GetReqShift() const { return m_nReqShift; }

    void SetCode(unsigned char code) { m_nCode = code; }
    void SetSize(unsigned long halfLength, unsigned long halfHeight);
    void SetStyle(unsigned long type, unsigned long finger, unsigned long hand);
    // The same from decimal texts; note hand before finger here.
    void SetDate(const wchar_t* code, const wchar_t* halfLength, const wchar_t* halfHeight,
                 int type, int hand, int finger);
    void SetpParent(CKeyboardModel* parent) { m_pParent = parent; }
    CKeyboardModel* GetpParent() const { return m_pParent; }

    // What the key types without and with Shift under the active layout
    // (0 for nothing), their one-character texts in the ANSI code page, and
    // whether both are the same letter ignoring case (one-key flag).
    void SetCharacters(wchar_t lower, wchar_t upper);
    wchar_t GetLower() const { return m_chLower[0]; }
    wchar_t GetUpper() const { return m_chUpper[0]; }
    const char* GetLowerCaption() const { return m_szLower; }
    const char* GetUpperCaption() const { return m_szUpper; }
    unsigned long GetOneKey() const { return m_nOneKey; }
    void SetOneKey(unsigned long oneKey) { m_nOneKey = oneKey; }

    // Record: version (1), scan code, half length and half height (cut to
    // whole units), type, hand code, finger (16 bits each), an empty text.
    virtual void Serialize(std::ostream& out) const;
    // A version of 0 shows "Wrong version file: *.kbd" and counts as a
    // damaged record (RecordVersionGood). Returns 1, or 0 for a damaged
    // record, whose fields stay zero (tkbase/Serialize.h).
    virtual int Serialize(std::istream& in);

private:
    CKeyboardModel* m_pParent; // not owned
    unsigned char m_nCode;     // scan code, set 1, without the extended prefix
    float m_fLength;
    float m_fHight;
    unsigned long m_nType;
    unsigned long m_nNumFinger;
    unsigned long m_nShift;
    // Characters and captions, each kept zero-terminated; a caption of a
    // double-byte code page takes two bytes.
    wchar_t m_chLower[2];
    wchar_t m_chUpper[2];
    char m_szLower[3];
    char m_szUpper[3];
    unsigned long m_nOneKey;
    unsigned long m_nReqShift; // the character that made it current needs Shift
};

} // namespace TK
