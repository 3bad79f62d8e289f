// A progress bar drawn from a frame picture cut into three, four or five
// slices (the ends keep their width, the middle stretches), filled with one
// colour over the part done. The fill grows from the left, or, with
// SP_EMPTY, the bar starts full and empties from the right.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/Skin.h"

namespace TK {

enum SP_DIRECTION { SP_FILL = 0, SP_EMPTY = 1 };

class TKUI_API CProgress : public CSkin {
public:
    // `percent`: the fill is a percentage of the steps done (with the
    // first-step minimum of 3 % when `showFirstStep` is set), else it
    // grows by one unit per step.
    CProgress(SP_DIRECTION direction, int percent, int showFirstStep);
    ~CProgress() override;

    void Draw(HDC dc) override;
    int OnEraseBkgnd(HDC dc) override;
    using CSkin::Create;
    // A "STATIC" child (x, y, width, height in `rect`).
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    // `pictures` is the frame layout (3, 4 or 5 slices); the bar takes the
    // picture's height, its placement rules and moves there. 0 when
    // `pictures` is 0 or the picture cannot be loaded.
    int LoadBitmapW(const wchar_t* path, DWORD pictures) override;
    virtual void AddStep(unsigned short n);
    virtual void AddStep();
    virtual void Reset();

    void SetLength(unsigned short length);
    // One more step of length, without repainting.
    void AddLength() { ++m_nLength; }
    unsigned short GetLength() const { return m_nLength; }
    unsigned short GetUsedStep() const { return m_nStep; }
    // Steps x 100 / length in integers; 0 for a length of 0.
    int GetUsedRate() const;
    bool IsFull() const { return m_nStep == m_nLength; }
    void SetColour(COLORREF colour) { m_crColour = colour; }
    void SetFlagShowFirstStep(int show) { m_bShowFirstStep = show; }
    int GetPictures() const { return m_nPictures; }
    // The fill's rectangle in a client area of that size (left >= right
    // when nothing is filled), before the clip from x 20.
    RECT GetFillRect(int width, int height) const;

protected:
    void DrawFrame(HDC dc, int width, int height);
    // Takes the values and repaints what of the fill they change.
    void SetValue(unsigned short length, unsigned short step);

    unsigned short m_nLength;
    unsigned short m_nStep;
    int m_bPercent;
    int m_bShowFirstStep;
    SP_DIRECTION m_Direction;
    int m_nPictures;
    COLORREF m_crColour;
};

} // namespace TK
