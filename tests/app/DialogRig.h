// What the dialog tests share: the typing rig's main window and document
// with the staged program's skins, a language of the staged program, a
// recorder of help pages, and the texts and cells the dialogs show.
#pragma once

#include "tests/app/TypingRig.h"

#include "tkbase/IniTable.h"
#include "tkbase/Platform.h"

#include <string>
#include <vector>

namespace TK {
class CTableChart;
}

namespace TKTest {

// The rig's program folder gets the staged program's "Skin" folder and
// its Tastiro.exe (whose version the dialogs show).
void CopyProgramFiles(CTypingRig& rig);

// The staged program's language file `name` ("German") into `table`.
bool LoadLanguage(TK::CIniTable& table, const wchar_t* name);

// The text of a window, and of control `id` of a dialog (a rich edit's
// line breaks read as "\n").
std::wstring WindowText(HWND window);
std::wstring ItemText(HWND dialog, int id);
// Control `id`'s rectangle in the dialog's client coordinates.
RECT ItemRect(HWND dialog, int id);

// The text of the cell at (column, row), empty when there is none.
std::wstring CellText(const TK::CTableChart& chart, unsigned long column, unsigned long row);

// Every help page shown while it lives.
class CHelpRecorder {
public:
    CHelpRecorder();
    ~CHelpRecorder();
    CHelpRecorder(const CHelpRecorder&) = delete;
    CHelpRecorder& operator=(const CHelpRecorder&) = delete;
    // The pages, the part of each topic after "Tastiro.chm::/".
    const std::vector<std::wstring>& Pages() const;
};

// The controls of `dialog` (and of its child dialogs) whose text does not
// fit them in their font: "id: text" for each.
std::vector<std::string> ClippedTexts(HWND dialog);

} // namespace TKTest
