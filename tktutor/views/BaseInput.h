// The typing view: one line of the lesson, the untyped text from the middle
// to the right and the typed strip to the left, the letter zone around the
// next character, the clock, the pause screen, and behind them the
// animation scene or a plain background with a thin frame. Drawn with
// OpenGL through its own context, whose display lists hold the glyphs.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/RGBA.h"
#include "tkui/GLC.h"
#include "tkui/Skin.h"
#include "tktutor/Export.h"
#include "tktutor/views/TextOut.h"

namespace TK {

class CLevelKX;

class TKTUTOR_API CBaseInput : public CSkin {
public:
    enum { ZONE_NONE = 0, ZONE_GREY = 1, ZONE_HAND = 2 };

    CBaseInput();
    // Destroys the window (OnDestroy releases the context) and the scene.
    ~CBaseInput() override;

    void Draw(HDC dc) override;
    void OnDestroy() override;
    // The click goes on to the parent at the same screen position.
    void OnRButtonDown(UINT flags, int x, int y) override;
    int OnSize(UINT type, int width, int height) override;
    // A "STATIC" child window (x, y, width, height in `rect`), then CreateGL;
    // the window creation's result.
    using CSkin::Create;
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    // The skin's picture: an 8-pixel colour strip gives the clock, second
    // and pause colours (1); any other picture changes nothing (0).
    int LoadBitmapW(const wchar_t* path, DWORD id) override;
    // Nothing is erased: OpenGL covers the window.
    int OnEraseBkgnd(HDC dc) override;

    // (Re)makes the context with the current font, the GL state and the
    // scene's textures, then repaints.
    void CreateGL();
    void InitGL();

    // The scene is owned from now on; a previous one is destroyed.
    void SetLevel(CLevelKX* level);
    CLevelKX* GetLevel() const { return m_pLevel; }
    void InitLevel();
    void RefreshLevel();

    // The face of the outline font (effective at the next CreateGL); also
    // measures its average character width, the letter zone's unit.
    void SetNameFont(const wchar_t* face);
    const wchar_t* GetNameFont() const { return m_GLC.GetNameFont(); }
    float GetZoneUnit() const { return m_fCharWidth; }

    // The lesson's byte text and letter index; the caller keeps the text
    // alive until the next call.
    void SetMainText(const char* byteText, unsigned long letterIndex);
    void EmptyText();
    // One mark per character of the byte text; not owned.
    void SetpStatError(short* marks);
    void SetPauseText(const char* line1, const char* line2, const char* line3, const char* line4);
    void SetTime(SYSTEMTIME t);

    // Only with a scene.
    void SetFlagPause(int pause);
    int GetFlagPause() const { return m_nPause; }
    void SetFlagDraw(int draw);
    int GetFlagDraw() const { return m_nDraw; }
    void SetFlagAnimation(int animation);
    int GetFlagAnimation() const { return m_nAnimation; }

    void SetSimpleColors(COLORREF background, COLORREF text, COLORREF typed, COLORREF error);
    void SetTypeLetterZone(unsigned short type) { m_nTypeLetterZone = type; }
    unsigned short GetTypeLetterZone() const { return m_nTypeLetterZone; }
    // The zone colour (the finger colour of the current key) and its hand
    // code: 1 thick right edge, 2 thick left edge, other thick bottom edge.
    void SetLetterZoneParam(COLORREF colour, int handCode);

    // Forwarded to the scene when there is one.
    void SetTotalSpeed(unsigned long n);
    void SetTotalSpeedLetter(unsigned long n);
    void AddSpeed();
    void ResetSpeed();
    void AddSpeedLetter();
    void ResetSpeedLetter();
    void SetPart(unsigned short percent);

    CGLC& GetGLC() { return m_GLC; }
    CTextOut& GetTextOut() { return m_Text; }

    // Whether the scene is drawn: animation on and a complete scene.
    int HasScene() const;

private:
    // The scene's textures go while its context is still there.
    void DeleteLevelTextures();
    // Projection, glyph base, text frame and positions for the client size.
    void ApplyClientSize();
    void DrawFrame(const RECT& client);
    void DrawLetterZone(const RECT& client);
    // Text positions from a device context of the window.
    void CalcTextDate();

    CGLC m_GLC;
    CLevelKX* m_pLevel; // owned
    int m_nAnimation;
    int m_nDraw;
    int m_nPause;
    CRGBA m_Background;
    CRGBA m_ZoneColor;
    float m_fCharWidth;
    unsigned short m_nTypeLetterZone;
    int m_nHandCode;
    CTextOut m_Text;
};

} // namespace TK
