// A skinned element: one record of a skin file and the object made for it.
// It holds the placement rule and rectangle, drag limits, the style word,
// the element's bitmap (several pictures side by side), its shape as a
// region, links to its neighbours for placement between them, and
// optionally a tab strip and panels. Controls and views derive from it.
#pragma once

#include "tkbase/Dib.h"
#include "tkbase/Platform.h"
#include "tkbase/Point.h"
#include "tkbase/Rect.h"
#include "tkbase/Size.h"
#include "tkui/Export.h"
#include "tkui/Wnd.h"

#include <iosfwd>

namespace TK {

class CTab;
class CTabCtrl;
class CPanel;
class CPanelList;

class TKUI_API CSkin : public CWnd {
public:
    // The style word.
    enum : DWORD {
        // Horizontal rule: the x field counts from the parent's right edge
        // (RIGHT), the width field is the margin to the parent's right edge
        // (STRETCH), or both hold the identifiers of the left and right
        // neighbours (BETWEEN); anything else is fixed.
        STYLE_HORZ = 0x0000000F,
        HORZ_RIGHT = 0x2,
        HORZ_STRETCH = 0x3,
        HORZ_BETWEEN = 0x5,
        // Vertical rule, the same with the y and height fields.
        STYLE_VERT = 0x000000F0,
        VERT_BOTTOM = 0x20,
        VERT_STRETCH = 0x30,
        VERT_BETWEEN = 0x50,
        // What pressing the element does to its skinned window.
        STYLE_ROLE = 0x00000F00,
        ROLE_DRAG = 0x100,
        ROLE_WIDTH = 0x200,
        ROLE_HEIGHT = 0x300,
        ROLE_SIZE = 0x400,
        ROLE_HEIGHT_ALT = 0x500, // the same as ROLE_HEIGHT
        ROLE_WIDTH_ALT = 0x600,  // the same as ROLE_WIDTH
        // SIZE_BITMAP: width = bitmap width / pictures, height = bitmap height.
        STYLE_SIZE = 0x0000F000,
        SIZE_BITMAP = 0x2000,
        // The class of object a skin file makes for the record.
        STYLE_CLASS = 0x0F000000,
        CLASS_PLAIN = 0x1000000,
        CLASS_PICTURE = 0x2000000,
        CLASS_BUTTON = 0x3000000,
        CLASS_PROGRESS = 0x4000000,
        CLASS_SPLITTER = 0x6000000,
        CLASS_TREE = 0x7000000,
        CLASS_EDIT = 0x8000000,
        CLASS_TABLE = 0x9000000,
        CLASS_CHART = 0xA000000,
        CLASS_OPENGL = 0xB000000,
        STYLE_DEFAULT = 0x1111411,
    };
    enum { ASSOC_LEFT, ASSOC_TOP, ASSOC_RIGHT, ASSOC_BOTTOM, ASSOC_COUNT };

    CSkin();
    // A record applied to an element: copies the identifier, rectangle,
    // limits, style and links only.
    CSkin& operator=(const CSkin& other);
    ~CSkin() override;

    using CWnd::Create;
    // The layout of an element without a window: the parent's client area
    // less the margins in the width and height fields (unless placed
    // between neighbours); the shape becomes the full rectangle. `rect` gets
    // the result too. Window-owning classes create their window instead.
    virtual int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id);
    virtual int DrawItem(DRAWITEMSTRUCT* item);
    // Loads the bitmap of `pictures` pictures and, for an element with a
    // window, places it by its rules in the parent's client area. 0 when
    // `pictures` is 0 or the file cannot be loaded.
    virtual int LoadBitmapW(const wchar_t* path, DWORD pictures);
    // Whether the point lies in the element's window rectangle; a client
    // point (of the element's window) is converted to the screen first.
    virtual int Hit(CPoint pt, int clientCoords);
    // Removes that screen area from the element's shape.
    virtual void ExcludeRgn(const CRect& screenRect);
    virtual int GetCheck();
    virtual void SetCheck(int check);
    virtual void StartMove(DWORD id, DWORD elapse);
    virtual void StopMove(DWORD id);
    virtual CPanel* AddPanel(HINSTANCE instance, DWORD id);
    virtual CTabCtrl* AddTabCtrl(HINSTANCE instance, DWORD id);
    virtual void SetActiveTab(DWORD n);
    virtual DWORD GetActiveTab();
    virtual void ShowPanel(DWORD n);
    // Stores each link that is not null.
    virtual void SetAssociation(CSkin* left, CSkin* top, CSkin* right, CSkin* bottom);
    // Follows a change of the window's size by `delta`: anchored elements
    // move, stretched ones grow; `out` gets the new rectangle (elements
    // with a window). With `notify`, the linked neighbours are re-placed.
    virtual void Resize(const CSize& delta, CRect& out, int notify);
    // Places an element between its neighbours; the flags 0x1 (horizontal)
    // and 0x10 (vertical) of what was placed, 0 when nothing was or a
    // needed link is missing (the element stays where it was).
    virtual int MoveByAssociation(int move);
    // Moves the window (without repainting) to the rectangle; `out` gets it.
    virtual void MoveSkin(CRect& out);
    // Picture number `picture` of the bitmap at (0, 0), r's size.
    virtual void DrawBitmap(HDC dc, CRect r, DWORD picture);

    void Draw(HDC dc) override;
    // Forwards the command to the tab strip.
    void OnCommand(UINT code, UINT id, HWND control) override;
    // Lays out the tab strip and the panels.
    int OnSize(UINT type, int width, int height) override;
    LRESULT OnCtlColorBtn(HDC dc, HWND control) override;
    // An owner-drawn child of the element (a tab or a panel's button)
    // draws itself.
    int OnDrawItem(DRAWITEMSTRUCT* item) override;

    unsigned short GetID() const { return m_nID; }
    void SetID(unsigned short id) { m_nID = id; }
    // The identifier as decimal text.
    void SetName(const wchar_t* text);
    // `buffer` holds at least 6 units.
    void GetName(wchar_t* buffer) const;
    // x, y, width and height in the left, top, right and bottom fields.
    CRect& DestRect() { return m_rcDest; }
    const CRect& DestRect() const { return m_rcDest; }
    void SetDest(const RECT& rect) { m_rcDest = rect; }
    CRect& MinMaxRect() { return m_rcMinMax; }
    HRGN DestRgn() const { return m_hRgn; }
    DWORD GetStyle(DWORD mask) const { return m_dwStyle & mask; }
    CSkin* GetAssociation(int which) const;
    const CDib& GetDib() const { return m_Dib; }
    CTabCtrl* GetTabCtrl() const { return m_pTabCtrl; }
    CPanel* GetpPanel(DWORD n) const;
    void SetParam(const wchar_t* name, const CRect& dest, DWORD style, const CRect* minMax);

    // Record: version (US, 1), identifier (US), placement and limits (US
    // form of CRect), style (UL).
    void Serialize(std::ostream& out) const;
    // 1 when read; 0 for a record of version 0 ("Wrong version file: *.skn"
    // is shown and the element keeps its fields); -1 when the stream ends
    // inside the record (nothing changes).
    int Serialize(std::istream& in);

    // Keeps a splitter's right edge inside the parent's client area less
    // the limits: 1 with `delta` and `cursor` corrected, else 0.
    int ReviseSize(CRect r, CPoint& delta, CPoint& cursor);
    // The client rectangle less the tab strip and the panels at its top.
    void GetPosChild(RECT& r);
    // A tab of the tab strip with the picture strip `picture` and the label
    // `text`; null without a window or a tab strip.
    CTab* AddTab(DWORD id, const wchar_t* picture, const wchar_t* text);
    // The tab or panel control with that identifier, or null.
    CSkin* GetChildSkin(DWORD id);
    void RemovePanels();

    // The directions a mouse role resizes in: cx 1 for a width role, cy 1
    // for a height role, both for ROLE_SIZE; (0, 0) for any other.
    static CSize RoleAxes(DWORD role);

protected:
    // The shape becomes the rectangle (0, 0, width, height).
    void ResetRgn();
    // Replaces the shape; the element owns the region given.
    void SetRgn(HRGN rgn);
    // The picture file `path` less its magenta parts (16 of tolerance per
    // colour), the way skins mark what is not part of a shape.
    static HRGN PictureShape(const wchar_t* path);
    // The shape follows the picture, unless the element is stretched.
    void ShapeFromPicture(const wchar_t* path);
    // Hands a click on to the parent window, in the parent's coordinates,
    // so that the skinned window's drag and resize roles still work.
    void PassClickToParent(UINT flags, int x, int y);
    CRect ParentClient() const;

    CDib m_Dib;
    HRGN m_hRgn;            // owned, or null
    unsigned short m_nID;
    CRect m_rcDest;         // x, y, width, height (see DestRect)
    CRect m_rcMinMax;       // drag limits: left, top, right, bottom
    DWORD m_dwStyle;
    CSkin* m_pAssoc[ASSOC_COUNT]; // not owned
    CTabCtrl* m_pTabCtrl;   // owned, or null
    CPanelList* m_pPanels;  // owned, or null

private:
    // The tab strip and panels go (SkinStrips.cpp).
    void DeleteStrips();
};

} // namespace TK
