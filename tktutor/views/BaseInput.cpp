/*
 * Draws the typing line, its letter zone and either a scene or a plain frame into a child window
 * through an OpenGL context. Create makes the window and then calls CreateGL, which builds the
 * context, measures the glyphs and initialises the scene; OnDestroy takes textures and context
 * down again. Textures live in the context, so the paths that replace or destroy the context or
 * the scene call DeleteLevelTextures first. The setters request no repaint themselves: Draw picks
 * up their values the next time it runs.
 */
#include "tktutor/views/BaseInput.h"

#include "tkbase/Bitmap.h"
#include "tkbase/ListRGBA.h"
#include "tkui/GdiTools.h"
#include "tktutor/views/LevelKX.h"

#include <GL/gl.h>

#include <cstring>

namespace TK {

namespace {
const float kFrameGrey = 0.1f;
const float kZoneGrey = 0.9f;
// Both depths must stay within the -60 to 60 range that ApplyClientSize passes to Ortho, or the
// outlines are clipped away.
const float kFrameDepth = -50.0f;
const float kZoneDepth = -5.0f;

// The outline of a rectangle at depth z: its corners clockwise, so that it
// is a back face, drawn as lines.
void DrawOutline(float left, float bottom, float right, float top, float z)
{
    glPolygonMode(GL_BACK, GL_LINE);
    glBegin(GL_POLYGON);
    glVertex3f(left, bottom, z);
    glVertex3f(left, top, z);
    glVertex3f(right, top, z);
    glVertex3f(right, bottom, z);
    glEnd();
    glPolygonMode(GL_BACK, GL_FILL);
}

void DrawLine(float x0, float y0, float x1, float y1, float z)
{
    glBegin(GL_LINES);
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y1, z);
    glEnd();
}
} // namespace

CBaseInput::CBaseInput()
    : m_pLevel(nullptr), m_nAnimation(1), m_nDraw(1), m_nPause(0), m_Background(255, 255, 255),
      m_ZoneColor(0, 210, 210), m_fCharWidth(1.0f), m_nTypeLetterZone(ZONE_GREY), m_nHandCode(0)
{
}

CBaseInput::~CBaseInput()
{
    // The window goes while this object is still a CBaseInput, so that OnDestroy reaches the
    // override here, and before the scene is deleted, because OnDestroy still needs the scene to
    // release its textures.
    DestroyWindow();
    delete m_pLevel;
}

int CBaseInput::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    const int made = CWnd::Create(0, L"STATIC", nullptr, style | WS_CHILD, rect.left, rect.top,
                                  rect.right, rect.bottom, parent,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), instance,
                                  nullptr);
    if (made)
        CreateGL();
    return made;
}

// Can be called again on a live window, for instance after SetNameFont. The old textures go before
// the context is remade, and InitLevel comes last because it needs the new context.
void CBaseInput::CreateGL()
{
    if (!m_hWnd)
        return;
    DeleteLevelTextures();
    m_GLC.Create(m_hWnd);
    // The narrowest glyph that has an advance bounds how much text shows.
    float narrowest = 0;
    // Starts at the space, leaving out control codes. Advances of 0, 7 and 4 give 4; when no glyph
    // has an advance the result stays 0.
    for (int c = ' '; c < CGLC::GLYPH_COUNT; ++c) {
        const float advance = m_GLC.GetGlyphAdvance(static_cast<unsigned char>(c));
        if (advance > 0 && (narrowest == 0 || advance < narrowest))
            narrowest = advance;
    }
    m_Text.SetMinAdvance(narrowest);
    InitGL();
    ApplyClientSize();
    InitLevel();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CBaseInput::InitGL()
{
    // GL state belongs to the current context, so a newly made context needs these settings again.
    m_GLC.MakeCurrentDC(nullptr);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glShadeModel(GL_SMOOTH);
}

void CBaseInput::ApplyClientSize()
{
    RECT client = {0, 0, 0, 0};
    GetClientRect(&client);
    if (m_GLC.GetRC()) {
        m_GLC.MakeCurrentDC(nullptr);
        // One GL unit is one pixel, with the origin at the bottom left and y growing upwards,
        // unlike window coordinates.
        m_GLC.Ortho(0, client.right, 0, client.bottom, -60, 60);
        glListBase(m_GLC.GetFontBase());
    }
    m_Text.SetFrame(client);
    CalcTextDate();
}

void CBaseInput::CalcTextDate()
{
    CWindowDC dc(m_hWnd);
    if (dc.Get())
        m_Text.CalcTextDate(dc.Get());
}

// WM_SIZE can arrive while the window is still being created; ApplyClientSize then skips the GL
// part, and CreateGL calls it again once there is a context.
int CBaseInput::OnSize(UINT type, int width, int height)
{
    CSkin::OnSize(type, width, height);
    ApplyClientSize();
    RedrawNow(m_hWnd);
    return 0;
}

void CBaseInput::OnDestroy()
{
    DeleteLevelTextures();
    m_GLC.Destroy(m_hWnd);
    CSkin::OnDestroy();
}

int CBaseInput::OnEraseBkgnd(HDC)
{
    return 1;
}

void CBaseInput::OnRButtonDown(UINT flags, int x, int y)
{
    CSkin::OnRButtonDown(flags, x, y);
    HWND parent = m_hWnd ? GetParent(m_hWnd) : nullptr;
    if (!parent)
        return;
    POINT point = {x, y};
    // With this view at (100, 50) in the parent's client area, a click at (10, 20) is sent on as
    // (110, 70).
    MapWindowPoints(m_hWnd, parent, &point, 1);
    SendMessageW(parent, WM_RBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

int CBaseInput::LoadBitmapW(const wchar_t* path, DWORD id)
{
    if (!CSkin::LoadBitmapW(path, id))
        return 0;
    CListRGBA colours;
    // The strip must give exactly 8 colours, of which only the first three are used here.
    if (!ImportDibToRGBA(m_Dib, colours, static_cast<unsigned long>(-1),
                         static_cast<unsigned long>(-1)) ||
        colours.size() != 8)
        return 0;
    m_Text.SetAnimateColors(colours[0].GetCOLORREF(), colours[1].GetCOLORREF(),
                            colours[2].GetCOLORREF());
    return 1;
}

void CBaseInput::SetLevel(CLevelKX* level)
{
    // Setting the scene already held must not delete it. For another one, the old scene's textures
    // are released while the scene can still do so; a null level just leaves the view without a
    // scene.
    if (level != m_pLevel) {
        DeleteLevelTextures();
        delete m_pLevel;
    }
    m_pLevel = level;
    // Textures belong to the context: a scene given to a live view gets
    // them now.
    if (m_GLC.GetRC())
        InitLevel();
}

void CBaseInput::InitLevel()
{
    // A scene set before the window exists is passed over here and initialised later by CreateGL.
    if (!m_pLevel || !m_GLC.GetRC())
        return;
    RECT client = {0, 0, 0, 0};
    GetClientRect(&client);
    m_GLC.MakeCurrentDC(nullptr);
    m_pLevel->Init(client.right, client.bottom);
}

void CBaseInput::DeleteLevelTextures()
{
    if (!m_pLevel || !m_GLC.GetRC())
        return;
    m_GLC.MakeCurrentDC(nullptr);
    m_pLevel->DeleteTextures();
}

void CBaseInput::RefreshLevel()
{
    if (m_pLevel)
        m_pLevel->Refresh();
}

void CBaseInput::SetNameFont(const wchar_t* face)
{
    m_GLC.SetNameFont(face);
    HFONT font = CreateFontW(16, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                             0, VARIABLE_PITCH, face ? face : L"");
    // The owner may name the face before the window exists; the desktop's
    // DC measures the same font then.
    CWindowDC dc(m_hWnd ? m_hWnd : GetDesktopWindow());
    // If measuring fails, the previous width stays, 1 at first. The block with the selected font
    // ends before DeleteObject, since GDI does not delete a font still selected into a DC.
    if (font && dc.Get()) {
        CDCState state(dc.Get());
        SelectObject(dc.Get(), font);
        TEXTMETRICW metrics = {};
        if (GetTextMetricsW(dc.Get(), &metrics) && metrics.tmAveCharWidth > 0)
            m_fCharWidth = static_cast<float>(metrics.tmAveCharWidth);
    }
    if (font)
        DeleteObject(font);
}

void CBaseInput::SetMainText(const char* byteText, unsigned long letterIndex)
{
    if (!byteText)
        byteText = "";
    // An index past the end would point the untyped text outside the lesson.
    const unsigned long length = static_cast<unsigned long>(std::strlen(byteText));
    if (letterIndex > length)
        letterIndex = length;
    // For "abc" and index 1 the untyped text starts at "bc". Index 9 is cut to 3, and the untyped
    // text is then the empty end of the string.
    m_Text.SetTextInputing(byteText + letterIndex);
    m_Text.SetTextInputed(byteText, letterIndex);
}

void CBaseInput::EmptyText()
{
    // A string literal lives as long as the program, so the rule that the text must stay alive is
    // met.
    SetMainText("", 0);
}

void CBaseInput::SetpStatError(short* marks)
{
    m_Text.SetpStatError(marks);
}

void CBaseInput::SetPauseText(const char* line1, const char* line2, const char* line3,
                              const char* line4)
{
    m_Text.SetPauseText(line1, line2, line3, line4);
    CalcTextDate();
}

void CBaseInput::SetTime(SYSTEMTIME t)
{
    m_Text.SetTime(t);
}

void CBaseInput::SetFlagPause(int pause)
{
    // View, scene and text take the flag together or not at all, so call this after SetLevel.
    if (!m_pLevel)
        return;
    m_nPause = pause;
    m_pLevel->SetPause(pause);
    m_Text.SetFlagPause(pause);
}

void CBaseInput::SetFlagDraw(int draw)
{
    m_nDraw = draw;
    m_Text.SetFlagDraw(draw);
}

void CBaseInput::SetFlagAnimation(int animation)
{
    m_nAnimation = animation;
    m_Text.SetFlagAnimation(animation);
}

void CBaseInput::SetSimpleColors(COLORREF background, COLORREF text, COLORREF typed,
                                 COLORREF error)
{
    m_Background.Set(background);
    m_Text.SetSimpleColors(text, typed, error);
}

void CBaseInput::SetLetterZoneParam(COLORREF colour, int handCode)
{
    m_ZoneColor.Set(colour);
    m_nHandCode = handCode;
}

// Without a scene the value is dropped, not stored for a later one; the same holds for the
// forwarders below, down to SetPart.
void CBaseInput::SetTotalSpeed(unsigned long n)
{
    if (m_pLevel)
        m_pLevel->SetTotalSpeed(n);
}

void CBaseInput::SetTotalSpeedLetter(unsigned long n)
{
    if (m_pLevel)
        m_pLevel->SetTotalSpeedLetter(n);
}

void CBaseInput::AddSpeed()
{
    if (m_pLevel)
        m_pLevel->AddSpeed();
}

void CBaseInput::ResetSpeed()
{
    if (m_pLevel)
        m_pLevel->ResetSpeed();
}

void CBaseInput::AddSpeedLetter()
{
    if (m_pLevel)
        m_pLevel->AddSpeedLetter();
}

void CBaseInput::ResetSpeedLetter()
{
    if (m_pLevel)
        m_pLevel->ResetSpeedLetter();
}

void CBaseInput::SetPart(unsigned short percent)
{
    if (m_pLevel)
        m_pLevel->SetPart(percent);
}

int CBaseInput::HasScene() const
{
    return m_nAnimation && m_pLevel && m_pLevel->IsDrawable();
}

void CBaseInput::Draw(HDC dc)
{
    if (!m_nDraw || !m_GLC.GetRC())
        return;
    m_GLC.MakeCurrentDC(dc);
    RECT client = {0, 0, 0, 0};
    GetClientRect(&client);
    const int scene = HasScene();
    if (scene)
        glClearColor(1, 1, 1, 0);
    else
        m_Background.ClearColorGL();
    // Depth is cleared with the colour, as GL_LESS would otherwise test the new picture against
    // depths left from the last one.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (scene)
        m_pLevel->Draw(dc, client);
    else
        DrawFrame(client);
    if (!m_nPause)
        DrawLetterZone(client);
    // Glyphs are filled whatever the outlines left behind.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    m_Text.Draw();
    glFinish();
    m_GLC.SwapBuffers();
}

void CBaseInput::DrawFrame(const RECT& client)
{
    glColor3f(kFrameGrey, kFrameGrey, kFrameGrey);
    // The inset of 0.1 keeps the lines off the clipping edge: a 400 by 60 client gives corners
    // (0.1, 0.1) and (399.9, 59.9). client.top serves as the bottom because y grows upwards.
    DrawOutline(client.left + 0.1f, client.top + 0.1f, client.right - 0.1f,
                client.bottom - 0.1f, kFrameDepth);
}

void CBaseInput::DrawLetterZone(const RECT& client)
{
    // Zone type 0 is no zone at all.
    if (m_nTypeLetterZone == ZONE_NONE)
        return;
    if (m_nTypeLetterZone == ZONE_GREY)
        glColor3f(kZoneGrey, kZoneGrey, kZoneGrey);
    else if (m_nTypeLetterZone == ZONE_HAND)
        m_ZoneColor.SetColorGL();
    // Left and bottom lie at fixed distances from the middle, while right and top grow with the
    // character width. A 400 by 200 client and width 8 give left 198, right 242.4, bottom 75 and
    // top 156.
    const float middleX = client.right / 2.0f, middleY = client.bottom / 2.0f;
    const float left = middleX - 2, right = middleX + 5.3f * m_fCharWidth;
    const float bottom = middleY - 25, top = middleY + 7 * m_fCharWidth;
    DrawOutline(left, bottom, right, top, kZoneDepth);
    if (m_nTypeLetterZone != ZONE_HAND)
        return;
    // The thick edge lies at the outline's own depth, where GL_LESS may reject pixels already
    // drawn; both have the same colour, so the overlap does not show.
    glLineWidth(3);
    if (m_nHandCode == 1)
        DrawLine(right, bottom, right, top, kZoneDepth);
    else if (m_nHandCode == 2)
        DrawLine(left, bottom, left, top, kZoneDepth);
    else
        DrawLine(left, bottom, right, bottom, kZoneDepth);
    // Line width is context state, so without this reset the next outlines would be thick too.
    glLineWidth(1);
}

} // namespace TK
