/*
 * Shows the on-screen keyboard with OpenGL: keys, captions or symbols, the lit keys and the two
 * hands. RefreshSizeKey lays the keys out and FitKeys finds the scale and offset that centre them
 * in the window; drawing and GetKeyClientRect share these. Draw works in two layers: the keyboard
 * with no key lit is kept as a texture as long as BaseSignature stays the same, and hands and lit
 * keys are drawn over it each time. The methods that light keys compare FrameSignature with the
 * last frame shown and ask for a repaint only when it differs. Inside a layer all depths are
 * scaled to 0 under GL_LESS, so whatever is drawn first stays in front.
 */
#include "tktutor/views/Keyboard.h"

#include "tkbase/Bitmap.h"
#include "tktutor/views/Hands.h"

#include <GL/gl.h>

#include <algorithm>

namespace TK {

namespace {

const unsigned long TYPE_KEY = 0, TYPE_KEY_ALT = 1;
// The hand numbers a key's GetShift gives. They are not those of CHands, where the left hand is 0.
const unsigned long HAND_THUMBS = 0, HAND_RIGHT = 1, HAND_LEFT = 2;
const unsigned long FINGER_LITTLE = 0, FINGER_INDEX = 3, FINGER_THUMB = 5;
// These depths have no effect on the order inside Draw and DrawBase, whose scale multiplies z by
// 0; the order of the calls decides there.
const float KEY_DEPTH = -50;
const float CAPTION_DEPTH = 20;
const float HAND_DEPTH = 70;
// Room around the fitted keys, in pixels of the window.
const float FIT_MARGIN = 6;
const unsigned long kAllColumns = static_cast<unsigned long>(-1);
const wchar_t CAPTION_FONT[] = L"Arial";

// Scan codes of the keys that type no character but carry a symbol.
enum : unsigned char {
    SCAN_BACKSPACE = 0x0E, SCAN_TAB = 0x0F, SCAN_ENTER = 0x1C, SCAN_LEFT_SHIFT = 0x2A,
    SCAN_RIGHT_SHIFT = 0x36, SCAN_CAPS = 0x3A, SCAN_UP = 0x48, SCAN_LEFT = 0x4B,
    SCAN_RIGHT = 0x4D, SCAN_DOWN = 0x50,
};

// Symbols as line strips around the symbol's centre, in units of the
// symbol's size; a point of x = END ends a strip.
struct SSymbolPoint {
    float x, y;
};
// Far outside the symbols' coordinates, which stay within 0.55 of the centre, so no real point can
// be mistaken for it.
const float END = 99;
const SSymbolPoint kBackspace[] = {{0.55f, 0}, {-0.55f, 0}, {END, 0}, {-0.25f, 0.3f},
                                   {-0.55f, 0}, {-0.25f, -0.3f}, {END, 0}};
const SSymbolPoint kTab[] = {{-0.55f, 0}, {0.45f, 0}, {END, 0}, {0.15f, 0.3f}, {0.45f, 0},
                             {0.15f, -0.3f}, {END, 0}, {0.55f, 0.35f}, {0.55f, -0.35f}, {END, 0}};
const SSymbolPoint kEnter[] = {{0.5f, 0.45f}, {0.5f, -0.1f}, {-0.5f, -0.1f}, {END, 0},
                               {-0.2f, 0.2f}, {-0.5f, -0.1f}, {-0.2f, -0.4f}, {END, 0}};
const SSymbolPoint kShift[] = {{0, 0.5f},      {0.45f, 0.05f}, {0.2f, 0.05f},  {0.2f, -0.45f},
                               {-0.2f, -0.45f}, {-0.2f, 0.05f}, {-0.45f, 0.05f}, {0, 0.5f},
                               {END, 0}};
const SSymbolPoint kCaps[] = {{0, 0.55f},     {0.4f, 0.15f},  {0.18f, 0.15f}, {0.18f, -0.2f},
                              {-0.18f, -0.2f}, {-0.18f, 0.15f}, {-0.4f, 0.15f}, {0, 0.55f},
                              {END, 0},        {-0.18f, -0.4f}, {0.18f, -0.4f}, {END, 0}};

// The colours a scheme picture too narrow for them leaves out: neutral keys,
// a dark blue lit key, a light grey background.
const CRGBA kFallback[CKeyboard::PALETTE_SIZE] = {
    CRGBA(200, 204, 210), CRGBA(200, 204, 210), CRGBA(200, 204, 210), CRGBA(200, 204, 210),
    CRGBA(200, 204, 210), CRGBA(200, 204, 210), CRGBA(226, 229, 233), CRGBA(226, 229, 233),
    CRGBA(226, 229, 233), CRGBA(226, 229, 233), CRGBA(226, 229, 233), CRGBA(226, 229, 233),
    CRGBA(42, 120, 190),  CRGBA(16, 80, 140),   CRGBA(236, 238, 241), CRGBA(32, 34, 38),
    CRGBA(255, 255, 255),
};

// Keys of other types still take part in the layout, where Calculate gets every key, but are
// neither drawn, fitted nor given a client rectangle.
bool IsDrawn(const CKey& key)
{
    return key.GetType() == TYPE_KEY || key.GetType() == TYPE_KEY_ALT;
}

// The octagon of a key: corners (x1, y1)-(x2, y2) cut at the inner
// coordinates; vertices from the lower edge round by the right.
struct SOctagon {
    float x1, y1, x2, y2, ix1, iy1, ix2, iy2;

    // Outer edges move in by `corner` and the cut coordinates by `inner`. With 4 and 3, a corner
    // cut of 5 shrinks to 5 + 3 - 4 = 4.
    SOctagon Inset(float corner, float inner) const
    {
        return SOctagon{x1 + corner, y1 + corner, x2 - corner, y2 - corner,
                        ix1 + inner, iy1 + inner, ix2 - inner, iy2 - inner};
    }
    void Vertex(int i) const
    {
        const float points[8][2] = {{ix1, y1}, {ix2, y1}, {x2, iy1}, {x2, iy2},
                                    {ix2, y2}, {ix1, y2}, {x1, iy2}, {x1, iy1}};
        glVertex3f(points[i][0], points[i][1], KEY_DEPTH);
    }
};

SOctagon KeyOctagon(const CKey& key)
{
    return SOctagon{key.GetX(),   key.GetY(),   key.GetX2(),  key.GetY2(),
                    key.GetIX1(), key.GetIY1(), key.GetIX2(), key.GetIY2()};
}

} // namespace

CKeyboard::CKeyboard()
    : m_nColourShema(0), m_nShowText(1), m_nShowHands(1), m_pHands(nullptr), m_fScale(0),
      m_fOffsetX(0), m_fOffsetY(0), m_nClientHeight(0), m_nBaseTexture(0),
      m_BaseTextureSize{0, 0}, m_nBaseSignature(0), m_nShownFrame(0), m_bDrawingBase(0)
{
}

CKeyboard::~CKeyboard()
{
    // While this object is whole, so that its own OnDestroy runs.
    DestroyWindow();
    delete m_pHands;
}

int CKeyboard::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    // Keycaps read best in a plain sans-serif face.
    m_GLC.SetNameFont(CAPTION_FONT);
    // A texture belongs to the context it was made in, so one left from an earlier window has to
    // go before a new context takes over.
    DeleteBaseTexture();
    const int made = COpenGL::Create(instance, parent, style, rect, id);
    if (!made)
        return made;
    m_GLC.MakeCurrentDC(nullptr);
    InitGL();
    delete m_pHands;
    m_pHands = new CHands();
    // Hands made now follow a contrast the keys were given before.
    if (GetCount() && GetKey(0)->GetContrast())
        SetContrast(GetKey(0)->GetContrast());
    // The window's first size came before its context.
    RECT client = {};
    GetClientRect(&client);
    m_GLC.Ortho(0, client.right, 0, client.bottom, -60, 60);
    RefreshSizeKey();
    return made;
}

// Without a context the texture name is only forgotten. Clearing both signatures makes the next
// Draw build the base picture anew and lets the next InvalidateIfChanged repaint in any case.
void CKeyboard::DeleteBaseTexture()
{
    if (m_nBaseTexture && m_GLC.GetRC()) {
        m_GLC.MakeCurrentDC(nullptr);
        GLuint texture = m_nBaseTexture;
        glDeleteTextures(1, &texture);
    }
    m_nBaseTexture = 0;
    m_BaseTextureSize = SIZE{0, 0};
    m_nBaseSignature = m_nShownFrame = 0;
}

void CKeyboard::InitGL()
{
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    // DrawKey counts on GL_LESS: at equal depth the later drawing loses, which is why captions
    // come before the key faces.
    glDepthFunc(GL_LESS);
    glEnable(GL_DEPTH_TEST);
    // DrawKey gives the vertices of one face different colours, and smooth shading blends them
    // into a gradient.
    glShadeModel(GL_SMOOTH);
}

int CKeyboard::OnSize(UINT type, int width, int height)
{
    CSkin::OnSize(type, width, height);
    m_GLC.MakeCurrentDC(nullptr);
    m_GLC.Ortho(0, width, 0, height, -60, 60);
    // The layout must be done before the repaint below, which paints at once and uses the new
    // scale.
    RefreshSizeKey();
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return 0;
}

void CKeyboard::OnDestroy()
{
    // Goes before the base class's part, while the context that owns the texture can still be made
    // current.
    DeleteBaseTexture();
    COpenGL::OnDestroy();
}

int CKeyboard::LoadBitmapW(const wchar_t* path, DWORD flags)
{
    const int loaded = CSkin::LoadBitmapW(path, flags);
    if (!loaded)
        return loaded;
    // After a good load the caller gets the result of the palette import, not that of the loader.
    return FillColourShema();
}

int CKeyboard::FillColourShema()
{
    return static_cast<int>(ImportDibToRGBA(m_Dib, m_Palette, m_nColourShema, kAllColumns));
}

int CKeyboard::GetCountColourShema() const
{
    // Each pixel row of the picture is one colour scheme, so the height is their number.
    return m_Dib.GetSize().cy;
}

// Takes the loaded scheme first, then the built-in colour of the same index, then built-in colour
// 0. With 12 loaded colours, index 14 comes from the built-in table, so callers need no range
// check.
const CRGBA& CKeyboard::PaletteColour(unsigned long index) const
{
    if (index < m_Palette.size())
        return m_Palette[index];
    return kFallback[index < PALETTE_SIZE ? index : 0];
}

void CKeyboard::SetTypeView(unsigned short view)
{
    for (int i = 0; i < GetCount(); ++i)
        GetKey(i)->SetTypeView(view);
}

// The hands exist only after Create, which therefore calls this again with the contrast of key 0.
// Under contrast their outline turns from white to black and gets thicker.
void CKeyboard::SetContrast(unsigned short on)
{
    for (int i = 0; i < GetCount(); ++i)
        GetKey(i)->SetContrast(on);
    if (!m_pHands)
        return;
    m_pHands->SetLineWidth(on ? 4.0f : 3.0f);
    if (on)
        m_pHands->SetPassiveColor(0, 0, 0);
    else
        m_pHands->SetPassiveColor(255, 255, 255);
}

void CKeyboard::RefreshTextKey()
{
    // With the text switched off, the captions the keys have now are left as they are.
    if (!m_nShowText)
        return;
    CKeyboardModel::RefreshTextKey();
    if (m_hWnd)
        Invalidate(FALSE);
}

// Lights the key for one character, makes it current so that the hands move to it, and lights the
// shift key when `shiftState` asks for it. Does nothing unless both shift keys exist. If no key
// answers to `ch`, the current key is not changed here.
void CKeyboard::SetActiveKey(wchar_t ch, int shiftState)
{
    CKey* left = GetLeftShift();
    CKey* right = GetRightShift();
    if (!ch || !left || !right)
        return;
    // The shift keys are lit by hand and not through a character, so they are put out separately.
    left->ResetActive();
    right->ResetActive();
    // 0 is also the number for the thumbs, so until a key matched, and for a thumb key, neither
    // shift key lights up.
    unsigned long hand = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CKey* key = GetKey(i);
        if (key->SetActiveOnlyOne(ch)) {
            SetCurKey(key);
            hand = key->GetShift();
        }
        // Shift is struck by the other hand.
        if (shiftState && hand == HAND_RIGHT)
            left->SetActiveShift(1);
        if (shiftState && hand == HAND_LEFT)
            right->SetActiveShift(1);
    }
    InvalidateIfChanged();
}

// Lights the keys of all characters in `text` together. No key becomes current, so the hands rest
// on the home keys. An empty text leaves the keys lit before as they are.
void CKeyboard::SetActiveKeys(const wchar_t* text)
{
    CKey* left = GetLeftShift();
    CKey* right = GetRightShift();
    if (!text || !*text || !left || !right)
        return;
    ResetActiveKeys();
    for (const wchar_t* ch = text; *ch; ++ch) {
        for (int i = 0; i < GetCount(); ++i) {
            // SetActive answers with a hand number when shift is wanted, and the shift key on the
            // other side is lit. With characters for both hands, both shift keys can be lit.
            const unsigned long hand = GetKey(i)->SetActive(*ch);
            if (hand == HAND_RIGHT)
                left->SetActiveShift(1);
            else if (hand == HAND_LEFT)
                right->SetActiveShift(1);
        }
    }
    InvalidateIfChanged();
}

void CKeyboard::ResetActiveKeys()
{
    if (!GetLeftShift() || !GetRightShift())
        return;
    for (int i = 0; i < GetCount(); ++i)
        GetKey(i)->ResetActive();
    SetCurKey(nullptr);
    InvalidateIfChanged();
}

// Despite the name this is the current key's hand number, the one DrawHand switches on; 0 also
// stands for no current key.
unsigned long CKeyboard::GetCurrentShiftState() const
{
    return GetCurKey() ? GetCurKey()->GetShift() : 0;
}

COLORREF CKeyboard::GetCurrentKeyColor() const
{
    if (!GetCurKey())
        return RGB(255, 0, 0);
    return PaletteColour(GetCurKey()->GetNumFinger()).GetCOLORREF();
}

void CKeyboard::RefreshSizeKey()
{
    if (!GetCount())
        return;
    RECT client = {};
    if (m_hWnd)
        GetClientRect(&client);
    // y grows upwards here, so the pen starts below the top edge. Without a window the client area
    // is empty, and FitKeys then ends with a scale of 0.
    tagKeyDraw pen = {0, client.bottom - 2 * GetKey(0)->GetHight()};
    for (int i = 0; i < GetCount(); ++i)
        GetKey(i)->Calculate(pen);
    FitKeys(static_cast<float>(client.right), static_cast<float>(client.bottom));
}

int CKeyboard::GetKeyClientRect(const CKey* key, RECT& rect) const
{
    // A scale of 0 means nothing could be fitted, so there is no place to report.
    if (!key || !IsDrawn(*key) || m_fScale <= 0)
        return 0;
    auto x = [this](float value) { return static_cast<LONG>(value * m_fScale + m_fOffsetX + 0.5f); };
    // Key units count from the bottom, client coordinates from the top. In a client area 200 high,
    // with scale 0.5 and offset 10, a key from y = 40 to 79 gets top 200 - (80 * 0.5 + 10) = 150
    // and bottom 200 - (40 * 0.5 + 10) = 170.
    auto y = [this](float value) {
        return static_cast<LONG>(m_nClientHeight - (value * m_fScale + m_fOffsetY) + 0.5f);
    };
    rect.left = x(key->GetX());
    // X2 is still part of the key, while the right side of a RECT is not, hence the added 1; the
    // top edge is treated the same way.
    rect.right = x(key->GetX2() + 1);
    rect.top = y(key->GetY2() + 1);
    rect.bottom = y(key->GetY());
    return 1;
}

// Adds up the keys in list order, up to and including the first of type 4. Without such a key the
// result is 0, not the sum so far.
float CKeyboard::GetLength() const
{
    float length = 0;
    for (int i = 0; i < GetCount(); ++i) {
        length += 2 * GetKey(i)->GetLength();
        if (GetKey(i)->GetType() == 4)
            return length;
    }
    return 0;
}

// Counts one doubled height for each key of type 4: three of them with a height of 20 give 120.
float CKeyboard::GetHight() const
{
    float height = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (GetKey(i)->GetType() == 4)
            height += 2 * GetKey(i)->GetHight();
    return height;
}

namespace {

// FNV-1a over the bytes of the values given.
class CHash {
public:
    // Hashes the raw bytes, so T should be a plain value without padding, whose bytes are
    // undefined. Pointers count by address, not by what they point to.
    template <typename T> CHash& Add(const T& value)
    {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i)
            m_nValue = (m_nValue ^ bytes[i]) * 1099511628211ULL;
        return *this;
    }
    CHash& AddText(const char* text)
    {
        for (; text && *text; ++text)
            Add(*text);
        // The terminator keeps neighbouring texts apart: "ab" followed by "" must not hash like
        // "a" followed by "b". A null text counts as an empty one.
        return Add('\0');
    }
    // Never 0, which stands for "none".
    unsigned long long Get() const { return m_nValue ? m_nValue : 1; }

private:
    unsigned long long m_nValue = 14695981039346656037ULL;
};

// OpenGL before 2.0 takes only texture sides that are powers of two. 800 gives 1024, 1024 stays,
// and anything below 2 gives 1.
int PowerOfTwo(int n)
{
    int power = 1;
    while (power < n)
        power *= 2;
    return power;
}

} // namespace

// Has to cover everything DrawBase depends on: layout, font, palette, home keys, and each key's
// look and captions. A new influence on the picture that is not added here would leave the old
// picture on the screen. Lit states are left out on purpose, since they belong to the upper layer.
unsigned long long CKeyboard::BaseSignature(const RECT& client) const
{
    CHash hash;
    hash.Add(client.right).Add(client.bottom).Add(m_fScale).Add(m_fOffsetX).Add(m_fOffsetY);
    hash.Add(m_GLC.GetFontBase()).Add(GetLeftHome()).Add(GetRightHome());
    for (unsigned long i = 0; i < PALETTE_SIZE; ++i)
        hash.Add(PaletteColour(i).GetCOLORREF());
    for (int i = 0; i < GetCount(); ++i) {
        const CKey& key = *GetKey(i);
        hash.Add(key.GetType()).Add(key.GetCode()).Add(key.GetNumFinger()).Add(key.GetOneKey());
        hash.Add(key.GetTypeView()).Add(key.GetContrast()).Add(key.GetLower()).Add(key.GetUpper());
        hash.AddText(key.GetLowerCaption()).AddText(key.GetUpperCaption());
        hash.Add(key.GetX()).Add(key.GetY()).Add(key.GetX2()).Add(key.GetY2());
        hash.Add(key.GetIX1()).Add(key.GetIY1()).Add(key.GetIX2()).Add(key.GetIY2());
        hash.Add(key.GetCX()).Add(key.GetCY());
    }
    return hash.Get();
}

// Adds to the base what is drawn over it: the hands, the current key they point to, and which keys
// are lit. The hands' line width also stands for their colour, because SetContrast changes both
// together.
unsigned long long CKeyboard::FrameSignature(unsigned long long base) const
{
    CHash hash;
    hash.Add(base).Add(m_nShowHands).Add(GetCurKey());
    if (m_pHands)
        hash.Add(m_pHands->GetLineWidth());
    if (const CKey* key = GetCurKey())
        hash.Add(key->GetReqShift());
    for (int i = 0; i < GetCount(); ++i)
        hash.Add(GetKey(i)->GetActive());
    return hash.Get();
}

void CKeyboard::InvalidateIfChanged()
{
    if (!m_hWnd)
        return;
    RECT client = {};
    GetClientRect(&client);
    // 0 means that no frame has been recorded yet, so there is nothing to compare with. Lighting
    // the same keys again causes no repaint.
    if (!m_nShownFrame || FrameSignature(BaseSignature(client)) != m_nShownFrame)
        Invalidate(FALSE);
}

void CKeyboard::Draw(HDC)
{
    if (!m_GLC.GetRC())
        return;
    m_GLC.MakeCurrentDC(nullptr);
    RECT client = {};
    GetClientRect(&client);
    const unsigned long long base = BaseSignature(client);
    // A stored 0 never matches, because a signature is never 0. The whole keyboard is then drawn
    // in every frame.
    if (base == m_nBaseSignature) {
        ShowBase(client);
    } else {
        DrawBase();
        // Copies the back buffer, so it has to come before the hands and lit keys are drawn and
        // before the swap.
        m_nBaseSignature = KeepBase(client) ? base : 0;
    }
    // Over the picture, in the order of a whole frame: the hands first,
    // then the lit keys, each drawn first staying in front.
    glClear(GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    glTranslatef(m_fOffsetX, m_fOffsetY, 0);
    glScalef(m_fScale, m_fScale, 0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    if (m_nShowHands)
        DrawHand();
    for (int i = 0; i < GetCount(); ++i)
        if (GetKey(i)->GetActive())
            GetKey(i)->Draw();
    glPopMatrix();
    glFinish();
    m_GLC.SwapBuffers();
    // Set last, because KeepBase may have dropped the texture and cleared this value on the way.
    m_nShownFrame = FrameSignature(base);
}

void CKeyboard::DrawBase()
{
    PaletteColour(COLOUR_BACKGROUND).ClearColorGL();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    glTranslatef(m_fOffsetX, m_fOffsetY, 0);
    // Depths flattened: what is drawn first stays in front.
    glScalef(m_fScale, m_fScale, 0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // Tells the drawing code that the base layer is being made, whose picture must not depend on
    // which keys are lit.
    m_bDrawingBase = 1;
    for (int i = 0; i < GetCount(); ++i)
        GetKey(i)->Draw();
    m_bDrawingBase = 0;
    glPopMatrix();
}

// Copies the frame just drawn into the texture and returns false when that is not possible: an
// empty client area, a size above the driver's limit, or an OpenGL error. Draw then stores no
// signature and simply tries again next time.
bool CKeyboard::KeepBase(const RECT& client)
{
    if (client.right <= 0 || client.bottom <= 0)
        return false;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const SIZE size = {PowerOfTwo(client.right), PowerOfTwo(client.bottom)};
    if (size.cx > largest || size.cy > largest)
        return false;
    // Empties the list of older errors, so that the check at the end sees only those of the steps
    // below.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (!m_nBaseTexture) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        m_nBaseTexture = texture;
        m_BaseTextureSize = SIZE{0, 0};
    }
    glBindTexture(GL_TEXTURE_2D, m_nBaseTexture);
    // New storage is needed only when the rounded size changes: going from 800 to 1000 pixels wide
    // stays within 1024.
    if (size.cx != m_BaseTextureSize.cx || size.cy != m_BaseTextureSize.cy) {
        // The default minifying filter expects mipmaps, and a texture without them would not be
        // applied at all. GL_NEAREST also keeps the copy sharp.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, size.cx, size.cy, 0, GL_RGB, GL_UNSIGNED_BYTE,
                     nullptr);
        m_BaseTextureSize = size;
    }
    glReadBuffer(GL_BACK);
    // Fills only the lower left part of the texture, which is why ShowBase uses texture
    // coordinates below 1.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, client.right, client.bottom);
    if (glGetError() != GL_NO_ERROR) {
        // No room for the picture: whole frames from now on, no texture kept.
        DeleteBaseTexture();
        return false;
    }
    return true;
}

// Expects the matrix without the keys' offset and scale, since its corners are window pixels. 800
// pixels in a texture 1024 wide give s = 0.78125.
void CKeyboard::ShowBase(const RECT& client) const
{
    // Texel for pixel: the quad covers the client area, sampled at the
    // pixel centres.
    const float s = static_cast<float>(client.right) / m_BaseTextureSize.cx;
    const float t = static_cast<float>(client.bottom) / m_BaseTextureSize.cy;
    const float w = static_cast<float>(client.right), h = static_cast<float>(client.bottom);
    // With the depth test off, depth is not written either.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_nBaseTexture);
    // Replaces the current colour instead of multiplying by it, so a colour left by earlier
    // drawing cannot tint the picture.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(s, 0);
    glVertex2f(w, 0);
    glTexCoord2f(s, t);
    glVertex2f(w, h);
    glTexCoord2f(0, t);
    glVertex2f(0, h);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
}

// Finds the box around the drawn keys and the largest scale at which it fits both ways, then
// centres it. A box of 600 by 200 from the origin in a client area of 812 by 312 allows 800 / 600
// = 1.33 and 300 / 200 = 1.5; the smaller wins, and the offsets become 6 and about 22.7.
void CKeyboard::FitKeys(float width, float height)
{
    m_nClientHeight = static_cast<int>(height);
    // Cleared first, so that leaving early below reads as "not laid out".
    m_fScale = 0;
    m_fOffsetX = m_fOffsetY = 0;
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any = false;
    for (int i = 0; i < GetCount(); ++i) {
        const CKey& key = *GetKey(i);
        if (!IsDrawn(key))
            continue;
        if (!any) {
            left = key.GetX();
            bottom = key.GetY();
            right = key.GetX2();
            top = key.GetY2();
            any = true;
        }
        left = std::min(left, key.GetX());
        bottom = std::min(bottom, key.GetY());
        right = std::max(right, key.GetX2());
        top = std::max(top, key.GetY2());
    }
    if (!any || right <= left || top <= bottom)
        return;
    // In a window smaller than both margins the quotient is negative; 0 keeps the keyboard from
    // being turned over.
    m_fScale = std::max(0.0f, std::min((width - 2 * FIT_MARGIN) / (right - left),
                                       (height - 2 * FIT_MARGIN) / (top - bottom)));
    m_fOffsetX = width / 2 - m_fScale * (left + right) / 2;
    m_fOffsetY = height / 2 - m_fScale * (bottom + top) / 2;
}

void CKeyboard::DrawHand()
{
    CKey* leftHome = GetLeftHome();
    CKey* rightHome = GetRightHome();
    if (!m_pHands || !leftHome || !rightHome)
        return;
    tagHandDraw draw = {};
    // The resting position: both index fingers on the home keys, unmarked. The cases below change
    // only what differs from it.
    draw.fLeftX = leftHome->GetCX();
    draw.fLeftY = leftHome->GetCY();
    draw.fRightX = rightHome->GetCX();
    draw.fRightY = rightHome->GetCY();
    draw.nLeftFinger = draw.nRightFinger = FINGER_INDEX;
    draw.fDepth = HAND_DEPTH;
    if (const CKey* key = GetCurKey()) {
        const unsigned long finger = key->GetNumFinger();
        draw.nLeftFinger = draw.nRightFinger = finger;
        draw.nLeftActive = draw.nRightActive = 1;
        const CKey* shiftKey = nullptr;
        // The hand that strikes moves to the key with its finger marked. The other goes back to
        // its resting finger, or puts its little finger on its own shift key when the character
        // needs shift. If that shift key is missing, it just rests.
        switch (key->GetShift()) {
        case HAND_LEFT:
            draw.fLeftX = key->GetCX();
            draw.fLeftY = key->GetCY();
            draw.nRightFinger = FINGER_INDEX;
            draw.nRightActive = 0;
            if (key->GetReqShift() && (shiftKey = GetRightShift()) != nullptr) {
                draw.nRightFinger = FINGER_LITTLE;
                draw.nRightActive = 1;
                draw.fRightX = shiftKey->GetCX();
                draw.fRightY = shiftKey->GetCY();
            }
            break;
        case HAND_RIGHT:
            draw.fRightX = key->GetCX();
            draw.fRightY = key->GetCY();
            draw.nLeftFinger = FINGER_INDEX;
            draw.nLeftActive = 0;
            if (key->GetReqShift() && (shiftKey = GetLeftShift()) != nullptr) {
                draw.nLeftFinger = FINGER_LITTLE;
                draw.nLeftActive = 1;
                draw.fLeftX = shiftKey->GetCX();
                draw.fLeftY = shiftKey->GetCY();
            }
            break;
        // Both thumbs go to the middle of the same key, and both are marked.
        case HAND_THUMBS:
            draw.fLeftX = draw.fRightX = key->GetCX();
            draw.fLeftY = draw.fRightY = key->GetCY();
            draw.nLeftFinger = draw.nRightFinger = FINGER_THUMB;
            break;
        default:
            break;
        }
    }
    m_pHands->Draw(draw);
}

// Draws one key from front to back: caption or symbol, home bar, upper face, then base or outline.
// The order must stay, because at equal depth the first drawing wins and a face drawn earlier
// would hide its caption.
void CKeyboard::DrawKey(const CKey& key)
{
    if (!IsDrawn(key))
        return;
    const float size = key.GetOneKey() ? 32.0f : 20.0f;
    // Control characters (Tab, Backspace, Esc) have no glyph worth showing;
    // such keys and those without a character show their symbol instead.
    if (key.GetLower() >= L' ')
        DrawLetter(key, key.GetLowerCaption(), 11, size);
    else
        DrawSymbol(key);
    // Offsets count from the lower left corner, in x and y alike, so the upper character stands to
    // the right of and above the lower one. One-letter keys show the lower caption only, but
    // larger.
    if (key.GetUpper() >= L' ' && !key.GetOneKey())
        DrawLetter(key, key.GetUpperCaption(), 20, 20);
    // The home keys carry the bar that fingers find without looking.
    if (&key == GetLeftHome() || &key == GetRightHome()) {
        SetCaptionColour(key);
        glLineWidth(std::max(1.5f, 2.5f * m_fScale));
        glBegin(GL_LINES);
        glVertex3f(key.GetCX() - 5, key.GetY() + 5, CAPTION_DEPTH);
        glVertex3f(key.GetCX() + 5, key.GetY() + 5, CAPTION_DEPTH);
        glEnd();
        glLineWidth(1.0f);
    }

    const unsigned long finger = key.GetNumFinger();
    const unsigned char lighten = key.GetContrast() ? 50 : 0;
    const SOctagon shape = KeyOctagon(key);
    // A key with any other view type gets its caption but no shape.
    if (key.GetTypeView() == VIEW_3D) {
        // Upper face, then the base below it; their shades run opposite
        // ways, which makes the key look raised.
        const SOctagon face = shape.Inset(4, 3);
        glBegin(GL_POLYGON);
        for (int i = 0; i < 8; ++i) {
            // Each finger has two shades six places apart: finger 2 uses colours 8 and 2. Vertices
            // 0 to 2 form the lower edge and take the first of them. A lit key changes only this
            // face and keeps its finger colours on the base.
            const unsigned long lower = IsLit(key) ? static_cast<unsigned long>(COLOUR_ACTIVE) : finger + 6;
            const unsigned long upper = IsLit(key) ? static_cast<unsigned long>(COLOUR_ACTIVE_LIGHT) : finger;
            const unsigned long index = i < 3 ? lower : upper;
            PaletteColour(index).SetColorGL(lighten, 0, 0);
            face.Vertex(i);
        }
        glEnd();
        glBegin(GL_POLYGON);
        for (int i = 0; i < 8; ++i) {
            PaletteColour(i < 4 ? finger : finger + 6).SetColorGL(lighten, 0, 0);
            shape.Vertex(i);
        }
        glEnd();
    } else if (key.GetTypeView() == VIEW_FLAT) {
        if (IsLit(key))
            PaletteColour(COLOUR_ACTIVE).SetColorGL(0, key.GetContrast() ? 255 : 0, 0);
        else
            PaletteColour(finger + 6).SetColorGL(lighten, 0, 0);
        // The fill is drawn first and would win over the outline where they overlap, so it is
        // drawn one unit smaller.
        const SOctagon fill = shape.Inset(1, 1);
        glBegin(GL_POLYGON);
        for (int i = 0; i < 8; ++i)
            fill.Vertex(i);
        glEnd();
        glColor3f(0, 0, 0);
        glBegin(GL_LINE_LOOP);
        for (int i = 0; i < 8; ++i)
            shape.Vertex(i);
        glEnd();
    }
}

// Sets the current OpenGL colour, so it has to be called before each caption, symbol or bar is
// drawn.
void CKeyboard::SetCaptionColour(const CKey& key) const
{
    if (IsLit(key)) {
        const unsigned char extreme = key.GetContrast() ? 255 : 0;
        if (key.GetTypeView() == VIEW_3D)
            PaletteColour(COLOUR_CAPTION_ACTIVE).SetColorGL(0, extreme, 0);
        else
            PaletteColour(COLOUR_CAPTION_ACTIVE).SetColorGL(extreme, 0, 0);
    } else {
        PaletteColour(COLOUR_CAPTION).SetColorGL(0, key.GetContrast() ? 255 : 0, 0);
    }
}

void CKeyboard::DrawLetter(const CKey& key, const char* caption, float offset, float size)
{
    if (m_GLC.GetFontBase() == CGLC::FONT_BASE_NONE || !caption[0])
        return;
    // Only the first byte of the caption is shown, as the index of a display list counted from the
    // font base.
    const unsigned char glyph = static_cast<unsigned char>(caption[0]);
    float x = key.GetX() + offset;
    // A key's one letter stands in the middle of its width.
    if (key.GetOneKey()) {
        const float width = key.GetX2() - key.GetX() + 1;
        const float advance = m_GLC.GetGlyphAdvance(glyph) * size;
        // An unknown advance, or a glyph wider than the key, leaves the plain offset. On a key
        // from 100 to 139 a letter 19.2 wide starts at 100 + (40 - 19.2) / 2 = 110.4.
        if (advance > 0 && advance < width)
            x = key.GetX() + (width - advance) / 2;
    }
    glPushMatrix();
    SetCaptionColour(key);
    glScalef(size, size, 0);
    // The move is applied after the scaling and so counts in glyph sizes, which is why the
    // position is divided by `size`.
    glTranslatef(x / size, (key.GetY() + offset) / size, CAPTION_DEPTH);
    glCallList(m_GLC.GetFontBase() + glyph);
    glPopMatrix();
}

void CKeyboard::DrawSymbol(const CKey& key)
{
    const SSymbolPoint* symbol = nullptr;
    size_t count = 0;
    auto pick = [&](const SSymbolPoint* points, size_t n) {
        symbol = points;
        count = n;
    };
    bool filled = false;
    int turn = 0; // the arrow keys: one triangle, turned by quarters
    switch (key.GetCode()) {
    case SCAN_BACKSPACE: pick(kBackspace, sizeof(kBackspace) / sizeof(*kBackspace)); break;
    case SCAN_TAB: pick(kTab, sizeof(kTab) / sizeof(*kTab)); break;
    case SCAN_ENTER: pick(kEnter, sizeof(kEnter) / sizeof(*kEnter)); break;
    case SCAN_LEFT_SHIFT:
    case SCAN_RIGHT_SHIFT: pick(kShift, sizeof(kShift) / sizeof(*kShift)); break;
    case SCAN_CAPS: pick(kCaps, sizeof(kCaps) / sizeof(*kCaps)); break;
    case SCAN_UP: filled = true; turn = 0; break;
    case SCAN_LEFT: filled = true; turn = 1; break;
    case SCAN_DOWN: filled = true; turn = 2; break;
    case SCAN_RIGHT: filled = true; turn = 3; break;
    // Other keys without a printable character stay blank.
    default: return;
    }
    // About a letter's size, standing where a caption would start on a
    // wide key, in the middle of a common one.
    const float unit = 14;
    const float width = key.GetX2() - key.GetX();
    // On a key wider than 60 the symbol's centre lies 25 units from the left edge, and on others
    // in the middle.
    const float cx = width > 60 ? key.GetX() + 11 + unit : key.GetCX();
    const float cy = key.GetCY();
    SetCaptionColour(key);
    if (filled) {
        static const float kTriangle[3][2] = {{0, 0.45f}, {0.4f, -0.3f}, {-0.4f, -0.3f}};
        // One 2 by 2 matrix for each quarter turn to the left. Turn 1 maps (x, y) to (-y, x),
        // which takes the tip from (0, 0.45) to (-0.45, 0), so it points left.
        static const float kTurn[4][4] = {{1, 0, 0, 1}, {0, -1, 1, 0}, {-1, 0, 0, -1}, {0, 1, -1, 0}};
        const float* m = kTurn[turn];
        glBegin(GL_TRIANGLES);
        for (const auto& p : kTriangle)
            glVertex3f(cx + unit * (m[0] * p[0] + m[1] * p[1]),
                       cy + unit * (m[2] * p[0] + m[3] * p[1]), CAPTION_DEPTH);
        glEnd();
        return;
    }
    // Line widths are in pixels and ignore the matrix, so the scale is applied by hand. At a scale
    // of 0.5 the 1.1 is raised to 1.5, to keep the symbol visible.
    glLineWidth(std::max(1.5f, 2.2f * m_fScale));
    glBegin(GL_LINE_STRIP);
    for (size_t i = 0; i < count; ++i) {
        // Closes the strip and opens the next. After the last mark an empty strip is left open,
        // which the final glEnd closes without drawing anything.
        if (symbol[i].x == END) {
            glEnd();
            glBegin(GL_LINE_STRIP);
            continue;
        }
        glVertex3f(cx + unit * symbol[i].x, cy + unit * symbol[i].y, CAPTION_DEPTH);
    }
    glEnd();
    glLineWidth(1.0f);
}

} // namespace TK
