// The typed strip of the typing view: the last typed characters, drawn from
// the middle of the view to the left, each mistyped one in the error colour.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/RGBA.h"
#include "tktutor/Export.h"

namespace TK {

class TKTUTOR_API CLettersOut {
public:
    CLettersOut();
    virtual ~CLettersOut();

    // One entry per character of the text, 1 where it was mistyped; not
    // owned. None: every character in the typed colour.
    void SetpStatError(short* marks) { m_pStatError = marks; }
    // How many typed characters fit left of the middle.
    void SetLengthText(unsigned long maximumVisible);
    void SetWidthLetter(unsigned long width) { m_nWidthLetter = width; }
    void SetColors(COLORREF typed, COLORREF error);
    // The byte text (not owned) of which `typedCount` characters are typed.
    void AddLetter(const char* text, unsigned long typedCount);
    // The visible window: the newest typed character next to the middle.
    void CalcTextDate();
    // Draws the visible characters with the current display-list base,
    // right to left from the middle of `frame`.
    void Draw(RECT& frame);

    unsigned long GetOffset() const { return m_nOffset; }
    unsigned long GetVisibleCount() const { return m_nVisible; }
    unsigned long GetLengthText() const { return m_nMaxVisible; }
    unsigned long GetWidthLetter() const { return m_nWidthLetter; }
    const char* GetFirstVisible() const { return m_pFirst; }
    const CRGBA& GetTypedColor() const { return m_TypedColor; }
    const CRGBA& GetErrorColor() const { return m_ErrorColor; }

private:
    CRGBA m_TypedColor;
    CRGBA m_ErrorColor;
    const char* m_pFirst; // not owned
    const char* m_pText;  // not owned
    short* m_pStatError;  // not owned
    unsigned long m_nOffset;
    unsigned long m_nTyped;
    unsigned long m_nVisible;
    unsigned long m_nMaxVisible;
    unsigned long m_nWidthLetter;
};

} // namespace TK
