/*
 * Runs a window whose look and layout come from a list of elements read from a skin file. Load
 * fills the list; creating the window then creates and loads each element, links neighbours and
 * cuts the window to the union of the element shapes, so the list has to be filled first. Resizing
 * and timed slides move the elements and then repeat the layout and both region steps. The mouse
 * handlers share the state taken at the press and turn the pressed element's role into a move or a
 * resize. List order decides which element keeps an overlap and which is hit first.
 */
#include "tkui/SkinWnd.h"

#include "tkbase/MsgBox.h"
#include "tkbase/MsgError.h"
#include "tkbase/PictureFile.h"
#include "tkbase/SafeSave.h"
#include "tkbase/Serialize.h"
#include "tkui/Skin.h"
#include "tkui/SkinFactory.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <utility>

namespace TK {

namespace {

const wchar_t kWrongVersion[] = L"Wrong version file: *.skn";

// The classes a preview keeps; Serialize deletes elements of the others right after making them.
bool IsPreviewClass(DWORD elementClass)
{
    return elementClass == CSkin::CLASS_PLAIN || elementClass == CSkin::CLASS_PICTURE ||
           elementClass == CSkin::CLASS_BUTTON;
}

// The element's rectangle as left, top, right, bottom.
CRect Placement(const CSkin& skin)
{
    // The right and bottom fields hold a width and a height, so (10, 20, 100, 30) becomes (10, 20,
    // 110, 50).
    const CRect& dest = skin.DestRect();
    return CRect(dest.left, dest.top, dest.left + dest.right, dest.top + dest.bottom);
}

// Keeps an element's stored place and size within what the screen can show:
// the sizes of a damaged skin file would otherwise become windows and
// drawing surfaces (an OpenGL context among them) of gigabytes.
void ClampToScreen(CRect& dest)
{
    LONG width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    LONG height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (width <= 0 || height <= 0)
        width = height = static_cast<LONG>(MAX_PICTURE_SIDE);
    // Only larger values change: on a desktop 1920 wide, a width of 5000 becomes 1920 and one of
    // 300 stays.
    dest.left = std::min(dest.left, width);
    dest.right = std::min(dest.right, width);
    dest.top = std::min(dest.top, height);
    dest.bottom = std::min(dest.bottom, height);
}

} // namespace

CSkinWnd::CSkinWnd()
    : m_SkinName(), m_SkinPath(), m_hMainRgn(nullptr), m_nDragRole(0), m_nMoveCount(0),
      m_nMoveElapse(0), m_nMoveTimer(0), m_bPreview(0)
{
    m_SkinName = L"New";
}

CSkinWnd::~CSkinWnd()
{
    Clear();
}

// No separator is put between path and name, so m_SkinPath must end with its own: "Skins\" and
// "New" give "Skins\New\".
std::wstring CSkinWnd::PictureFolder(const wchar_t* skinName) const
{
    return std::wstring(m_SkinPath.GetW()) + skinName + L"\\";
}

// SetTimerParam has to come first, as it supplies the timer's identifier and interval. With no
// callback given, the ticks arrive as timer messages and OnTimer does each step.
void CSkinWnd::StartMove()
{
    SetTimer(m_hWnd, m_nMoveTimer, m_nMoveElapse, nullptr);
}

void CSkinWnd::StopMove(DWORD timer)
{
    KillTimer(m_hWnd, timer);
    m_MoveSkins.clear();
    RedrawAll();
}

void CSkinWnd::SetTimerParam(DWORD count, CSize step, DWORD elapse, DWORD timer)
{
    m_nMoveCount = count;
    m_szMoveStep = step;
    m_nMoveElapse = elapse;
    m_nMoveTimer = timer;
}

// The identifier is ignored here; a derived window can use it to make its own object before
// falling back on the table.
CSkin* CSkinWnd::NewSkin(int, DWORD elementClass)
{
    return NewSkinOfClass(elementClass);
}

// The number of pictures side by side in the element's bitmap. LoadBitmapW divides by it for
// elements sized by their bitmap: a button bitmap 500 wide gives an element 100 wide. A null
// element gives 0, which LoadBitmapW refuses.
int CSkinWnd::GetNumPicture(CSkin* skin)
{
    if (!skin)
        return 0;
    switch (skin->GetStyle(CSkin::STYLE_CLASS)) {
    case CSkin::CLASS_BUTTON:
        return 5;
    case CSkin::CLASS_PROGRESS:
        return 4;
    default:
        return 1;
    }
}

void CSkinWnd::Serialize(std::ostream& out)
{
    // Version, name, count, then the records. Both Serialize for reading and RefreshSkins take the
    // fields in this order, so a change here has to be made in both.
    SerializeUS(out, 1);
    m_SkinName.Serialize(out);
    SerializeUS(out, static_cast<unsigned short>(m_Skins.size()));
    for (const CSkin* skin : m_Skins)
        if (skin)
            skin->Serialize(out);
}

// Appends the file's elements to m_Skins without clearing it first. Elements read before a failure
// stay in the list, so a result of 0 does not mean an empty list.
int CSkinWnd::Serialize(std::istream& in)
{
    if (SerializeUS(in) != 1) {
        MsgBox(nullptr, kWrongVersion, L"", MB_OK);
        return 0;
    }
    m_SkinName.Serialize(in);
    const unsigned short count = SerializeUS(in);
    for (unsigned short i = 0; i < count && in; ++i) {
        // Read into a plain element first, because the class of the real object is known only from
        // the record's style.
        CSkin record;
        const int read = record.Serialize(in);
        // A refused record was reported; nothing after it can be trusted.
        if (read == 0)
            return 0;
        if (read < 0)
            break;
        const DWORD elementClass = record.GetStyle(CSkin::STYLE_CLASS);
        // A class without a creator is skipped. Its record has already been read in full, so the
        // stream stands at the next one.
        CSkin* skin = NewSkin(record.GetID(), elementClass);
        if (!skin)
            continue;
        *skin = record;
        if (m_bPreview && !IsPreviewClass(elementClass)) {
            delete skin;
            continue;
        }
        m_Skins.push_back(skin);
    }
    // A file that ends early is damaged: its count promised more.
    if (in.fail()) {
        MsgBox(nullptr, kWrongVersion, L"", MB_OK);
        return 0;
    }
    return 1;
}

int CSkinWnd::Load(const wchar_t* path, int preview)
{
    // Set before reading, because Serialize filters by it and CreateSkins later skips the
    // neighbour layout for a preview.
    m_bPreview = preview;
    if (!path)
        return 0;
    std::ifstream in(std::filesystem::path(path), std::ios::in | std::ios::binary);
    if (!in.is_open())
        return 0;
    return Serialize(in) ? 1 : 0;
}

int CSkinWnd::Save(const wchar_t* path)
{
    const int saved = path ? SafeSave(path, [this](std::ostream& out) {
        Serialize(out);
        return true;
    }) : 0;
    if (!saved)
        MsgBox(nullptr, L"Can't save file: *.skn", L"", MB_OK);
    return saved;
}

int CSkinWnd::OnCreate(CREATESTRUCTW* cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    return CreateSkins(cs ? cs->hInstance : nullptr);
}

// Returns -1 at the first element whose bitmap does not load, leaving the earlier elements
// created. The linking and region steps come after the loop because they need each element to
// exist and have its final size.
int CSkinWnd::CreateSkins(HINSTANCE instance)
{
    const std::wstring folder = PictureFolder(m_SkinName.GetW());
    for (CSkin* skin : m_Skins) {
        if (!skin)
            break;
        // Has to precede Create, which takes this same rectangle as input and writes the resulting
        // placement back into it.
        ClampToScreen(skin->DestRect());
        skin->Create(instance, m_hWnd, WS_VISIBLE | 0x2, skin->DestRect(), skin->GetID());
        // Pictures are named by identifier: element 12 loads "12.bmp" from the skin's folder.
        const std::wstring path = folder + std::to_wstring(skin->GetID()) + L".bmp";
        if (!skin->LoadBitmapW(path.c_str(), GetNumPicture(skin))) {
            CMsgError(L"CSkinWnd::CreateSkins()", L"CSkinWnd::Create()", skin->GetID(), m_hWnd);
            return -1;
        }
    }
    const LONG_PTR style = GetWindowLongPtrW(m_hWnd, GWL_STYLE);
    SetWindowLongPtrW(m_hWnd, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_CAPTION | WS_THICKFRAME));
    // A changed frame style takes effect only once SWP_FRAMECHANGED makes the system recalculate
    // the frame; the other flags keep place, size and order as they are.
    SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!m_bPreview) {
        SetAssociation();
        MoveByAssociation();
    }
    // The window's shape is joined from the whole element shapes first. Cutting the overlaps
    // earlier could leave holes where the element that keeps an overlap is not itself rectangular
    // there.
    AssembleMainRgn();
    ExcludeIntersectRgn();
    return 0;
}

// Applies the file of the current skin name to the elements that already exist, matching records
// by identifier, and makes no new ones. A record without a matching element ends the refresh with
// 0, except in a preview, where it is skipped.
int CSkinWnd::RefreshSkins()
{
    // Copied because reading the file replaces m_SkinName, while the pictures must come from the
    // folder of the name asked for.
    const std::wstring name = m_SkinName.GetW();
    const std::wstring file = std::wstring(m_SkinPath.GetW()) + name + L".skn";
    std::ifstream in(std::filesystem::path(file), std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        MsgBox(nullptr, L"Can't open file: *.skn", L"", MB_OK);
        return 0;
    }
    bool complete = true;
    if (SerializeUS(in) != 1) {
        MsgBox(nullptr, kWrongVersion, L"", MB_OK);
    } else {
        m_SkinName.Serialize(in);
        const unsigned short count = SerializeUS(in);
        const std::wstring folder = PictureFolder(name.c_str());
        // The elements a record was found for. Outside a preview, an element of the window missing
        // from this list makes the result 0, though the layout and repaint below still run.
        std::vector<const CSkin*> updated;
        for (unsigned short i = 0; i < count; ++i) {
            CSkin record;
            if (record.Serialize(in) <= 0)
                break;
            CSkin* skin = GetSkinByID(record.GetID());
            if (!skin) {
                if (!m_bPreview)
                    return 0;
                continue;
            }
            *skin = record;
            ClampToScreen(skin->DestRect());
            updated.push_back(skin);
            // An element without a window is laid out as at creation: its
            // record holds margins, not its place.
            if (!skin->GetHandle())
                skin->CSkin::Create(nullptr, m_hWnd, WS_VISIBLE | 0x2, skin->DestRect(),
                                    skin->GetID());
            const std::wstring path = folder + std::to_wstring(skin->GetID()) + L".bmp";
            if (!skin->LoadBitmapW(path.c_str(), GetNumPicture(skin)))
                return 0;
        }
        // A skin of another layout may also lack some of the elements.
        if (!m_bPreview)
            for (const CSkin* skin : m_Skins)
                if (std::find(updated.begin(), updated.end(), skin) == updated.end())
                    complete = false;
    }
    SetAssociation();
    Relayout();
    RedrawAll();
    return complete ? 1 : 0;
}

void CSkinWnd::SetAssociation()
{
    // The links run both ways: a neighbour that moves re-places the element.
    for (CSkin* skin : m_Skins) {
        if (!skin)
            break;
        const CRect& dest = skin->DestRect();
        // For an element placed between neighbours, the x and width fields hold identifiers: 3 and
        // 7 there mean between element 3 and element 7.
        if (skin->GetStyle(CSkin::STYLE_HORZ) == CSkin::HORZ_BETWEEN) {
            CSkin* left = GetSkinByID(dest.left);
            CSkin* right = GetSkinByID(dest.right);
            if (left)
                left->SetAssociation(skin, nullptr, nullptr, nullptr);
            if (right)
                right->SetAssociation(nullptr, nullptr, skin, nullptr);
            // Null links are not stored, so this call and the vertical one below do not erase each
            // other's links, and a missing neighbour leaves the old link alone.
            skin->SetAssociation(left, nullptr, right, nullptr);
        }
        if (skin->GetStyle(CSkin::STYLE_VERT) == CSkin::VERT_BETWEEN) {
            CSkin* top = GetSkinByID(dest.top);
            CSkin* bottom = GetSkinByID(dest.bottom);
            if (top)
                top->SetAssociation(nullptr, skin, nullptr, nullptr);
            if (bottom)
                bottom->SetAssociation(nullptr, nullptr, nullptr, skin);
            skin->SetAssociation(nullptr, top, nullptr, bottom);
        }
    }
}

void CSkinWnd::AssembleMainRgn()
{
    // The window owns the region it was given; giving it none releases it.
    SetWindowRgn(m_hWnd, nullptr, FALSE);
    m_hMainRgn = nullptr;
    HRGN all = CreateRectRgn(0, 0, 0, 0);
    if (!all)
        return;
    // One scratch region serves all elements. Each shape is copied into it before being shifted,
    // so the element's own region keeps its origin at (0, 0).
    HRGN part = CreateRectRgn(0, 0, 0, 0);
    for (const CSkin* skin : m_Skins) {
        if (!skin)
            break;
        if (!skin->DestRgn() || !part)
            continue;
        CombineRgn(part, skin->DestRgn(), nullptr, RGN_COPY);
        // Moves the shape to the element's place in the window: a full shape of 100 by 20 at (40,
        // 10) covers 40 to 140 across and 10 to 30 down.
        OffsetRgn(part, skin->DestRect().left, skin->DestRect().top);
        CombineRgn(all, all, part, RGN_OR);
    }
    if (part)
        DeleteObject(part);
    // On success the system owns the region and it must not be deleted here; on failure it is
    // still ours to delete.
    if (SetWindowRgn(m_hWnd, all, TRUE))
        m_hMainRgn = all;
    else
        DeleteObject(all);
}

// Takes each pair once, so of two overlapping elements the earlier in the list keeps the common
// area and the later loses it. Elements without a window take no part. Window rectangles are used
// because ExcludeRgn expects screen coordinates.
void CSkinWnd::ExcludeIntersectRgn()
{
    for (size_t i = 0; i < m_Skins.size(); ++i) {
        RECT first;
        if (!m_Skins[i] || !m_Skins[i]->GetHandle() ||
            !::GetWindowRect(m_Skins[i]->GetHandle(), &first))
            continue;
        for (size_t j = i + 1; j < m_Skins.size(); ++j) {
            RECT second;
            CRect overlap;
            if (m_Skins[j] && m_Skins[j]->GetHandle() &&
                ::GetWindowRect(m_Skins[j]->GetHandle(), &second) &&
                overlap.IntersectRect(first, second))
                m_Skins[j]->ExcludeRgn(overlap);
        }
    }
}

// Positions come first, as both region steps are computed from them.
void CSkinWnd::Relayout()
{
    MoveByAssociation();
    AssembleMainRgn();
    ExcludeIntersectRgn();
}

void CSkinWnd::RedrawAll()
{
    RedrawWindow(m_hWnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The first element with the identifier decides. With a childId other than 0 the result is its tab
// or panel control, or null if it has none by that number; later elements are not tried.
CSkin* CSkinWnd::GetSkinByID(int id, int childId)
{
    for (CSkin* skin : m_Skins) {
        if (!skin)
            break;
        if (skin->GetID() == id)
            return childId ? skin->GetChildSkin(static_cast<DWORD>(childId)) : skin;
    }
    return nullptr;
}

// Changes more than the saved order: overlaps and hit tests follow the list too.
bool CSkinWnd::Swap(size_t a, size_t b)
{
    if (a >= m_Skins.size() || b >= m_Skins.size())
        return false;
    std::swap(m_Skins[a], m_Skins[b]);
    return true;
}

// The window takes ownership; Clear deletes the element.
void CSkinWnd::AddSkin(CSkin* skin)
{
    m_Skins.push_back(skin);
}

CSkin* CSkinWnd::AddSkin(const wchar_t* name, CRect dest, DWORD style, CRect* limits)
{
    // NewSkin needs the identifier before the object exists, so a temporary element converts the
    // name's decimal text to a number.
    CSkin probe;
    probe.SetName(name);
    CSkin* skin = NewSkin(probe.GetID(), style & CSkin::STYLE_CLASS);
    if (!skin)
        return nullptr;
    skin->SetParam(name, dest, style, limits);
    m_Skins.push_back(skin);
    return skin;
}

// Takes the element out of the list without deleting the object, which Clear then no longer
// reaches. Returns the element to select next: the one that moved into the freed index, else the
// new last one, else null. Removing index 2 of 3 returns element 1.
CSkin* CSkinWnd::DeleteSkin(size_t index)
{
    if (index >= m_Skins.size())
        return nullptr;
    m_Skins.erase(m_Skins.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < m_Skins.size())
        return m_Skins[index];
    return m_Skins.empty() ? nullptr : m_Skins.back();
}

void CSkinWnd::Clear()
{
    // This list holds the same pointers without owning them, so it must not outlive the elements.
    m_MoveSkins.clear();
    for (CSkin* skin : m_Skins)
        delete skin;
    m_Skins.clear();
}

int CSkinWnd::MoveByAssociation()
{
    for (CSkin* skin : m_Skins) {
        if (!skin)
            return 0;
        skin->MoveByAssociation(1);
    }
    return 1;
}

void CSkinWnd::Resize(int dx, int dy, int redraw)
{
    for (CSkin* skin : m_Skins) {
        if (!skin)
            break;
        CRect moved;
        // Neighbours are not notified here; Relayout places the linked elements once, after all of
        // them have their new size.
        skin->Resize(CSize(dx, dy), moved, 0);
    }
    Relayout();
    // All elements, those without windows too, as a slide does: the
    // window keeps its origin at the elements' origin.
    CRect all;
    for (const CSkin* skin : m_Skins)
        if (skin)
            all.UnionRect(all, Placement(*skin));
    ClientToScreen(&all);
    CWnd::MoveWindow(&all, FALSE);
    if (redraw)
        RedrawAll();
}

// The identifiers must be ints and end with -1, as in (4, 9, -1); without it the loop would read
// past the arguments. Unknown identifiers are skipped.
void CSkinWnd::SetMoveSkins(int id, ...)
{
    m_MoveSkins.clear();
    va_list ids;
    va_start(ids, id);
    for (int next = id; next != -1; next = va_arg(ids, int))
        if (CSkin* skin = GetSkinByID(next))
            m_MoveSkins.push_back(skin);
    va_end(ids);
}

void CSkinWnd::MoveSkins()
{
    for (CSkin* skin : m_MoveSkins) {
        // A slide is vertical: only cy of the step is used, and a negative one moves up.
        skin->DestRect().top += m_szMoveStep.cy;
        CRect moved;
        skin->MoveSkin(moved);
    }
    // The step above is made before the count is tested, so a count of 2 gives three steps, the
    // last of which also stops the timer.
    if (m_nMoveCount > 0)
        --m_nMoveCount;
    else
        StopMove(m_nMoveTimer);
    Relayout();
    CRect all;
    for (const CSkin* skin : m_Skins)
        if (skin)
            all.UnionRect(all, Placement(*skin));
    ClientToScreen(&all);
    CWnd::MoveWindow(&all, FALSE);
    RedrawAll();
}

// Searches from the end of the list, so later elements win. Element 0 is not tested but is the
// answer when no other is hit, which makes it the background. The result is -1 only for an empty
// list; the early return also keeps size() - 1 from wrapping around.
int CSkinWnd::HitSkin(CPoint screenPoint)
{
    if (m_Skins.empty())
        return -1;
    for (size_t i = m_Skins.size() - 1; i >= 1; --i) {
        CSkin* skin = m_Skins[i];
        if (!skin)
            continue;
        HWND hwnd = skin->GetHandle();
        if ((!hwnd || ::IsWindowVisible(hwnd)) && skin->Hit(screenPoint, 0))
            return static_cast<int>(i);
    }
    return 0;
}

int CSkinWnd::OnSetCursor(HWND hwnd, UINT hitTest, UINT mouseMsg)
{
    if (m_Skins.empty())
        return CWnd::OnSetCursor(hwnd, hitTest, mouseMsg);
    POINT cursor;
    GetCursorPos(&cursor);
    // The list is not empty here, so HitSkin returns a valid index.
    const CSkin* skin = m_Skins[static_cast<size_t>(HitSkin(cursor))];
    const CSize axes = CSkin::RoleAxes(skin ? skin->GetStyle(CSkin::STYLE_ROLE) : 0);
    const LPCWSTR shape = axes.cx && axes.cy ? IDC_SIZENWSE
                          : axes.cx          ? IDC_SIZEWE
                          : axes.cy          ? IDC_SIZENS
                                             : IDC_ARROW;
    SetCursor(LoadCursorW(nullptr, shape));
    return 1;
}

void CSkinWnd::OnLButtonDown(UINT, int x, int y)
{
    POINT point = {x, y};
    ClientToScreen(&point);
    // Kept in screen coordinates, because the window itself moves during a drag and client
    // coordinates would shift with it.
    m_ptDrag = point;
    const int index = HitSkin(point);
    CSkin* skin = index >= 0 ? m_Skins[static_cast<size_t>(index)] : nullptr;
    if (!skin)
        return;
    // The pressed point in the element's client coordinates and its size.
    POINT inside = point;
    CRect client;
    if (HWND hwnd = skin->GetHandle()) {
        ::ScreenToClient(hwnd, &inside);
        ::GetClientRect(hwnd, &client);
    } else {
        ScreenToClient(&inside);
        inside.x -= skin->DestRect().left;
        inside.y -= skin->DestRect().top;
        client.Set(0, 0, skin->DestRect().right, skin->DestRect().bottom);
    }
    // The distance from the pressed point to the element's bottom right corner: (5, 5) for a press
    // at (15, 15) in a 20 by 20 element. OnMouseMove uses it when a size limit is reached.
    m_szCorner = CSize(client.right - inside.x, client.bottom - inside.y);
    m_nDragRole = static_cast<int>(skin->GetStyle(CSkin::STYLE_ROLE));
    GetWindowRect(&m_rcDragWnd);
    // Keeps the mouse messages coming outside the window, and is also the sign OnMouseMove checks
    // to know that a drag is on.
    SetCapture(m_hWnd);
}

void CSkinWnd::OnLButtonUp(UINT, int, int)
{
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
}

// A move is measured from the press each time, so neither the start point nor the start rectangle
// changes. A resize goes step by step: the start point and m_rcDragWnd advance after each change.
void CSkinWnd::OnMouseMove(UINT, int x, int y)
{
    if (GetCapture() != m_hWnd)
        return;
    POINT cursor;
    GetCursorPos(&cursor);
    const CSize offset(cursor.x - m_ptDrag.x, cursor.y - m_ptDrag.y);
    if (m_nDragRole == CSkin::ROLE_DRAG) {
        // The stored rectangle stays the one of the press.
        if (offset.cx || offset.cy) {
            CRect moved = m_rcDragWnd;
            moved.OffsetRect(offset);
            CWnd::MoveWindow(&moved, TRUE);
        }
        return;
    }
    POINT at = {x, y};
    ClientToScreen(&at);
    if (at.x != cursor.x || at.y != cursor.y)
        return; // a later move is on its way
    const CSize axes = CSkin::RoleAxes(static_cast<DWORD>(m_nDragRole));
    // Drops the direction the role does not resize in: an offset of (12, 7) becomes (12, 0) for a
    // width role. Other roles give (0, 0).
    CSize change(offset.cx * axes.cx, offset.cy * axes.cy);
    m_ptDrag = cursor;
    // The window's tracking limits; a window that leaves them unset keeps
    // the system's, so that it never collapses to nothing.
    MINMAXINFO info = {};
    info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    SendMessageW(m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    const int width = m_rcDragWnd.Width(), height = m_rcDragWnd.Height();
    // At a limit the start point is set to where the grabbed point would then lie, not to the
    // cursor. With left 100, width 300, minimum 200, a pull of -150 and a corner distance of 5,
    // the change is -100 and the start is 295. The window then grows again only once the cursor is
    // back past 295.
    if (width + change.cx < info.ptMinTrackSize.x) {
        change.cx = info.ptMinTrackSize.x - width;
        m_ptDrag.x = m_rcDragWnd.left + info.ptMinTrackSize.x - m_szCorner.cx;
    } else if (width + change.cx > info.ptMaxTrackSize.x) {
        change.cx = info.ptMaxTrackSize.x - width;
        m_ptDrag.x = m_rcDragWnd.left + info.ptMaxTrackSize.x - m_szCorner.cx;
    }
    if (height + change.cy < info.ptMinTrackSize.y) {
        change.cy = info.ptMinTrackSize.y - height;
        m_ptDrag.y = m_rcDragWnd.top + info.ptMinTrackSize.y - m_szCorner.cy;
    } else if (height + change.cy > info.ptMaxTrackSize.y) {
        change.cy = info.ptMaxTrackSize.y - height;
        m_ptDrag.y = m_rcDragWnd.top + info.ptMaxTrackSize.y - m_szCorner.cy;
    }
    CRect target = m_rcDragWnd;
    target.right += change.cx;
    target.bottom += change.cy;
    CRect now;
    GetWindowRect(&now);
    // Resize lays out and repaints everything, so it is skipped when the window already has the
    // wanted rectangle.
    if (now != target) {
        Resize(change.cx, change.cy, 1);
        // Read back, because the window's real size follows from the union of the elements, not
        // from the target.
        GetWindowRect(&m_rcDragWnd);
    }
}

void CSkinWnd::OnTimer(UINT_PTR)
{
    MoveSkins();
}

int CSkinWnd::OnDrawItem(DRAWITEMSTRUCT* item)
{
    for (CSkin* skin : m_Skins)
        if (skin)
            skin->DrawItem(item);
    return 0;
}

} // namespace TK
