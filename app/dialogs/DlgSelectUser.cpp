/*
 * Lists the users and keeps the nick of the one chosen. OnInitDialog loads them into m_Users, then
 * makes the columns, the image lists and the rows; a row, its image and its user share one index.
 * The row texts are not stored in the list view but asked for through OnNotify, which also passes
 * a new selection to Choose. The chosen nick points into m_Users, so that list must stay unchanged
 * while the nick is in use.
 */
#include "app/dialogs/DlgSelectUser.h"

#include "app/core/HelpFile.h"
#include "app/core/TastiroApp.h"
#include "app/dialogs/DialogCommon.h"
#include "app/dialogs/DlgUserTools.h"

#include "tkui/DialogTools.h"

#include <cwchar>

namespace {

const int PICTURE_SIZE = 32;
const int SMALL_PICTURE_SIZE = 16;

// An empty path or a folder counts as missing. The path must not be null, as its first character
// is read.
bool FileExists(const wchar_t* path)
{
    const DWORD attributes = GetFileAttributesW(path);
    return *path && attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

CDlgSelectUser::CDlgSelectUser(HWND owner, CTastiroApp* app)
    : CDialogColor(IDD, owner, DIALOG_COLOUR), m_pApp(app), m_pChosenNick(nullptr),
      m_hLarge(nullptr), m_hSmall(nullptr), m_hPicture(nullptr)
{
}

CDlgSelectUser::~CDlgSelectUser()
{
    if (m_hLarge)
        ImageList_Destroy(m_hLarge);
    if (m_hSmall)
        ImageList_Destroy(m_hSmall);
    if (m_hPicture)
        DestroyIcon(m_hPicture);
}

INT_PTR CDlgSelectUser::DoModal()
{
    return CDialog::DoModal(GetModuleHandleW(nullptr));
}

INT_PTR CDlgSelectUser::OnInitDialog()
{
    if (!m_pApp)
        return 0;
    m_pApp->LoadUsers(m_Users);
    m_Label.SetColourBack(DIALOG_COLOUR);
    m_Label.SetHandle(m_hWnd, GetDlgItem(m_hWnd, ID_LABEL));
    HWND list = GetDlgItem(m_hWnd, ID_LIST);
    const TK::CIniTable* lang = m_pApp->GetLangTable();
    const struct {
        const char* key;
        int width;
    } columns[] = {{"Name", 70}, {"FullName", 98}, {"Description", 98}};
    for (int n = 0; n < 3; ++n) {
        const std::wstring title = LangText(lang, columns[n].key);
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.cx = columns[n].width;
        // The cast only suits the structure's type: inserting a column reads the title, which
        // lives until the end of this pass.
        column.pszText = const_cast<wchar_t*>(title.c_str());
        column.iSubItem = n;
        ListView_InsertColumn(list, n, &column);
    }
    MakeImageLists();
    InsertItems();
    return 1;
}

// Users without a picture file get the default one, set in their header objects in m_Users. When
// that file is missing too, the method stops before it creates either list, and the rows get no
// images.
void CDlgSelectUser::MakeImageLists()
{
    const std::wstring heart = DefaultPicture();
    for (const auto& user : m_Users)
        if (!FileExists(user->GetPicture())) {
            if (!FileExists(heart.c_str()))
                return;
            user->SetPicture(heart.c_str());
        }
    m_hLarge = ImageList_Create(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                                ILC_COLOR24, static_cast<int>(m_Users.size()), 1);
    m_hSmall = ImageList_Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                ILC_COLOR24, static_cast<int>(m_Users.size()), 1);
    for (const auto& user : m_Users) {
        // A picture file without an icon of that size: the heart keeps the
        // images in step with the users.
        if (!TK::AddIconToImageList(m_hLarge, user->GetPicture(), PICTURE_SIZE, PICTURE_SIZE, 0))
            TK::AddIconToImageList(m_hLarge, heart.c_str(), PICTURE_SIZE, PICTURE_SIZE, 0);
        if (!TK::AddIconToImageList(m_hSmall, user->GetPicture(), SMALL_PICTURE_SIZE,
                                    SMALL_PICTURE_SIZE, 0))
            TK::AddIconToImageList(m_hSmall, heart.c_str(), SMALL_PICTURE_SIZE,
                                   SMALL_PICTURE_SIZE, 0);
    }
    HWND list = GetDlgItem(m_hWnd, ID_LIST);
    ListView_SetImageList(list, m_hLarge, LVSIL_NORMAL);
    ListView_SetImageList(list, m_hSmall, LVSIL_SMALL);
}

void CDlgSelectUser::InsertItems()
{
    HWND list = GetDlgItem(m_hWnd, ID_LIST);
    ListView_DeleteAllItems(list);
    const wchar_t* current = m_pApp->GetCurrentUser();
    for (size_t n = 0; n < m_Users.size(); ++n) {
        LVITEMW item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE;
        item.iItem = static_cast<int>(n);
        // The text is left to LVN_GETDISPINFOW; lParam carries the index by which OnNotify finds
        // the user.
        item.pszText = LPSTR_TEXTCALLBACKW;
        item.iImage = static_cast<int>(n);
        item.lParam = static_cast<LPARAM>(n);
        const bool selected = current && std::wcscmp(m_Users[n]->GetNick(), current) == 0;
        // Only the bits in stateMask are applied, so the current user's row becomes selected and
        // focused and the other rows pass no state.
        item.state = item.stateMask = selected ? LVIS_SELECTED | LVIS_FOCUSED : 0;
        const int inserted = ListView_InsertItem(list, &item);
        // The current user is the chosen one before anything is clicked.
        if (selected && inserted >= 0)
            Choose(static_cast<int>(n));
    }
}

void CDlgSelectUser::Choose(int index)
{
    // An index outside the list changes nothing, so an earlier choice stays.
    if (index < 0 || static_cast<size_t>(index) >= m_Users.size())
        return;
    const CHeaderDoc& user = *m_Users[static_cast<size_t>(index)];
    m_pChosenNick = user.GetNick();
    SetLabel();
    HICON icon = LoadIconFile(user.GetPicture(), PICTURE_SIZE);
    // The control gets the new icon before the old one is destroyed, so it is not left with a dead
    // handle. An unreadable file gives null, which clears the picture.
    SendDlgItemMessageW(m_hWnd, ID_PICTURE, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    if (m_hPicture)
        DestroyIcon(m_hPicture);
    m_hPicture = icon;
    m_Label.Invalidate(TRUE);
}

// With no nick chosen the label is the language text and a space, since OnTranslate can call this
// before there is a choice.
void CDlgSelectUser::SetLabel()
{
    const std::wstring text = LangText(m_pApp ? m_pApp->GetLangTable() : nullptr, "CurrentUser") +
                              L" " + (m_pChosenNick ? m_pChosenNick : L"");
    SetItemText(m_hWnd, ID_LABEL, text);
}

void CDlgSelectUser::OnTranslate()
{
    const TK::CIniTable* lang = m_pApp ? m_pApp->GetLangTable() : nullptr;
    SetWindowTextW((L"Tastiro - " + LangText(lang, "SelectUser")).c_str());
    SetLabel();
    SetItemText(m_hWnd, ID_OK, LangText(lang, "Ok"));
    SetItemText(m_hWnd, ID_HELP, LangText(lang, "CallHelp"));
}

INT_PTR CDlgSelectUser::OnNotify(WPARAM, LPARAM lParam)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom != ID_LIST)
        return 0;
    if (header->code == LVN_GETDISPINFOW) {
        NMLVDISPINFOW* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
        const size_t index = static_cast<size_t>(info->item.lParam);
        if (!(info->item.mask & LVIF_TEXT) || index >= m_Users.size())
            return 0;
        const CHeaderDoc& user = *m_Users[index];
        const wchar_t* text = info->item.iSubItem == 1   ? user.GetFullName()
                              : info->item.iSubItem == 2 ? user.GetDescription()
                                                         : user.GetNick();
        // The buffer belongs to the list view; a longer text is cut to cchTextMax - 1 characters
        // and ended with a zero, so 260 leaves room for 259.
        lstrcpynW(info->item.pszText, text, info->item.cchTextMax);
        return 1;
    }
    if (header->code == LVN_ITEMCHANGED) {
        const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // A move from row 2 to row 5 reports both rows, but only row 5 is now selected and reaches
        // Choose. Clearing the selection therefore keeps the last choice.
        if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED))
            Choose(change->iItem);
    }
    return 0;
}

INT_PTR CDlgSelectUser::OnHelp()
{
    ShowHelpPage(L"manual-dialog-select-user.html");
    return 1;
}

// The picture control lets go of the icon here, while its window still exists; the icon itself is
// destroyed in the destructor.
void CDlgSelectUser::OnDestroy()
{
    SendDlgItemMessageW(m_hWnd, ID_PICTURE, STM_SETICON, 0, 0);
    CDialogColor::OnDestroy();
}
