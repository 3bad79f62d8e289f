// A skinned window: a borderless top-level window whose elements, shape and
// pictures come from a skin, a ".skn" file and a folder of the same name
// with one picture per element ("120.bmp" for element 120). It owns its
// elements, lays them out, gives the window the union of their shapes as
// its region, lets the user drag and resize it through elements with a
// mouse role, slides groups of elements, and can switch to another skin of
// the same layout while it runs (RefreshSkins).
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/Point.h"
#include "tkbase/Rect.h"
#include "tkbase/Size.h"
#include "tkbase/String.h"
#include "tkui/Export.h"
#include "tkui/Wnd.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace TK {

class CSkin;

class TKUI_API CSkinWnd : public CWnd {
public:
    CSkinWnd();
    ~CSkinWnd() override;

    // Starts the slide timer.
    virtual void StartMove();
    // Kills the timer, empties the sliding list, redraws the window.
    virtual void StopMove(DWORD timer);
    // A slide of count + 1 steps of `step` (its vertical part) every
    // `elapse` milliseconds on timer `timer`.
    virtual void SetTimerParam(DWORD count, CSize step, DWORD elapse, DWORD timer);
    // The object for a record: the registered creator of its class
    // (SkinFactory.h). Derived windows make their own by identifier first.
    virtual CSkin* NewSkin(int id, DWORD elementClass);
    // Pictures in an element's bitmap: 5 for a button, 4 for a progress
    // bar, else 1; 0 for null.
    virtual int GetNumPicture(CSkin* skin);
    // The skin file (version 1, name, count, element records).
    virtual void Serialize(std::ostream& out);
    // 1 when the whole file was read; 0 when it was refused ("Wrong version
    // file: *.skn", shown once), ended early or held a refused record, which
    // ends the reading (the elements read so far stay).
    virtual int Serialize(std::istream& in);

    // Lays the elements out while the window is created; -1 aborts.
    int OnCreate(CREATESTRUCTW* cs) override;
    void OnLButtonDown(UINT flags, int x, int y) override;
    void OnLButtonUp(UINT flags, int x, int y) override;
    void OnMouseMove(UINT flags, int x, int y) override;
    int OnSetCursor(HWND hwnd, UINT hitTest, UINT mouseMsg) override;
    // Any timer is a slide step.
    void OnTimer(UINT_PTR id) override;
    int OnDrawItem(DRAWITEMSTRUCT* item) override;

    // The folder of the skins, with a trailing backslash.
    void SetPath(const wchar_t* path) { m_SkinPath = path; }
    const wchar_t* GetPath() const { return m_SkinPath.GetW(); }
    void SetName(const wchar_t* name) { m_SkinName = name; }
    const wchar_t* GetName() const { return m_SkinName.GetW(); }
    int IsPreview() const { return m_bPreview; }

    // Reads a skin file; in preview mode only plain, picture and button
    // elements are kept and no associations are made. 0 when the file
    // cannot be opened (no message), is refused or damaged.
    int Load(const wchar_t* path, int preview);
    // 0 after "Can't save file: *.skn" when the file cannot be written.
    int Save(const wchar_t* path);
    // Gives every element its window and picture, then lays out, shapes and
    // cuts overlaps. 0, or -1 after an error report when a picture is
    // missing.
    int CreateSkins(HINSTANCE instance);
    // Applies the skin named by SetName to the live elements: 1, or 0 when
    // the file cannot be opened, a picture cannot be loaded, or (outside
    // preview mode) the file and the window do not have the same elements.
    int RefreshSkins();

    CSkin* GetSkinByID(int id, int childId = 0);
    CSkin* GetSkin(size_t index) const { return index < m_Skins.size() ? m_Skins[index] : nullptr; }
    size_t Size() const { return m_Skins.size(); }
    bool Swap(size_t a, size_t b);
    void AddSkin(CSkin* skin);
    CSkin* AddSkin(const wchar_t* name, CRect dest, DWORD style, CRect* limits);
    // Takes the entry out without destroying it; the element now at that
    // index, the new last one, or null.
    CSkin* DeleteSkin(size_t index);
    void Clear();
    int MoveByAssociation();
    // The window grows by (dx, dy): elements follow, the window is moved
    // to their union.
    void Resize(int dx, int dy, int redraw);
    // The elements with these identifiers (the list ends with -1) slide.
    void SetMoveSkins(int id, ...);
    // One step of a slide.
    void MoveSkins();
    // The index of the topmost element under a screen point: the last
    // visible one hit, else 0; -1 without elements.
    int HitSkin(CPoint screenPoint);

protected:
    std::wstring PictureFolder(const wchar_t* skinName) const;
    void SetAssociation();
    void AssembleMainRgn();
    void ExcludeIntersectRgn();
    // MoveByAssociation, region, overlap cutting.
    void Relayout();
    void RedrawAll();

    std::vector<CSkin*> m_Skins; // in file order, owned
    CString m_SkinName;
    CString m_SkinPath;
    HRGN m_hMainRgn;             // the region last given to the window (the window owns it)
    CPoint m_ptDrag;             // screen position of the last drag step
    CSize m_szCorner;            // cursor to the pressed element's bottom-right corner
    CRect m_rcDragWnd;           // window rectangle at the last drag step
    int m_nDragRole;             // mouse role of the pressed element
    unsigned m_nMoveCount;       // remaining slide steps
    CSize m_szMoveStep;          // per step; only the vertical part is used
    unsigned m_nMoveElapse;      // milliseconds
    unsigned m_nMoveTimer;
    std::vector<CSkin*> m_MoveSkins; // the sliding elements, not owned
    int m_bPreview;
};

} // namespace TK
