/*
 * Helper functions shared by the dialogs: they fetch texts, size buttons, find skin folders and
 * set up the results views. Sizing measures the text a button shows at that moment, so the
 * translated text must be set before FitButtonToText is called. Folder functions return paths with
 * a trailing backslash, ready for a file name, or an empty text when the program folder is
 * unknown.
 */
#include "app/dialogs/DialogCommon.h"

#include "app/core/AppPaths.h"
#include "app/core/TastiroDoc.h"

#include "tkbase/IniTable.h"
#include "tktutor/views/ViewGraph.h"
#include "tktutor/views/ViewScore.h"
#include "tkui/Skin.h"
#include "tkui/GdiTools.h"

#include <shlwapi.h>

#include <algorithm>
#include <cwchar>
#include <vector>

namespace {

enum { BUTTON_MARGIN = 24 }; // pixels beside a button's text, both sides together

} // namespace

std::wstring LangText(const TK::CIniTable* table, const char* key)
{
    if (!table)
        return std::wstring();
    const wchar_t* text = table->GetW(key);
    // A missing key gives a null pointer, from which a std::wstring must not be built.
    return text ? std::wstring(text) : std::wstring();
}

int SetItemText(HWND dialog, int id, const std::wstring& text)
{
    HWND control = dialog ? GetDlgItem(dialog, id) : nullptr;
    if (!control)
        return 0;
    return SetWindowTextW(control, text.c_str()) ? 1 : 0;
}

int ButtonWidthForText(HWND dialog, int id, int minimum)
{
    HWND button = GetDlgItem(dialog, id);
    if (!button)
        return minimum;
    const int length = GetWindowTextLengthW(button);
    // One unit more than the length, for the terminating null that GetWindowTextW writes.
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
    GetWindowTextW(button, text.data(), length + 1);
    TK::CWindowDC dc(button);
    if (!dc.Get())
        return minimum;
    // Declared after dc, so it is destroyed first, while the device context still exists.
    TK::CDCState state(dc.Get());
    // A window's context starts with the system font, so the button's own font is selected before
    // measuring. A null answer means the button uses the system font anyway.
    if (HFONT font = reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)))
        SelectObject(dc.Get(), font);
    SIZE size = {};
    GetTextExtentPoint32W(dc.Get(), text.data(), length, &size);
    // A text 70 pixels wide needs 94; with a minimum of 80 the result is 94, with a minimum of 100
    // it is 100.
    return std::max(minimum, static_cast<int>(size.cx) + BUTTON_MARGIN);
}

int FitButtonToText(HWND dialog, int id, bool keepRight)
{
    HWND button = GetDlgItem(dialog, id);
    if (!button)
        return 0;
    RECT rect = WindowRect(button);
    // WindowRect gives screen coordinates, but MoveWindow expects a child's place relative to its
    // parent's client area.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    // The present width is the minimum, so a button can grow here but not shrink.
    const int width = ButtonWidthForText(dialog, id, rect.right - rect.left);
    // With edges 220 and 300 and a needed width of 94, keepRight moves the left edge to 206 and
    // leaves the right one at 300.
    const int left = keepRight ? rect.right - width : rect.left;
    MoveWindow(button, left, rect.top, width, rect.bottom - rect.top, TRUE);
    return width;
}

RECT WindowRect(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

std::wstring DefaultSkinFolder()
{
    wchar_t folder[MAX_PATH];
    if (!GetPathProgram(folder))
        return std::wstring();
    return std::wstring(folder) + L"\\Skin\\Default\\";
}

std::wstring UserSkinFolder(CTastiroDoc* doc, const wchar_t* probe)
{
    wchar_t folder[MAX_PATH];
    const wchar_t* skin = doc ? doc->GetOptions()->m_Skin.GetW() : L"";
    // A skin name is a folder name; anything else means the default skin.
    if (!GetPathProgram(folder) || !skin || !*skin || wcspbrk(skin, L"\\/:") ||
        !wcscmp(skin, L".") || !wcscmp(skin, L".."))
        return DefaultSkinFolder();
    const std::wstring own = std::wstring(folder) + L"\\Skin\\" + skin + L"\\";
    // One picture decides for the whole folder: a skin without the probe file is replaced by the
    // default skin.
    if (!PathFileExistsW((own + probe).c_str()))
        return DefaultSkinFolder();
    return own;
}

void PlaceSkin(TK::CSkin* skin, int x, int y, int width, int height)
{
    if (!skin || !skin->GetHandle())
        return;
    // A caller's subtraction can go below zero in a small window; such a size becomes 0.
    width = std::max(0, width);
    height = std::max(0, height);
    skin->SetDest(TK::CRect(x, y, width, height));
    MoveWindow(skin->GetHandle(), x, y, width, height, TRUE);
}

bool CreateLinkedViews(HWND page, int scoreId, int graphId, std::unique_ptr<TK::CViewScore>& score,
                       std::unique_ptr<TK::CViewGraph>& graph)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // One pixel is only a starting size; the views are placed later, for example by PlaceSkin.
    RECT rect = {0, 0, 1, 1};
    score.reset(new TK::CViewScore);
    graph.reset(new TK::CViewGraph);
    if (!score->Create(instance, page, WS_VISIBLE, rect, scoreId) ||
        !graph->Create(instance, page, WS_VISIBLE, rect, graphId)) {
        score.reset();
        graph.reset();
        return false;
    }
    // Linked only after both windows exist. Each view then points to the other while the caller's
    // unique_ptrs own them, so neither should be used once the other is freed.
    graph->SetpViewScore(score.get());
    score->SetpScoreGraph(graph.get());
    return true;
}
