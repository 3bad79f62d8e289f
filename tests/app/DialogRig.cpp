/*
 * Puts the staged program's files and language at the dialog tests' disposal and reads back what
 * the dialogs show. Help requests go through a handler that the recorder installs for its lifetime
 * and that adds each page to one list shared by the process. The check for clipped text walks a
 * dialog's child windows, measures each text in the control's own font and compares it with the
 * room inside the control.
 */
#include "tests/app/DialogRig.h"

#include "tests/support/BuildPaths.h"
#include "tests/support/TestText.h"

#include "app/core/HelpFile.h"

#include "tkui/Cell.h"
#include "tkui/GdiTools.h"
#include "tkui/TableChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace TKTest {

namespace {

// Global because the handler is a plain function with no object of its own. Two recorders alive at
// once would share it, and the second would clear the first one's pages.
std::vector<std::wstring> g_HelpPages;

HWND RecordHelp(const wchar_t* topic)
{
    const std::wstring text(topic);
    const size_t at = text.find(L"Tastiro.chm::/");
    // The mark is 14 characters long; a topic without it is kept whole.
    g_HelpPages.push_back(at == std::wstring::npos ? text : text.substr(at + 14));
    // Only a non-null value; there is no window behind it.
    return reinterpret_cast<HWND>(1);
}

// The width and height a control's text needs in the control's font; a
// check box or radio button adds its box.
SIZE TextNeed(HWND control, const std::wstring& text, bool multiLine, int width)
{
    TK::CWindowDC dc(control);
    TK::CDCState state(dc.Get());
    // A control that was given no font answers null, and the DC then keeps its default one.
    if (HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)))
        SelectObject(dc.Get(), font);
    RECT r = {0, 0, width, 0};
    // DT_CALCRECT draws nothing and only sizes the rectangle: wrapped text grows downwards within
    // the width, single-line text grows to the right.
    DrawTextW(dc.Get(), text.c_str(), -1, &r,
              DT_CALCRECT | (multiLine ? DT_WORDBREAK : DT_SINGLELINE));
    return SIZE{r.right - r.left, r.bottom - r.top};
}

BOOL CALLBACK CheckChild(HWND control, LPARAM out)
{
    auto* clipped = reinterpret_cast<std::vector<std::string>*>(out);
    wchar_t name[32] = {};
    GetClassNameW(control, name, 32);
    const std::wstring cls(name);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    const std::wstring text = WindowText(control);
    // IsWindowVisible also asks the parents, so the dialog must be showing; for a hidden one every
    // control is skipped and the result is empty.
    if (!IsWindowVisible(control) || text.empty())
        return TRUE;
    RECT client = {};
    GetClientRect(control, &client);
    int room = client.right;
    int height = client.bottom;
    bool multiLine = false;
    if (lstrcmpiW(name, L"Button") == 0) {
        const LONG type = style & BS_TYPEMASK;
        if (type == BS_GROUPBOX || type == BS_OWNERDRAW)
            return TRUE; // group titles sit on the frame; links and tabs draw themselves
        if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTORADIOBUTTON ||
            type == BS_RADIOBUTTON)
            room -= GetSystemMetrics(SM_CXMENUCHECK) + 4;
        else
            room -= 8; // a push button's frame and margins
    } else if (lstrcmpiW(name, L"Static") == 0) {
        // The types after SS_RIGHT are not text, except SS_LEFTNOWORDWRAP, which has a higher
        // number and stays on one line.
        if ((style & SS_TYPEMASK) > SS_RIGHT && (style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP)
            return TRUE; // frames and pictures
        multiLine = (style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP;
    } else {
        return TRUE;
    }
    const SIZE need = TextNeed(control, text, multiLine, room);
    if (need.cx > room || need.cy > height)
        clipped->push_back(std::to_string(GetDlgCtrlID(control)) + ": " + Narrow(text));
    return TRUE;
}

} // namespace

void CopyProgramFiles(CTypingRig& rig)
{
    const std::filesystem::path target = rig.Folders().Program() + L"\\Skin";
    // The Skin folder stands for both copies, so later calls on the same rig do nothing; copy_file
    // would throw on an existing target.
    if (std::filesystem::exists(target))
        return;
    std::filesystem::copy(GetProgramFolder() + L"Skin", target,
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(GetProgramFolder() + L"Tastiro.exe",
                               rig.Folders().Program() + L"\\Tastiro.exe");
}

bool LoadLanguage(TK::CIniTable& table, const wchar_t* name)
{
    const std::wstring path = GetProgramFolder() + L"Language\\" + name + L".ini";
    return table.Load(path.c_str()) == 1;
}

std::wstring WindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    // One character more for the terminating null that GetWindowTextW writes, cut off again below.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(window, &text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    text.erase(std::remove(text.begin(), text.end(), L'\r'), text.end());
    return text;
}

std::wstring ItemText(HWND dialog, int id)
{
    // A missing control reads as empty text, just like an empty one.
    return WindowText(GetDlgItem(dialog, id));
}

RECT ItemRect(HWND dialog, int id)
{
    RECT r = {};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    // The rectangle is mapped as two points, from the screen to the dialog.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::wstring CellText(const TK::CTableChart& chart, unsigned long column, unsigned long row)
{
    for (size_t n = 0; n < chart.GetCellCount(); ++n) {
        const TK::CCell* cell = chart.GetCell(n);
        if (cell && cell->GetIndexCol() == column && cell->GetIndexRow() == row)
            return cell->GetText().GetW();
    }
    return std::wstring();
}

CHelpRecorder::CHelpRecorder()
{
    // Emptied at the start and not at the end, so each recorder begins with no pages.
    g_HelpPages.clear();
    SetHelpHandler(&RecordHelp);
}

CHelpRecorder::~CHelpRecorder()
{
    SetHelpHandler(nullptr);
}

const std::vector<std::wstring>& CHelpRecorder::Pages() const
{
    return g_HelpPages;
}

std::vector<std::string> ClippedTexts(HWND dialog)
{
    std::vector<std::string> clipped;
    // The enumeration ends before the call returns, so the callback may write to this local list.
    EnumChildWindows(dialog, &CheckChild, reinterpret_cast<LPARAM>(&clipped));
    return clipped;
}

} // namespace TKTest
