// The texts of the typing view: the untyped lesson text from the middle to
// the right, the typed strip (CLettersOut), the four pause lines and the
// clock. Text positions are computed on resize and new pause texts only.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/RGBA.h"
#include "tktutor/Export.h"
#include "tktutor/views/LettersOut.h"

namespace TK {

class TKTUTOR_API CTextOut {
public:
    enum { LINE_SIZE = 256, PAUSE_LINES = 4 };

    CTextOut();
    virtual ~CTextOut();

    // The byte text from the next character on; not owned.
    void SetTextInputing(const char* text);
    // The whole byte text (not owned) of which `typedCount` are typed.
    void SetTextInputed(const char* text, unsigned long typedCount);
    // Copies the four lines (each cut to 255 bytes; none counts as empty).
    void SetPauseText(const char* line1, const char* line2, const char* line3, const char* line4);
    // "mm:ss" of the minutes and seconds of `t`.
    void SetTime(SYSTEMTIME t);
    void SetAnimateColors(COLORREF clock, COLORREF second, COLORREF pause);
    // The typed strip takes fixed grey and red while animating.
    void SetSimpleColors(COLORREF text, COLORREF typed, COLORREF error);
    void SetFlagPause(int pause) { m_nPause = pause; }
    void SetFlagAnimation(int animation) { m_nAnimation = animation; }
    void SetFlagDraw(int draw) { m_nDraw = draw; }
    void SetpStatError(short* marks) { m_Letters.SetpStatError(marks); }
    // The view's client rectangle; recomputes the typed strip's window.
    void SetFrame(RECT frame);
    // The smallest glyph advance of the font, in ems: the untyped text is
    // drawn only as far as it can be seen. 0: the whole text.
    void SetMinAdvance(float ems) { m_fMinAdvance = ems; }
    // How many bytes of the untyped text a paint draws.
    unsigned long GetDrawnLength() const;
    // Positions of the clock and the pause lines, and the typed strip's
    // letter width, from the maximum character width of `dc`'s font.
    void CalcTextDate(HDC dc);

    void Draw();
    void DrawPauseText();
    void DrawClock();
    void DrawMainTextBefore();
    void DrawMainTextAfter();

    const char* GetTextInputing() const { return m_pText; }
    unsigned long GetLengthInputing() const { return m_nLength; }
    const char* GetClockText() const { return m_szClock; }
    // Line 0 to 3, or an empty text.
    const char* GetPauseLine(int index) const;
    float GetClockX() const { return m_fClockX; }
    float GetPauseLineX(int index) const;
    CLettersOut& Letters() { return m_Letters; }
    const RECT& GetFrame() const { return m_Frame; }

private:
    // Draws `length` bytes of `text` at (x, y) of depth 20, glyphs scaled.
    static void DrawRun(const char* text, unsigned long length, float x, float y, float scale);

    const char* m_pText; // not owned
    unsigned long m_nLength;
    CRGBA m_ClockColor;
    CRGBA m_PauseColor;
    CRGBA m_TextColor;
    char m_szClock[LINE_SIZE];
    char m_szPause[PAUSE_LINES][LINE_SIZE];
    float m_fClockX;
    float m_fPauseX[PAUSE_LINES];
    unsigned long m_nClockLength;
    unsigned long m_nPauseLength[PAUSE_LINES];
    int m_nDraw, m_nPause, m_nAnimation;
    float m_fMinAdvance;
    CLettersOut m_Letters;
    RECT m_Frame;
};

} // namespace TK
