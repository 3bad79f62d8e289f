// The keyboard page: keyboard picture, colour scheme, view, contrast and
// hands, with a live preview keyboard (control 3001), and the keyboard
// layouts trained on, of which the last enabled one cannot be switched off.
#pragma once

#include "app/dialogs/DlgOptionChild.h"

#include "tkbase/FileOperation.h"

#include <commctrl.h>

#include <memory>

namespace TK {
class CKeyboard;
}

class CDlgOptKeyboard : public CDlgOptionChild {
public:
    enum {
        IDD = 4124,
        ID_PREVIEW = 3001,
        ID_KEYBOARDS = 4015,
        ID_SCHEMES = 4014,
        ID_VIEWS = 4095,
        ID_LAYOUTS = 4092,
        ID_CONTRAST = 4094,
        ID_HANDS = 4096,
        // Images of the layout tree.
        ICON_OFF = 0,
        ICON_ON = 1,
        ICON_LOCKED = 2,
    };

    CDlgOptKeyboard(CDlgOption* frame, COptions* options);
    ~CDlgOptKeyboard() override;

    INT_PTR OnInitDialog() override;
    void OnTranslate() override;
    void Fill() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
    INT_PTR OnNotify(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

    TK::CKeyboard* GetpPreview() const { return m_pPreview.get(); }
    // Switches the layout of that item on or off; the last enabled layout
    // stays on. 1 when it changed.
    int ToggleLayout(HTREEITEM item);

private:
    void FillKeyboards();
    void FillSchemes();
    void FillViews();
    void FillLayouts();
    // The icons of the layout items after a change.
    void UpdateLayoutIcons();
    // The preview with the copy's keyboard, scheme, view, contrast, hands.
    void UpdatePreview(int reload);
    // "Type #1" style titles: the text of `key`, " #", `number` in base 32.
    std::wstring NumberedTitle(const char* key, unsigned number) const;

    std::unique_ptr<TK::CKeyboard> m_pPreview;
    TK::CFileOperation m_Files; // the keyboard files
    HIMAGELIST m_hIcons;        // owned; the layout tree's check states
    RECT m_Place;               // the preview's, in the page's client area
    int m_bFilling;             // selection notices while filling are not choices
};
