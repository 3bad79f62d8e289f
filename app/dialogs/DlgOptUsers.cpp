/*
 * Lists the users with their pictures and runs the operations on them through the application
 * object. FillUsers loads m_Users and the rows together, and each row carries its index into
 * m_Users, which GetChosen hands back to the button handlers. A handler then calls the application
 * and refills the list, so an index or a name pointer taken from m_Users does not outlive that
 * refill. Switching users goes through Activate, which also refreshes the main window and the
 * whole options dialog. The working copy of the options is not touched directly here.
 */
#include "app/dialogs/DlgOptUsers.h"

#include "app/core/AppPaths.h"
#include "app/core/MainWnd.h"
#include "app/core/Options.h"
#include "app/core/TastiroApp.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DialogHooks.h"
#include "app/dialogs/DlgOption.h"

#include "tkbase/Files.h"
#include "tkbase/MsgError.h"
#include "tkui/CommonDlg.h"
#include "tkui/DialogTools.h"
#include "tkui/DlgConfirm.h"

#include <shlwapi.h>

#include <cwchar>

namespace {

const COLORREF LABEL_COLOUR = 0x803E3E;
const int LARGE = 32;
const int SMALL = 16;
const UINT BROWSE_FLAGS = 16; // the folder browser's edit box

// The user's picture, else the default picture; null when neither loads.
HICON LoadPicture(const CHeaderDoc& user, int size)
{
    HICON icon = nullptr;
    // A picture path that is set but cannot be loaded also leaves icon null, so it falls through
    // to the default picture just as an empty path does.
    if (*user.GetPicture())
        icon = static_cast<HICON>(LoadImageW(nullptr, user.GetPicture(), IMAGE_ICON, size, size,
                                             LR_LOADFROMFILE | LR_LOADTRANSPARENT));
    wchar_t path[MAX_PATH];
    if (!icon && GetPathDefaultAvatar(path))
        icon = static_cast<HICON>(
            LoadImageW(nullptr, path, IMAGE_ICON, size, size, LR_LOADFROMFILE | LR_LOADTRANSPARENT));
    return icon;
}

// Adds the user's picture to `list`; its index, or -1.
int AddPicture(HIMAGELIST list, const CHeaderDoc& user, int size)
{
    HICON icon = LoadPicture(user, size);
    if (!icon)
        return -1;
    const int index = ImageList_AddIcon(list, icon);
    // The image list keeps its own copy of the picture, so the icon made by LoadPicture has to be
    // released here.
    DestroyIcon(icon);
    return index;
}

// 1 when a file can be made in `folder` (a probe, removed at once).
int CanWrite(const wchar_t* folder)
{
    wchar_t probe[MAX_PATH];
    // With 0 as the number, GetTempFileNameW really creates the file under a free name; with any
    // other number it would only build a name and prove nothing about write access.
    if (!GetTempFileNameW(folder, L"tst", 0, probe))
        return 0;
    DeleteFileW(probe);
    return 1;
}

} // namespace

// Shared by every instance of the page and never null, since SetUserDialog turns null into
// RunUserDialog; OnAdd and OnProperties therefore call it without a check.
CDlgOptUsers::UserDialog CDlgOptUsers::s_pUserDialog = RunUserDialog;

CDlgOptUsers::UserDialog CDlgOptUsers::SetUserDialog(UserDialog dialog)
{
    UserDialog previous = s_pUserDialog;
    s_pUserDialog = dialog ? dialog : RunUserDialog;
    return previous;
}

CDlgOptUsers::CDlgOptUsers(CDlgOption* frame, COptions* options)
    : CDlgOptionChild(IDD, frame, options), m_hLarge(nullptr), m_hSmall(nullptr),
      m_hFont(nullptr), m_hPicture(nullptr)
{
}

CDlgOptUsers::~CDlgOptUsers()
{
    // The list goes before its pictures.
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
    if (m_hLarge)
        ImageList_Destroy(m_hLarge);
    if (m_hSmall)
        ImageList_Destroy(m_hSmall);
    if (m_hFont)
        DeleteObject(m_hFont);
    if (m_hPicture)
        DestroyIcon(m_hPicture);
}

INT_PTR CDlgOptUsers::OnInitDialog()
{
    HWND list = Item(ID_LIST);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    const int widths[] = {80, 123, 180};
    LVCOLUMNW column = {};
    // Only the widths are set here. OnTranslate puts the headings on these same columns, so they
    // must exist before it runs and a language change need not rebuild them.
    column.mask = LVCF_WIDTH;
    for (int index = 0; index < 3; ++index) {
        column.cx = widths[index];
        ListView_InsertColumn(list, index, &column);
    }
    m_hLarge = ImageList_Create(LARGE, LARGE, ILC_COLOR32 | ILC_MASK, 4, 4);
    m_hSmall = ImageList_Create(SMALL, SMALL, ILC_COLOR32 | ILC_MASK, 4, 4);
    ListView_SetImageList(list, m_hLarge, LVSIL_NORMAL);
    ListView_SetImageList(list, m_hSmall, LVSIL_SMALL);
    m_hFont = CreateFontW(20, 0, 0, 0, 600, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                          DEFAULT_PITCH, L"Comic Sans MS");
    // The label uses the font without owning it, so m_hFont has to live until the window is gone;
    // the destructor keeps to that order.
    SendMessageW(Item(ID_LABEL), WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), FALSE);
    return 1;
}

void CDlgOptUsers::OnTranslate()
{
    static const struct {
        int id;
        const char* key;
    } texts[] = {
        {ID_ACTIVATE, "Activate"},         {ID_REMOVE, "Remove"},
        {ID_ADD, "Add"},                   {ID_PROPERTIES, "Properties"},
        {ID_SHOW_SELECT, "ShowSelectDlg"}, {ID_PATH_LABEL, "PathToUserData"},
        {ID_DEFAULT_PATH, "Restore"},
    };
    for (const auto& text : texts)
        SetText(text.id, text.key);
    HWND list = Item(ID_LIST);
    const char* headers[] = {"Name", "FullName", "Description"};
    for (int index = 0; index < 3; ++index) {
        // The column structure takes a non-const text pointer, hence a string of its own for each
        // heading; it stays alive until ListView_SetColumn has returned.
        std::wstring text = Lang(headers[index]);
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT;
        column.pszText = &text[0];
        ListView_SetColumn(list, index, &column);
    }
    // The label mixes a translated text with the user's name, so it is rebuilt here and not in the
    // table above.
    ShowCurrent();
}

INT_PTR CDlgOptUsers::OnCtlColorStatic(HDC dc, HWND control)
{
    // Only the text colour is special for the label; the brush to return still comes from the base
    // class.
    if (control == Item(ID_LABEL))
        SetTextColor(dc, LABEL_COLOUR);
    return CDlgOptionChild::OnCtlColorStatic(dc, control);
}

void CDlgOptUsers::Fill()
{
    // Runs first and apart from the settings below, which are read from the application; without
    // one the box is cleared and the path left empty.
    FillUsers();
    CTastiroApp* app = m_pFrame->GetpApp();
    Check(ID_SHOW_SELECT, app && app->IsIniValue("ShowSelectUser", L"1") == 1);
    ::SetWindowTextW(Item(ID_PATH), app ? app->GetIniValue("UserPath") : L"");
}

void CDlgOptUsers::FillUsers()
{
    HWND list = Item(ID_LIST);
    // The rows go first because they refer to the pictures by image index and to m_Users by
    // lParam; both are rebuilt from zero below.
    ListView_DeleteAllItems(list);
    ImageList_RemoveAll(m_hLarge);
    ImageList_RemoveAll(m_hSmall);
    m_Users.clear();
    if (CTastiroApp* app = m_pFrame->GetpApp())
        app->LoadUsers(m_Users);
    const wchar_t* current = m_pFrame->GetpDoc()->GetHeader()->GetNick();
    for (size_t index = 0; index < m_Users.size(); ++index) {
        const CHeaderDoc& user = *m_Users[index];
        // The row stores the index from the large list, and the list view uses that one number for
        // the large and the small pictures alike.
        const int image = AddPicture(m_hLarge, user, LARGE);
        AddPicture(m_hSmall, user, SMALL);
        LVITEMW item = {};
        // When no picture could be added the index is -1, and leaving out LVIF_IMAGE keeps that
        // value from being taken as an image number.
        item.mask = LVIF_TEXT | LVIF_PARAM | (image >= 0 ? LVIF_IMAGE : 0);
        item.iItem = static_cast<int>(index);
        item.lParam = static_cast<LPARAM>(index);
        item.iImage = image;
        item.pszText = const_cast<wchar_t*>(user.GetNick());
        // The row returned is used from here on, since a list that sorts its items may insert at
        // another place than iItem asked for; lParam still names the right user.
        const int row = ListView_InsertItem(list, &item);
        ListView_SetItemText(list, row, 1, const_cast<wchar_t*>(user.GetFullName()));
        ListView_SetItemText(list, row, 2, const_cast<wchar_t*>(user.GetDescription()));
        // Names are compared without regard to case, here and in the handlers below, so "Anna" and
        // "anna" count as the same user.
        if (_wcsicmp(user.GetNick(), current) == 0) {
            ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED,
                                  LVIS_SELECTED | LVIS_FOCUSED);
            ListView_EnsureVisible(list, row, FALSE);
        }
    }
    ShowCurrent();
}

void CDlgOptUsers::ShowCurrent()
{
    const CHeaderDoc* current = m_pFrame->GetpDoc()->GetHeader();
    ::SetWindowTextW(Item(ID_LABEL), (Lang("CurrentUser") + L" " + current->GetNick()).c_str());
    if (m_hPicture)
        DestroyIcon(m_hPicture);
    // The static control does not take ownership of the icon, so it stays in m_hPicture until the
    // next call or the destructor releases it. The result may be null, which leaves the control
    // without a picture.
    m_hPicture = LoadPicture(*current, LARGE);
    SendMessageW(Item(ID_PICTURE), STM_SETICON, reinterpret_cast<WPARAM>(m_hPicture), 0);
    // With a single user there is nobody to switch to, and the last user must not be removed.
    // OnRemove checks the same limit again for itself.
    const int several = m_Users.size() > 1;
    TK::EnableDlgCtrl(m_hWnd, ID_ACTIVATE, several);
    TK::EnableDlgCtrl(m_hWnd, ID_REMOVE, several);
}

int CDlgOptUsers::GetChosen() const
{
    HWND list = Item(ID_LIST);
    // Searching from -1 starts before the first row, so the first selected row is found; no
    // selection gives -1.
    const int row = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    if (row < 0)
        return -1;
    LVITEMW item = {};
    // The user is identified by the row's lParam and not by its position, and the value is checked
    // against the present size of m_Users before a caller indexes with it.
    item.mask = LVIF_PARAM;
    item.iItem = row;
    if (!ListView_GetItem(list, &item) || item.lParam < 0 ||
        static_cast<size_t>(item.lParam) >= m_Users.size())
        return -1;
    return static_cast<int>(item.lParam);
}

int CDlgOptUsers::Confirm(const std::wstring& caption, const std::wstring& text) const
{
    TK::CDlgConfirm box(m_hWnd, caption.c_str(), text.c_str());
    // Anything but OK counts as no. The handlers also use this box to show plain error messages
    // and then ignore the result.
    return box.DoModal(nullptr) == IDOK;
}

int CDlgOptUsers::Activate(const wchar_t* name)
{
    // A copy: refreshing the pages reloads the list the name may be from.
    const std::wstring nick = name;
    CTastiroApp* app = m_pFrame->GetpApp();
    if (!app || !app->ActivateUser(nick.c_str()))
        return 0;
    // The order matters: the application switches the user first, the main window then takes over
    // the new options, and only after that does the dialog reload its copy. Retranslate comes last
    // because the new user may have another language, and it refills the visible page, which
    // replaces the contents of m_Users.
    if (CMainWnd* main = m_pFrame->GetpMainWnd())
        main->ApplyOptions();
    // The other pages now edit the options of the user activated.
    m_pFrame->ReloadOptions();
    m_pFrame->Retranslate();
    // The answer is read back from the application and not assumed, so a switch that ended with
    // another user counts as failed.
    return _wcsicmp(app->GetCurrentUser(), nick.c_str()) == 0;
}

void CDlgOptUsers::OnActivate()
{
    const int chosen = GetChosen();
    if (chosen < 0)
        return;
    const std::wstring nick = m_Users[chosen]->GetNick();
    Activate(nick.c_str());
    // Runs after a failed switch too, which puts the selection back on the user who is really
    // current.
    FillUsers();
}

void CDlgOptUsers::OnAdd()
{
    CTastiroApp* app = m_pFrame->GetpApp();
    CHeaderDoc header;
    header.SetNick(L"");
    if (!app || !s_pUserDialog(m_hWnd, m_pFrame->GetpLangTable(), header, 1))
        return;
    // The list is refilled only after success; a failure leaves it as it was and goes on to the
    // message below.
    if (app->CreateUser(&header)) {
        FillUsers();
        return;
    }
    const std::wstring reason = app->GetUserError();
    // Must match the application's message to the letter: for the name Anna it is "User 'Anna'
    // already exist in the list." If the wording differs, the error is still shown, but under the
    // "NewUser" caption.
    const std::wstring exists =
        L"User '" + std::wstring(header.GetNick()) + L"' already exist in the list.";
    if (reason == exists)
        Confirm(L"User already exist", reason);
    else if (!reason.empty())
        Confirm(Lang("NewUser"), reason);
    else
        TK::CMsgError(L"CDlgOptUsers::OnAdd()", L"CreateUser", m_hWnd);
}

void CDlgOptUsers::OnRemove()
{
    const int chosen = GetChosen();
    CTastiroApp* app = m_pFrame->GetpApp();
    // The minimum of two users also guarantees that the neighbour chosen below exists.
    if (chosen < 0 || !app || m_Users.size() < 2)
        return;
    if (!Confirm(Lang("ConfDelUserCap"), Lang("ConfDelUserText")))
        return;
    // A copy is needed because Activate can reload m_Users, after which the entry at this index
    // may be gone.
    const CHeaderDoc removed = *m_Users[chosen];
    if (_wcsicmp(removed.GetNick(), app->GetCurrentUser()) == 0) {
        // The current user's files would be written again at the end: the
        // neighbour takes over first, and the removal waits for it.
        const size_t neighbour = chosen > 0 ? static_cast<size_t>(chosen) - 1 : 1;
        // The neighbour is the user before, or the one after when the first is removed: removing
        // index 2 activates 1, and removing index 0 activates 1 as well. If the switch fails,
        // nothing is deleted.
        if (!Activate(m_Users[neighbour]->GetNick())) {
            FillUsers();
            return;
        }
    }
    app->DeleteUser(&removed);
    FillUsers();
}

void CDlgOptUsers::OnProperties()
{
    const int chosen = GetChosen();
    CTastiroApp* app = m_pFrame->GetpApp();
    if (chosen < 0 || !app)
        return;
    // Two copies are kept because ChangeUser needs the old identity to find the user and the
    // edited one to apply; the dialog writes only into the second.
    const CHeaderDoc old = *m_Users[chosen];
    CHeaderDoc edited = old;
    if (!s_pUserDialog(m_hWnd, m_pFrame->GetpLangTable(), edited, 2))
        return;
    // The current user's files first take what the program holds, so that
    // the renamed files carry it.
    const int current = _wcsicmp(old.GetNick(), app->GetCurrentUser()) == 0;
    if (current)
        app->SaveUser();
    if (!app->ChangeUser(&edited, &old)) {
        const std::wstring reason = app->GetUserError();
        if (!reason.empty())
            Confirm(Lang("UserProperties"), reason);
    }
    FillUsers();
}

void CDlgOptUsers::OnSetNewUserPath()
{
    CTastiroApp* app = m_pFrame->GetpApp();
    wchar_t folder[MAX_PATH] = {};
    const std::wstring title = Lang("SelectPathToUserData");
    if (!app || !TK::PathBrowseDlg(m_hWnd, BROWSE_FLAGS, title.c_str(), nullptr, folder))
        return;
    // Choosing the folder already in use ends here, before anything is saved or moved onto itself.
    if (_wcsicmp(folder, app->GetIniValue("UserPath")) == 0)
        return;
    if (!TK::ReviseFolder(folder)) {
        Confirm(L"Bad Path Name.", std::wstring(L"Bad Path Name: ") + folder);
        return;
    }
    // Tested after ReviseFolder has accepted the folder and before any user file is touched, so a
    // refusal leaves the data where it was.
    if (!CanWrite(folder)) {
        Confirm(L"Access is denied.", L"Access is denied. Try another folder, please.");
        return;
    }
    // The current user goes along as the program holds it now.
    app->SaveUser();
    if (!app->MoveUserPath(folder))
        TK::CMsgError(L"CDlgOptUsers::OnSetNewUserPath()", L"MoveFiles", m_hWnd);
    // Also runs when the move failed, so that the path and the list show what the application
    // actually uses and not what was asked for.
    Fill();
}

void CDlgOptUsers::OnSetDefUserPath()
{
    CTastiroApp* app = m_pFrame->GetpApp();
    wchar_t folder[MAX_PATH];
    if (!app)
        return;
    if (!GetPathDefaultUser(folder) || !TK::ReviseFolder(folder)) {
        TK::CMsgError(L"CDlgOptUsers::OnSetDefUserPath()", L"CreateDirectory", m_hWnd);
        return;
    }
    // When the default folder is already in use there is nothing to move, and only the page is
    // refreshed.
    if (_wcsicmp(folder, app->GetIniValue("UserPath")) != 0) {
        app->SaveUser();
        // The setting is switched to the default only once the files have moved; after a failure
        // it is left alone.
        if (app->MoveUserPath(folder))
            app->SetDefaultUserPath();
        else
            TK::CMsgError(L"CDlgOptUsers::OnSetDefUserPath()", L"MoveFiles", m_hWnd);
    }
    Fill();
}

INT_PTR CDlgOptUsers::OnNotify(WPARAM, LPARAM lParam)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // A double click with no row selected is harmless, as OnProperties gives up when GetChosen
    // returns -1.
    if (header->idFrom == ID_LIST && header->code == NM_DBLCLK)
        OnProperties();
    return 0;
}

INT_PTR CDlgOptUsers::OnCommand(UINT code, UINT id, HWND control)
{
    // None of these cases calls Changed: they act at once through the application and not through
    // the options copy, so Cancel does not take them back.
    switch (id) {
    case ID_ACTIVATE:
        OnActivate();
        return 1;
    case ID_ADD:
        OnAdd();
        return 1;
    case ID_REMOVE:
        OnRemove();
        return 1;
    case ID_PROPERTIES:
        OnProperties();
        return 1;
    case ID_SHOW_SELECT:
        if (CTastiroApp* app = m_pFrame->GetpApp())
            app->SetIniValue("ShowSelectUser", IsChecked(ID_SHOW_SELECT) ? L"1" : L"0");
        return 1;
    case ID_BROWSE:
        OnSetNewUserPath();
        return 1;
    case ID_DEFAULT_PATH:
        OnSetDefUserPath();
        return 1;
    default:
        return CDlgOptionChild::OnCommand(code, id, control);
    }
}
