// A rich edit control (class "RichEdit20W"; the program loads "RichEd20"
// at start) with a fixed-pitch font. Texts set by the program send no
// change notification; notifications reflected to it are passed on to its
// parent as messages numbered by their code.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/Skin.h"

namespace TK {

class TKUI_API CEdit : public CSkin {
public:
    CEdit();
    ~CEdit() override;

    // Sends the parent a message whose number is the notification's code,
    // with the same parameters; returns its result.
    LRESULT OnNotify(WPARAM wParam, NMHDR* header) override;
    using CSkin::Create;
    // The control, not subclassed, at (0, 0) of size 0 (the owner places
    // it); 1, or 0 when it cannot be made (its library not loaded).
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    // WM_GETTEXT into `size` units.
    virtual LRESULT GetText(wchar_t* buffer, DWORD size);
    // Empties the control and sets `text` with only update notifications
    // on, then asks for change notifications again; the WM_SETTEXT result.
    virtual LRESULT SetText(const wchar_t* text);

    // EM_SETCHARFORMAT with the mask, text colour, effects, face, height and
    // background colour; `mask` must select only those fields.
    LRESULT SetDefaultCharFormat(WPARAM scope, DWORD mask, COLORREF textColour, DWORD effects,
                                 const wchar_t* face, LONG height, COLORREF backColour);
    // The previous event mask.
    LRESULT SetMaskEvent(LPARAM mask);
    LRESULT HideSelection(BOOL hide);
    LRESULT SetSelect(LONG start, LONG end);
    LRESULT SetTextEx(const wchar_t* text, DWORD flags, UINT codePage);
    LRESULT SetTextMode(WPARAM mode);
    LRESULT SetOptions(WPARAM operation, LPARAM options);
    HFONT GetFont() const { return m_hFont; }

protected:
    LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam);

    HFONT m_hFont; // owned
};

} // namespace TK
