/*
 * Runs the about box: version, web page buttons, a link, feedback and help. OnInitDialog builds
 * what the dialog template lacks and moves the box to its stored place; Close writes the place
 * back, so the document given by SetpDoc must outlive the dialog. Texts come from the main
 * window's language table, while the buttons that open web pages are handled through one table of
 * IDs and pages.
 */
#include "app/dialogs/DlgAbout.h"

#include "app/core/AppPaths.h"
#include "app/core/HelpFile.h"
#include "app/core/MainWnd.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DialogCommon.h"
#include "app/dialogs/DlgBugs.h"
#include "app/res/Resource.h"

#include "tkbase/ShellExec.h"
#include "tkbase/SysInfo.h"
#include "tkbase/WebReport.h"
#include "tkui/GdiTools.h"
#include "tkui/HyperLink.h"

#include <shlwapi.h>

namespace {

// OnCommand searches this table first, so another web button needs only a row here, besides its
// control and its text in OnTranslate.
const struct {
    UINT id;
    const wchar_t* page;
} kWebButtons[] = {
    {IDC_UPDATE, L"/downloads.html"},
    {IDC_ONLINE_TEST, L"/online-typing-test.html"},
    {IDC_TYPING_INSTRUCTIONS, L"/typing-instructions.html"},
};

} // namespace

CDlgAbout::CDlgAbout(CMainWnd* mainWnd)
    : CDialogColor(IDD_ABOUT, mainWnd ? mainWnd->GetHandle() : nullptr, DIALOG_COLOUR),
      m_pMainWnd(mainWnd), m_pDoc(nullptr), m_hIcon(nullptr), m_hNameFont(nullptr)
{
}

CDlgAbout::~CDlgAbout()
{
    // WM_SETFONT lends a font to a control without passing on ownership, so the dialog has to
    // release it itself.
    TK::ReplaceGdiObject(m_hNameFont, static_cast<HFONT>(nullptr));
}

INT_PTR CDlgAbout::DoModal()
{
    CDialog::DoModal(GetModuleHandleW(nullptr));
    // The base class result is dropped, since there is no choice to report: Ok and Cancel both
    // just close the box.
    return 0;
}

std::wstring CDlgAbout::Text(const char* key) const
{
    return LangText(m_pMainWnd ? m_pMainWnd->GetpLangTable() : nullptr, key);
}

INT_PTR CDlgAbout::MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The link paints itself; an owner-drawn button left to the dialog
    // manager would be drawn over.
    if (msg == WM_DRAWITEM && m_pLink &&
        reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem == m_pLink->GetHandle())
        return TRUE;
    return CDialogColor::MessageLoop(msg, wParam, lParam);
}

INT_PTR CDlgAbout::OnInitDialog()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // LR_SHARED leaves the icon to the system, which is why the destructor does not destroy it.
    m_hIcon = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDI_TASTIRO), IMAGE_ICON, 32, 32, LR_SHARED));
    SetDlgItemTextW(m_hWnd, IDC_PRODUCT_NAME, L"Tastiro");
    // The product name in bold, a little larger than the rest.
    LOGFONTW face = {};
    HFONT base = reinterpret_cast<HFONT>(
        SendDlgItemMessageW(m_hWnd, IDC_PRODUCT_NAME, WM_GETFONT, 0, 0));
    // WM_GETFONT answers null when a control uses the system font; the stock font then serves as
    // the pattern.
    if (!base)
        base = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    if (GetObjectW(base, sizeof(face), &face)) {
        face.lfWeight = FW_BOLD;
        // Keeps the sign, which matters because a negative height means character height: -12
        // becomes -15, and -11 becomes -13 by integer division.
        face.lfHeight = face.lfHeight * 5 / 4;
        TK::ReplaceGdiObject(m_hNameFont, CreateFontIndirectW(&face));
        SendDlgItemMessageW(m_hWnd, IDC_PRODUCT_NAME, WM_SETFONT,
                            reinterpret_cast<WPARAM>(m_hNameFont), TRUE);
    }

    // The link stands beside the "Internet" label, where the support
    // address stands beside "E-Mail".
    RECT column = {90, 76, 250, 86};
    // Converts dialog units to pixels for the dialog's font. With base units of 8 by 16 the column
    // becomes 180, 152, 500, 172.
    MapDialogRect(m_hWnd, &column);
    m_pLink.reset(new TK::CHyperLink);
    // The last two values are a width and a height, not the right and bottom edges; in the example
    // above the width is 320.
    const RECT link = {column.left, column.top - 1, column.right - column.left, LINK_HEIGHT};
    if (m_pLink->Create(instance, m_hWnd, 0, link, IDC_WEB_LINK))
        m_pLink->SetText(TK::GetWebSite());

    wchar_t folder[MAX_PATH];
    if (!GetPathProgram(folder))
        return 0;
    wchar_t version[TK::VERSION_TEXT_SIZE] = {};
    GetAppVersion(version);
    SetDlgItemTextW(m_hWnd, IDC_VERSION, version);

    if (m_pDoc) {
        // The present place is the default, so a box that was never placed stays where Windows put
        // it, and that place is stored.
        const TK::CRect current = WindowRect(m_hWnd);
        const TK::CRect place = m_pDoc->GetWinPos()->GetRect(CWinPos::DLG_ABOUT, current);
        MoveWindow(&place, TRUE);
    }
    // Enter is Ok's, not the first web page's.
    SetFocus(GetDlgItem(m_hWnd, IDOK));
    // FALSE is how a dialog procedure tells Windows after WM_INITDIALOG that it has set the focus
    // itself.
    return 0;
}

INT_PTR CDlgAbout::OnPaint(HDC)
{
    PAINTSTRUCT paint;
    // BeginPaint also marks the window as painted; without it and EndPaint, Windows would keep
    // sending WM_PAINT.
    HDC dc = BeginPaint(m_hWnd, &paint);
    if (m_hIcon)
        DrawIconEx(dc, ICON_X, ICON_Y, m_hIcon, 32, 32, 0, nullptr, DI_NORMAL);
    EndPaint(m_hWnd, &paint);
    return 1;
}

void CDlgAbout::OnTranslate()
{
    SetWindowTextW(Text("About").c_str());
    const struct {
        int id;
        const char* key;
    } texts[] = {
        {IDOK, "Ok"},
        {IDC_UPDATE, "Update"},
        {ID_HELP, "CallHelp"},
        {IDC_VERSION_LABEL, "Version"},
        {IDC_INTERNET_LABEL, "Internet"},
        {IDC_MAIL_LABEL, "E-Mail"},
        {IDC_ONLINE_TEST, "OnlineTest"},
        {IDC_TYPING_INSTRUCTIONS, "TypingInstructions"},
    };
    // Text gives an empty string for a missing key, so such a control ends up blank instead of
    // keeping the template's text.
    for (const auto& t : texts)
        SetItemText(m_hWnd, t.id, Text(t.key));
    // Kept out of the table because two dots are added to the translated text.
    SetItemText(m_hWnd, IDC_FEEDBACK, Text("FeedBack") + L"..");
}

INT_PTR CDlgAbout::OnCommand(UINT code, UINT id, HWND control)
{
    for (const auto& button : kWebButtons)
        if (button.id == id) {
            TK::ShellExec(TK::GetWebPage(button.page).c_str());
            return 1;
        }
    switch (id) {
    case IDC_FEEDBACK: {
        // Owned by the about box, which therefore stays disabled behind it until it is closed.
        CDlgBugs bugs(m_hWnd, m_pMainWnd ? m_pMainWnd->GetpLangTable() : nullptr);
        bugs.DoModal();
        return 1;
    }
    case IDOK:
    // Esc and the close box arrive as IDCANCEL too, so these ways out also store the place.
    case IDCANCEL:
        Close();
        return 1;
    default:
        return CDialogColor::OnCommand(code, id, control);
    }
}

void CDlgAbout::Close()
{
    // The rectangle is read before EndDialog, while the window is sure to exist.
    if (m_pDoc)
        m_pDoc->GetWinPos()->SetRect(CWinPos::DLG_ABOUT, WindowRect(m_hWnd));
    EndDialog(m_hWnd, 0);
}

INT_PTR CDlgAbout::OnHelp()
{
    ShowHelpPage(L"manual-dialog-about.html");
    return 1;
}
