// The on-screen keyboard: a child window that draws the keys of a keyboard
// description with OpenGL, each a chamfered key in its finger's colour
// carrying the characters of the active layout, lights the key or keys to
// press with the Shift key they need, and draws the hands over it.
//
// The unlit keyboard is drawn once into a texture and kept while nothing it
// shows changes (size, keys, captions, colours, view, contrast); a frame is
// that picture with the lit keys and the hands drawn over it. A change of
// the lit keys that shows nothing new repaints nothing.
#pragma once

#include "tkbase/ListRGBA.h"
#include "tkbase/Platform.h"
#include "tktutor/Export.h"
#include "tktutor/model/KeyboardModel.h"
#include "tkui/OpenGL.h"

#include <iosfwd>

namespace TK {

class CHands;

class TKTUTOR_API CKeyboard : public COpenGL, public CKeyboardModel {
public:
    // Palette indexes besides the finger colours (0-5) and their second
    // shades (6-11).
    enum {
        COLOUR_ACTIVE_LIGHT = 12, // upper-left shade of a lit key
        COLOUR_ACTIVE = 13,       // lower-right shade and flat fill of a lit key
        COLOUR_BACKGROUND = 14,
        COLOUR_CAPTION = 15,
        COLOUR_CAPTION_ACTIVE = 16,
        PALETTE_SIZE = 17,
    };
    enum { VIEW_3D = 0, VIEW_FLAT = 1 };

    CKeyboard();
    ~CKeyboard() override;

    using CSkin::Create;
    // A "STATIC" child window with its context, the keyboard's GL state and
    // the hands; the window creation's result.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    // Clear colour black, depth test (less), smooth shading.
    void InitGL();
    // Projection of the client area in pixels, keys laid out again, drawn.
    int OnSize(UINT type, int width, int height) override;
    void OnDestroy() override;
    // One frame: background, hands, keys, fitted to the window.
    void Draw(HDC dc) override;

    // The skin's picture of the element, then the palette from it.
    int LoadBitmapW(const wchar_t* path, DWORD flags) override;

    // The keyboard's name (not the element's identifier text of CSkin).
    void SetName(const wchar_t* name) { CKeyboardModel::SetName(name); }
    const wchar_t* GetName() const { return CKeyboardModel::GetName(); }
    using CSkin::GetName;
    // The keyboard record (the element record stays CSkin's).
    void Serialize(std::ostream& out) const override { CKeyboardModel::Serialize(out); }
    int Serialize(std::istream& in) override { return CKeyboardModel::Serialize(in); }

    // View settings. SetTypeView and SetContrast reach every key; contrast
    // also gives the hands black, wider lines. The flags do not repaint.
    void SetTypeView(unsigned short view);
    void SetContrast(unsigned short on);
    void SetShowHands(int on) { m_nShowHands = on; }
    int GetShowHands() const { return m_nShowHands; }
    void ShowKeyText(int on) { m_nShowText = on; }
    int GetShowKeyText() const { return m_nShowText; }

    // Colour schemes: one row of the picture each.
    void SetNumColourShema(unsigned short n) { m_nColourShema = n; }
    unsigned short GetNumColourShema() const { return m_nColourShema; }
    // The palette from the scheme's row; 0 (and an empty palette) when the
    // picture has no such row.
    int FillColourShema();
    // The picture's height.
    int GetCountColourShema() const;
    const CListRGBA& GetPalette() const { return m_Palette; }

    // Characters of the keys from the active layout (when captions are
    // shown), then a repaint.
    void RefreshTextKey() override;

    // Highlight. SetActiveKey lights the key that types `ch` (the last one)
    // and makes it current, with the other hand's Shift key when
    // `shiftState` (the high byte of VkKeyScanW) asks for modifiers.
    // SetActiveKeys lights every key of the characters of `text`.
    void SetActiveKey(wchar_t ch, int shiftState);
    // The same for the first character of `text` (none when null).
    void SetActiveKey(const wchar_t* text, int shiftState) { SetActiveKey(text ? *text : L'\0', shiftState); }
    void SetActiveKeys(const wchar_t* text);
    void ResetActiveKeys();
    // The current key's hand code, 0 without one.
    unsigned long GetCurrentShiftState() const;
    // The current key's finger colour; 255 (red) without a current key.
    COLORREF GetCurrentKeyColor() const;

    // Lays the keys out for the client size and fits their box to it.
    void RefreshSizeKey();
    // Where a laid-out key is drawn, in client pixels (top-down); 0 for a
    // key that is not drawn or before the first layout.
    int GetKeyClientRect(const CKey* key, RECT& rect) const;
    // Full width of the first row and summed heights of the rows.
    float GetLength() const;
    float GetHight() const;

    CHands* GetpHands() const { return m_pHands; }

    // Draws one key with the palette (called through CKey::Draw).
    void DrawKey(const CKey& key) override;

private:
    // Whether the key is drawn lit in the frame being drawn (never in the
    // unlit picture).
    bool IsLit(const CKey& key) const { return key.GetActive() && !m_bDrawingBase; }
    // What the unlit picture shows, and what a whole frame shows, as hashes.
    unsigned long long BaseSignature(const RECT& client) const;
    unsigned long long FrameSignature(unsigned long long base) const;
    // Background and every key unlit, into the back buffer.
    void DrawBase();
    // The back buffer into the texture of the unlit picture; false when
    // there can be none (the frames are then drawn whole).
    bool KeepBase(const RECT& client);
    // Deletes the kept picture's texture; its context shares textures with
    // others of its face, so it would outlive the context.
    void DeleteBaseTexture();
    // The kept picture over the whole back buffer.
    void ShowBase(const RECT& client) const;
    // Repaints unless the frame the keyboard would draw is the one shown.
    void InvalidateIfChanged();
    void DrawHand();
    // The scale and offsets that centre the box of the drawn keys in a
    // window of that size.
    void FitKeys(float width, float height);
    void DrawLetter(const CKey& key, const char* caption, float offset, float size);
    // The symbol of a key that types no character (Shift, Enter, arrows).
    void DrawSymbol(const CKey& key);
    void SetCaptionColour(const CKey& key) const;
    const CRGBA& PaletteColour(unsigned long index) const;

    CListRGBA m_Palette;
    unsigned short m_nColourShema;
    int m_nShowText;
    int m_nShowHands;
    CHands* m_pHands; // owned; made by Create
    // Keyboard units to client pixels (y up): x * scale + offset.
    float m_fScale;
    float m_fOffsetX;
    float m_fOffsetY;
    int m_nClientHeight;
    unsigned int m_nBaseTexture;        // 0 until the first picture is kept
    SIZE m_BaseTextureSize;             // powers of two, at least the client size
    unsigned long long m_nBaseSignature; // of the kept picture; 0 for none
    unsigned long long m_nShownFrame;    // of the last frame drawn; 0 for none
    int m_bDrawingBase;
};

} // namespace TK
