// What the tab strip and the button panel share (not part of the
// interface): their controls are windows of the strip's parent, laid out
// left to right in the order added, and the strip itself stands to the
// right of them.
#pragma once

#include "tkbase/Dib.h"
#include "tkbase/Platform.h"
#include "tkbase/Rect.h"
#include "tkui/Button.h"
#include "tkui/Static.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace TK {
namespace Strip {

// Placement of a strip, its tabs and its panel buttons (style words).
enum : DWORD {
    STRIP_PLACEMENT = 0x1013,
    TAB_PLACEMENT = 0x711,
    BUTTON_PLACEMENT = 0x2711,
};

// The strip's window and element parameters; `parent` is kept by the
// caller as the parent of the controls.
inline int Create(CStatic& strip, HINSTANCE instance, HWND parent, DWORD style, RECT& rect,
                  DWORD id)
{
    const CRect dest = rect;
    const int made = strip.CStatic::Create(instance, parent, style, rect, id);
    strip.SetParam(nullptr, dest, STRIP_PLACEMENT, nullptr);
    return made;
}

// The sum of the controls' widths.
template <typename T>
unsigned short Width(const std::vector<T*>& ctrls)
{
    int sum = 0;
    for (const T* ctrl : ctrls)
        sum += ctrl->DestRect().right;
    return static_cast<unsigned short>(sum);
}

// The largest control height; without controls the background's height.
template <typename T>
unsigned short Height(const std::vector<T*>& ctrls, const CDib& background)
{
    if (ctrls.empty())
        return static_cast<unsigned short>(background.GetSize().cy);
    int height = 0;
    for (const T* ctrl : ctrls)
        height = std::max(height, static_cast<int>(ctrl->DestRect().bottom));
    return static_cast<unsigned short>(height);
}

// The control with that identifier, or null.
template <typename T>
T* Find(const std::vector<T*>& ctrls, DWORD id)
{
    for (T* ctrl : ctrls)
        if (ctrl->GetID() == id)
            return ctrl;
    return nullptr;
}

// Makes `ctrl` a window of `parent` at `rect` (x, y, width, height) with
// the button style `style`, gives it its text, placement and picture, and
// appends it; the strip then moves to the right of its controls. Null,
// and the control deleted, when there is no parent or its picture cannot
// be loaded.
template <typename T>
T* Add(CStatic& strip, std::vector<T*>& ctrls, T* ctrl, HWND parent, DWORD style, DWORD id,
       const CRect& rect, DWORD placement, const wchar_t* picture, const wchar_t* text)
{
    std::unique_ptr<T> owned(ctrl);
    if (!parent)
        return nullptr;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    RECT place = rect;
    if (!owned->Create(instance, parent, style | WS_VISIBLE, place, id))
        return nullptr;
    if (text)
        owned->SetWindowTextW(text);
    owned->SetParam(nullptr, rect, placement, nullptr);
    owned->SetID(static_cast<unsigned short>(id));
    if (!owned->LoadBitmapW(picture, CButton::PICTURE_COUNT))
        return nullptr;
    ctrls.push_back(owned.release());
    strip.DestRect().left = Width(ctrls);
    CRect out;
    strip.MoveSkin(out);
    return ctrls.back();
}

} // namespace Strip
} // namespace TK
