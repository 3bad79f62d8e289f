/*
 * Free functions for the user dialogs that keep no state between calls and report failure by their
 * result: null, an empty string or 0.
 */
#include "app/dialogs/DlgUserTools.h"

#include "app/core/AppPaths.h"
#include "app/core/HeaderDoc.h"
#include "app/core/MainWnd.h"

#include "tkbase/MsgBox.h"
#include "tkui/Wnd.h"

const TK::CIniTable* FindLangTable(HWND window)
{
    // GetParent gives a child's parent and a popup's owner.
    for (HWND step = window; step; step = GetParent(step))
        if (CMainWnd* main = dynamic_cast<CMainWnd*>(TK::CWnd::GetpWnd(step)))
            return main->GetpLangTable();
    return nullptr;
}

// The icon is loaded without LR_SHARED, so the caller owns it and must release it with
// DestroyIcon.
HICON LoadIconFile(const wchar_t* path, int size)
{
    if (!path || !*path)
        return nullptr;
    return static_cast<HICON>(
        LoadImageW(nullptr, path, IMAGE_ICON, size, size, LR_LOADFROMFILE | LR_LOADTRANSPARENT));
}

std::wstring DefaultPicture()
{
    wchar_t path[MAX_PATH];
    return GetPathDefaultAvatar(path) ? std::wstring(path) : std::wstring();
}

int CheckNickOrTell(HWND owner, const CHeaderDoc& header)
{
    // A null error text means that the nick is usable.
    const wchar_t* error = CHeaderDoc::GetNickError(header.GetNick());
    if (!error)
        return 1;
    const bool empty = !*header.GetNick();
    TK::MsgBox(owner, error, empty ? L"User is Empty" : L"Wrong User Nick", MB_OK);
    return 0;
}
