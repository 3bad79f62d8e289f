// One key of a keyboard description: where it lies, how large it is, which
// hand and finger strike it, and the characters the active layout puts on it.
#pragma once

#include "tktutor/Export.h"

#include <iosfwd>

namespace TK {

class CKeyboardModel;

// The pen that lays the keys out across the keyboard, in keyboard units
// (one unit is one pixel before the view's fitting transform; y grows up).
struct tagKeyDraw {
    float x;
    float y;
};

class TKTUTOR_API CKey {
public:
    // All zero, with the keyboard that holds it (not owned).
    explicit CKey(CKeyboardModel* parent = nullptr);
    virtual ~CKey();
    // Asks the keyboard that holds the key to draw it (CKeyboardModel::DrawKey).
    virtual void Draw();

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

    // Takes the key's place at the pen and moves the pen on: right past a
    // key or gap, to the start of the next row after a row end (type 4).
    void Calculate(tagKeyDraw& pen);

    // Highlight. SetActive lights the key when it types `ch` and returns
    // the hand code when that takes Shift, else 0. SetActiveOnlyOne lights
    // it (noting whether Shift is needed) and returns 1 when it types `ch`;
    // otherwise a key that is no Shift key goes dark; returns 0.
    unsigned long SetActive(wchar_t ch);
    int SetActiveOnlyOne(wchar_t ch);
    void SetActiveShift(int on) { m_nActive = on ? 1 : 0; }
    void ResetActive() { m_nActive = 0; }
    int GetActive() const { return m_nActive; }

    // 0 three-dimensional, 1 flat.
    void SetTypeView(unsigned short view) { m_nView = view; }
    unsigned short GetTypeView() const { return m_nView; }
    void SetContrast(unsigned short on) { m_nContrast = on; }
    unsigned short GetContrast() const { return m_nContrast; }

    // Geometry from Calculate, in keyboard units: lower-left corner (x, y),
    // upper-right corner (x2, y2), the chamfer's inner coordinates and the
    // centre.
    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }
    float GetX2() const { return m_fX2; }
    float GetY2() const { return m_fY2; }
    float GetIX1() const { return m_fIX1; }
    float GetIY1() const { return m_fIY1; }
    float GetIX2() const { return m_fIX2; }
    float GetIY2() const { return m_fIY2; }
    float GetCX() const { return m_fCX; }
    float GetCY() const { return m_fCY; }

    // Record: version (1), scan code, half length and half height (cut to
    // whole units), type, hand code, finger (16 bits each), an empty text.
    virtual void Serialize(std::ostream& out) const;
    // A version of 0 shows "Wrong version file: *.kbd" and reads nothing
    // more; the key's fields stay zero. Returns 1, or 0 for a damaged record
    // (tkbase/Serialize.h).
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
    int m_nActive;
    unsigned short m_nView;
    unsigned short m_nContrast;
    float m_fX, m_fY, m_fX2, m_fY2;
    float m_fIX1, m_fIY1, m_fIX2, m_fIY2;
    float m_fCX, m_fCY;
};

} // namespace TK
