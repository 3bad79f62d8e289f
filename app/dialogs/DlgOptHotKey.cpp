/*
 * Fills a three-column list from a constant table of key names, keys and descriptions.
 * OnInitDialog makes only the columns; OnTranslate makes the rows and must come after it. As each
 * OnTranslate empties the list and builds it again, it can be repeated when the language changes.
 * No option is read or written here.
 */
#include "app/dialogs/DlgOptHotKey.h"

#include <commctrl.h>

#include <string>

namespace {

// Name key, the key as shown, description key; a row of nulls separates
// groups. The arrows are listed as the statistics view binds them: Right
// shows the next graph, Left the previous one.
const struct {
    // `name` and `tip` are language keys looked up for each fill; `key` is shown as it stands, in
    // any language.
    const char* name;
    const wchar_t* key;
    const char* tip;
} ROWS[] = {
    {"Help", L"F1", "TipHelp"},
    {"Lesson", L"F2", "TipLesson"},
    {"Statistic", L"F3", "TipStatistics"},
    {"LessonEditor", L"F4", "TipLessonEditor"},
    {"Pause", L"F5", "TipPauseLesson"},
    {"ToBegin", L"F7", "TipToBegin"},
    {"Keyboard", L"F9", "TipShowKeyboard"},
    {"Close", L"F12", "TipClose"},
    {"About", L"Ctrl+I", "TipAbout"},
    {"Options", L"Ctrl+O", "TipOptions"},
    {"ToTray", L"Esc", "TipToTray"},
    {nullptr, nullptr, nullptr},
    {"GraphSpeed", L"Ctrl+1", "TipGraphSpeed"},
    {"GraphError", L"Ctrl+2", "TipGraphError"},
    {"GraphTime", L"Ctrl+3", "TipGraphTime"},
    {"NextDiagram", L"Right", "TipNextDiagram"},
    {"PrevDiagram", L"Left", "TipPrevDiagram"},
    {"NextDiagramPoint", L"Down", "TipNextPoint"},
    {"PrevDiagramPoint", L"Up", "TipPrevPoint"},
    {"DeleteDiagramPoint", L"Delete", "TipDelDiagramPoint"},
    {nullptr, nullptr, nullptr},
    {"NewLesson", L"Ctrl+N", "TipCreateLesson"},
    {"DeleteLesson", L"Delete", "TipDeleteLesson"},
    {"ActivateLesson", L"Space", "TipActivateLesson"},
    {"SwitchLessonEditor", L"Ctrl+Q", "TipSwitchLesEdit"},
    {nullptr, nullptr, nullptr},
    {"SaveLesson", L"Ctrl+S", "TipSaveLesson"},
    {"SwitchLessonTree", L"Ctrl+Q", "TipSwitchToLesList"},
};

} // namespace

CDlgOptHotKey::CDlgOptHotKey(CDlgOption* frame, COptions* options)
    : CDlgOptionChild(IDD, frame, options)
{
}

INT_PTR CDlgOptHotKey::OnInitDialog()
{
    HWND list = Item(ID_LIST);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    LVCOLUMNW column = {};
    column.mask = LVCF_WIDTH;
    for (int index = 0; index < 3; ++index) {
        // A provisional width; OnTranslate sets the final ones when the texts are known.
        column.cx = 50;
        ListView_InsertColumn(list, index, &column);
    }
    return 1;
}

void CDlgOptHotKey::OnTranslate()
{
    HWND list = Item(ID_LIST);
    ListView_DeleteAllItems(list);
    int row = 0;
    for (const auto& entry : ROWS) {
        std::wstring name = entry.name ? Lang(entry.name) : std::wstring();
        std::wstring key = entry.key ? entry.key : L"";
        std::wstring tip = entry.tip ? Lang(entry.tip) : std::wstring();
        LVITEMW item = {};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        // The list view wants a writable pointer, hence &name[0] and not c_str(). For a separator
        // row the string is empty and this points to its terminating null. The control keeps its
        // own copy, so the strings may go at the end of the pass.
        item.pszText = &name[0];
        ListView_InsertItem(list, &item);
        ListView_SetItemText(list, row, 1, &key[0]);
        ListView_SetItemText(list, row, 2, &tip[0]);
        ++row;
    }
    // The name and key columns as wide as their texts, the descriptions
    // the rest.
    ListView_SetColumnWidth(list, 0, LVSCW_AUTOSIZE);
    ListView_SetColumnWidth(list, 1, LVSCW_AUTOSIZE);
    RECT client = {};
    ::GetClientRect(list, &client);
    // Room is left for a vertical scroll bar. With a client width of 400, columns of 90 and 60 and
    // a bar of 17, the rest is 233. At 80 or less the column takes its text's width instead.
    const int rest = client.right - ListView_GetColumnWidth(list, 0) -
                     ListView_GetColumnWidth(list, 1) - GetSystemMetrics(SM_CXVSCROLL);
    ListView_SetColumnWidth(list, 2, rest > 80 ? rest : LVSCW_AUTOSIZE);
}
