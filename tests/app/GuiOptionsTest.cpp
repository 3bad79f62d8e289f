// The options dialog inside the running program, driven through its
// controls while it is modal: what the pages show, what Ok, Apply, Cancel
// and Restore leave in the document and in the user's files, and what the
// main window applies. The program folder is the staged one (languages,
// keyboards, skin); the application data is a fresh folder.
#include "tests/app/AppChecks.h"
#include "tests/app/DialogRig.h"
#include "tests/app/MainSkin.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/UserFixtures.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CommonDlgRecorder.h"
#include "tests/support/GuiTest.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/ShellExecRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"
#include "tests/support/UnixCommand.h"

#include "app/core/AppPaths.h"
#include "app/core/HeaderDoc.h"
#include "app/core/MainWnd.h"
#include "app/core/TastiroApp.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DlgOptUsers.h"
#include "app/res/Resource.h"

#include "tktutor/views/BaseInput.h"
#include "tktutor/views/Keyboard.h"
#include "tktutor/views/ViewScore.h"
#include "tkui/Cell.h"
#include "tkui/TableChart.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Page numbers and a control only that page has.
enum {
    // Numbering starts at 1 so that 0 can mean "no page": ShownPageNumber returns 0 then, and slot
    // 0 of PAGE_MARK is a filler. Choose compares these numbers with the data of the tree items.
    GENERAL = 1, SKINS, SOUND, STATISTIC, KEYBOARD, HOTKEYS, LANGUAGE, USERS,
};
// Indexed by the page number, so the order must follow the enum: KEYBOARD is 5 and PAGE_MARK[5] is
// 4015. A mark must not occur on a second page; 4041, for one, would not do, since the language
// and the users page both have it.
const int PAGE_MARK[] = {0, 4013, 4008, 4046, 4047, 4015, 4001, 4025, 4026};

// A global because a timer callback gets no pointer of the caller's. Options fills it, DriveDialog
// takes it out, and Options then checks that it was taken.
std::function<void(HWND)> g_Drive; // runs once the options dialog is up
// A top-level dialog of this thread holding control `id`.
HWND FindDialog(int id)
{
    // Carries the id into the enumeration and the window out of it; the callback captures nothing,
    // so both travel through its LPARAM.
    struct Search {
        int id;
        HWND found;
    } search = {id, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM param) -> BOOL {
            Search* s = reinterpret_cast<Search*>(param);
            // Hidden dialogs are passed over, and GetDlgItem looks at direct children, so a
            // control inside an options page does not identify the frame. Returning FALSE ends the
            // enumeration at the first hit.
            if (IsWindowVisible(hwnd) && GetDlgItem(hwnd, s->id)) {
                s->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Called from the dialog's own modal message loop, while Options is still waiting inside
// SendMessageW. That is how the steps can work on a dialog that blocks its caller.
void CALLBACK DriveDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = FindDialog(IDC_OPT_TREE);
    if (!dialog)
        return; // not up yet
    // Stopped before the steps run: they may pump messages themselves, through a confirmation box
    // for instance, and another tick would then find the dialog again and start a second round.
    KillTimer(nullptr, timer);
    // Moved to a local first, so the steps stay alive for the whole call whatever happens to the
    // global meanwhile.
    std::function<void(HWND)> drive = std::move(g_Drive);
    drive(dialog);
    // Whatever the steps left open is closed, so that the test goes on.
    if (IsWindow(dialog))
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

// The confirmation boxes shown while it lives: their captions and texts;
// each is answered with `answer`.
class CConfirmAnswer {
public:
    // The timer is started before s_pThis is set, which does no harm: ticks arrive through the
    // message loop, and none runs inside this constructor. One object at a time, since Look finds
    // it through the single static pointer.
    explicit CConfirmAnswer(int answer) : m_nTimer(SetTimer(nullptr, 0, 20, Look))
    {
        s_pThis = this;
        m_nAnswer = answer;
    }
    // KillTimer does not take back a tick that is already queued, so the pointer is cleared as
    // well and Look returns when it is null.
    ~CConfirmAnswer()
    {
        KillTimer(nullptr, m_nTimer);
        s_pThis = nullptr;
    }
    // A copy would kill the same timer a second time and clear s_pThis under the object still in
    // use.
    CConfirmAnswer(const CConfirmAnswer&) = delete;
    CConfirmAnswer& operator=(const CConfirmAnswer&) = delete;

    // Filled in step with m_Texts: entry i of both belongs to the same box, in the order the boxes
    // came up.
    std::vector<std::wstring> m_Captions;
    std::vector<std::wstring> m_Texts;

private:
    static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD)
    {
        // 15001 is the control that holds the message, so it serves both to recognise a box and to
        // read its text below.
        HWND box = FindDialog(15001);
        // The answer is posted, so a box can still be up at the next tick. The window property
        // keeps it from being recorded and answered twice.
        if (!s_pThis || !box || GetPropW(box, L"answered"))
            return;
        SetPropW(box, L"answered", reinterpret_cast<HANDLE>(1));
        wchar_t text[512] = {};
        GetWindowTextW(box, text, 512);
        s_pThis->m_Captions.push_back(text);
        GetDlgItemTextW(box, 15001, text, 512);
        s_pThis->m_Texts.push_back(text);
        // Posted rather than sent, so that this callback returns before the box handles its answer
        // and closes.
        PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(s_pThis->m_nAnswer), 0);
    }

    // The id the system chose, as a timer without a window ignores the id asked for; KillTimer
    // needs this value.
    UINT_PTR m_nTimer;
    int m_nAnswer;
    static CConfirmAnswer* s_pThis;
};
CConfirmAnswer* CConfirmAnswer::s_pThis;

// The user dialog of the users page answers with this nick.
std::wstring g_NewNick;
// Takes the place of the real user dialog through SetUserDialog. It fills the header and returns 1
// without checking the nick, so a bad one reaches the page's own refusal.
int AnswerUserDialog(HWND, const TK::CIniTable*, CHeaderDoc& header, int)
{
    header.SetNick(g_NewNick.c_str());
    header.SetFullName(L"Anna Berg");
    return 1;
}

std::wstring Text(HWND hwnd)
{
    // Zeroed, so a window without text, or a null handle, gives an empty string; longer texts are
    // cut at 511 characters.
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    return text;
}

void Click(HWND dialog, int id)
{
    HWND button = GetDlgItem(dialog, id);
    // A failed ASSERT leaves Click alone; the calling steps go on after it.
    ASSERT_NE(nullptr, button) << id;
    // Sent, so the handler has finished on return, including any modal box it opened. Whatever
    // answers such a box must therefore be in place before the click.
    SendMessageW(button, BM_CLICK, 0, 0);
}

bool Enabled(HWND dialog, int id)
{
    // A control that does not exist also reads as disabled.
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

bool Checked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// The visible page of the frame (a child dialog), or null.
HWND ShownPage(HWND frame)
{
    // Goes through the marks and, for each, the frame's direct children. The visibility test tells
    // the shown page from hidden ones, and the mark tells a page from the frame's other controls.
    for (int page = GENERAL; page <= USERS; ++page)
        for (HWND child = GetWindow(frame, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child) && GetDlgItem(child, PAGE_MARK[page]))
                return child;
    return nullptr;
}

int ShownPageNumber(HWND frame)
{
    HWND page = ShownPage(frame);
    for (int number = GENERAL; number <= USERS; ++number)
        if (page && GetDlgItem(page, PAGE_MARK[number]))
            return number;
    return 0;
}

// Chooses the page in the tree, as a click does; the page shown.
HWND Choose(HWND frame, int page)
{
    HWND tree = GetDlgItem(frame, IDC_OPT_TREE);
    // Walks the top level of the tree only; the data of an item there is its page number.
    for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextSibling(tree, item)) {
        TVITEMW data = {};
        data.mask = TVIF_PARAM;
        data.hItem = item;
        if (TreeView_GetItem(tree, &data) && data.lParam == page) {
            // The tree notifies the frame during this call, so the page has changed by the time
            // ShownPage is asked. Selecting the item that is already selected sends no
            // notification and leaves the page as it is.
            TreeView_SelectItem(tree, item);
            break;
        }
    }
    HWND shown = ShownPage(frame);
    // Reports a wrong page but still returns what is shown, so callers may get another page or
    // null.
    EXPECT_EQ(page, ShownPageNumber(frame));
    return shown;
}

// The item of `tree` whose data is `data`, or null.
HTREEITEM TreeItem(HWND tree, LPARAM data)
{
    // Top-level items only, as in Choose. The null for "not found" matters to callers, because
    // TreeView_SelectItem takes null as "clear the selection".
    for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextSibling(tree, item)) {
        TVITEMW read = {};
        read.mask = TVIF_PARAM;
        read.hItem = item;
        if (TreeView_GetItem(tree, &read) && read.lParam == data)
            return item;
    }
    return nullptr;
}

int TreeImage(HWND tree, HTREEITEM item)
{
    TVITEMW read = {};
    read.mask = TVIF_IMAGE;
    read.hItem = item;
    // -1 stands for a failed read and cannot be mistaken for a state: the layout tree uses image 0
    // for off, 1 for on and 2 for on and locked.
    return TreeView_GetItem(tree, &read) ? read.iImage : -1;
}

std::wstring ListText(HWND list, int row, int column)
{
    wchar_t text[256] = {};
    ListView_GetItemText(list, row, column, text, 256);
    return text;
}

int ListRow(HWND list, const std::wstring& text)
{
    // Compares the whole text of column 0 and takes the first match, so the name must be given in
    // the language the list is shown in.
    for (int row = 0; row < ListView_GetItemCount(list); ++row)
        if (ListText(list, row, 0) == text)
            return row;
    return -1;
}

void SelectRow(HWND list, int row)
{
    // The list tells its page of the change as it does for a click. To this macro row -1 means all
    // rows, so a result of ListRow has to be a real row before it comes here.
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

class GuiOptions : public testing::Test {
protected:
    // A copy of the program folder: the program writes lesson folders there.
    GuiOptions() { EXPECT_TRUE(TKTest::CopyProgramFolder(m_Folders.Program())); }
    // The hook is static and would outlast the test; resetting it here also covers a test that
    // stopped at a failed ASSERT.
    ~GuiOptions() override { CDlgOptUsers::SetUserDialog(nullptr); }

    // The whole program; `steps` run once its window is up and end it.
    int Run(std::function<void(CMainWnd&)> steps)
    {
        // A failed ASSERT inside `steps` returns from that lambda alone, so Close is still reached
        // and the program ends.
        return TKTest::RunProgram([steps](CMainWnd& window) {
            steps(window);
            window.Close();
        });
    }

    // Opens the options as the button does and runs `drive` on the dialog;
    // the dialog's result.
    static void Options(CMainWnd& window, std::function<void(HWND)> drive)
    {
        // The order counts: steps first, then the timer, then the command, because the command
        // does not return until the modal dialog has ended.
        g_Drive = std::move(drive);
        SetTimer(nullptr, 0, 20, DriveDialog);
        SendMessageW(window.GetHandle(), WM_COMMAND, 608, 0);
        EXPECT_FALSE(g_Drive) << "the dialog did not open";
        // The steps often capture locals of the test by reference, so they must not stay behind in
        // the global if the dialog never came up.
        g_Drive = nullptr;
    }

    std::wstring UserFile(const std::wstring& name) const
    {
        return m_Folders.UserFile(name);
    }

    // Exactly two layouts: the layout test switches one off and expects the other to become the
    // last one, which stays on.
    TKTest::CLayoutSimulator m_Layouts{{L"00000409", L"00000407"}};
    TKTest::CAppFolders m_Folders;
};

} // namespace

// Checks the same choices at three stages: in the document once the dialog is gone, in the main
// window's views, and in the user's files after the program has ended.
TEST_F(GuiOptions, OkKeepsWhatThePagesChangedSavesItAndTheWindowAppliesIt)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        Options(window, [](HWND dialog) {
            EXPECT_FALSE(Enabled(dialog, 20)) << "Apply before a change";
            HWND page = Choose(dialog, STATISTIC);
            EXPECT_TRUE(Checked(page, 4049));
            // The two speed units exclude each other, so this one click has to end as m_nSpeedWPM
            // 1 and m_nSpeedCPM 0.
            Click(page, 4047); // WPM
            EXPECT_TRUE(Enabled(dialog, 20));
            page = Choose(dialog, SOUND);
            Click(page, 4048); // no beep on keys
            page = Choose(dialog, GENERAL);
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, 4097)));
            Click(page, 4013); // animation off: the colours appear
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, 4097)));
            Click(page, 4105);
            {
                // Lives just for this block and gives the colour dialog's answer, so the click on
                // 4097 returns without anyone choosing a colour.
                TKTest::CCommonDlgRecorder colours;
                colours.AnswerColour(RGB(10, 20, 30));
                Click(page, 4097);
                ASSERT_EQ(1u, colours.ColourCalls().size());
                EXPECT_EQ(0xFFFFFFu, colours.ColourCalls()[0]) << "starts on the background";
            }
            page = Choose(dialog, KEYBOARD);
            HWND views = GetDlgItem(page, 4095);
            // The data of the chosen item is what ends up in m_nTypeView, hence the 1 expected
            // after Ok.
            TreeView_SelectItem(views, TreeItem(views, 1)); // flat
            Click(page, 4094);                              // contrast
            Click(dialog, IDOK);
        });
        EXPECT_EQ(nullptr, FindDialog(IDC_OPT_TREE));
        const COptions* options = window.GetpDoc()->GetOptions();
        EXPECT_EQ(1, options->m_nSpeedWPM);
        EXPECT_EQ(0, options->m_nSpeedCPM);
        EXPECT_EQ(0, options->m_nLessonSound);
        EXPECT_EQ(0, options->m_nAnimation);
        EXPECT_EQ(1, options->m_nTypeLetterZone);
        EXPECT_EQ(1, options->m_nTypeView);
        EXPECT_EQ(1, options->m_nContrast);
        EXPECT_EQ(RGB(10, 20, 30), options->m_nColour1);
        // The window took them.
        auto* view = dynamic_cast<TK::CBaseInput*>(window.GetSkinByID(303));
        ASSERT_NE(nullptr, view);
        EXPECT_EQ(0, view->GetFlagAnimation());
        EXPECT_EQ(1, view->GetTypeLetterZone());
        ASSERT_NE(nullptr, window.GetpViewScore());
        const TK::CCell* speed = window.GetpViewScore()->GetScore().GetChart().GetHeaderCell(1);
        ASSERT_NE(nullptr, speed);
        EXPECT_STREQ(L"WPM", speed->GetText().GetW()) << "the score table's speed column";
    }));
    // The user's file holds them.
    CTastiroDoc saved;
    // Read into a fresh document after the run, so the values can come from nowhere but the files.
    ASSERT_EQ(1, saved.Load(UserFile(L"Guest.sta").c_str(), UserFile(L"Guest.opt").c_str(),
                            UserFile(L"Guest.pla").c_str()));
    EXPECT_EQ(1, saved.GetOptions()->m_nSpeedWPM);
    EXPECT_EQ(0, saved.GetOptions()->m_nLessonSound);
    EXPECT_EQ(0, saved.GetOptions()->m_nAnimation);
    EXPECT_EQ(1, saved.GetOptions()->m_nTypeView);
    EXPECT_NE(0, saved.GetWinPos()->m_OptionsDlg.right) << "the dialog's place";
}

TEST_F(GuiOptions, CancelDropsTheChangesRestoreResetsAtOnceAndTheLastPageComesBack)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        // Kept across both dialogs, so Restore has to reset this very object and not put another
        // in its place.
        COptions* options = window.GetpDoc()->GetOptions();
        Options(window, [](HWND dialog) {
            // Besides testing Cancel, this visit leaves the sound page as the last one shown,
            // which the second dialog must open on.
            Click(Choose(dialog, SOUND), 4046);
            Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(1, options->m_nInterfaceSound);

        // Set directly to values other than the defaults, so that Restore has something visible to
        // undo.
        options->m_nContrast = 1;
        options->m_nShowHands = 0;
        options->m_Font = L"Nothing Like It";
        // A place on a screen that has gone since.
        window.GetpDoc()->GetWinPos()->m_OptionsDlg = TK::CRect(5000, 4000, 5600, 4400);
        Options(window, [&](HWND dialog) {
            // The stored place has its right edge at 5600 and its bottom at 4400; the dialog must
            // have been brought back within the primary screen.
            RECT place = {};
            GetWindowRect(dialog, &place);
            EXPECT_LE(place.right, GetSystemMetrics(SM_CXSCREEN));
            EXPECT_LE(place.bottom, GetSystemMetrics(SM_CYSCREEN));
            EXPECT_EQ(SOUND, ShownPageNumber(dialog));
            // A pending change of the page, not yet applied. Restore has to drop it too, which the
            // speed unit back at CPM and the disabled Apply button show.
            Click(Choose(dialog, STATISTIC), 4047);
            Click(dialog, IDC_OPT_RESTORE);
            // At once, before the dialog ends.
            EXPECT_EQ(0, options->m_nContrast);
            EXPECT_EQ(1, options->m_nShowHands);
            EXPECT_EQ(1, options->m_nSpeedCPM);
            EXPECT_STREQ(L"Courier New", options->m_Font.GetW());
            EXPECT_EQ(GENERAL, ShownPageNumber(dialog));
            EXPECT_FALSE(Enabled(dialog, 20));
            // The page shows the defaults: animation on.
            EXPECT_TRUE(Checked(ShownPage(dialog), 4013));
            Click(dialog, IDCANCEL);
        });
        // Cancel does not bring back what Restore replaced.
        EXPECT_EQ(0, options->m_nContrast);
    }));
    CTastiroDoc saved;
    ASSERT_EQ(1, saved.Load(UserFile(L"Guest.sta").c_str(), UserFile(L"Guest.opt").c_str(),
                            UserFile(L"Guest.pla").c_str()));
    EXPECT_EQ(1, saved.GetOptions()->m_nShowHands);
}

TEST_F(GuiOptions, TheLastEnabledLayoutStaysOnAndTheChoiceIsKept)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        Options(window, [](HWND dialog) {
            HWND page = Choose(dialog, KEYBOARD);
            HWND layouts = GetDlgItem(page, 4092);
            ASSERT_EQ(2u, TreeView_GetCount(layouts));
            HTREEITEM first = TreeView_GetRoot(layouts);
            HTREEITEM second = TreeView_GetNextSibling(layouts, first);
            EXPECT_EQ(1, TreeImage(layouts, first));
            EXPECT_EQ(1, TreeImage(layouts, second));
            wchar_t text[128] = {};
            // The braces set the mask and the item; for a text the tree also needs the caller's
            // buffer and its size, given in the next two lines.
            TVITEMW item = {TVIF_TEXT, first};
            item.pszText = text;
            item.cchTextMax = 128;
            TreeView_GetItem(layouts, &item);
            EXPECT_NE(std::wstring::npos, std::wstring(text).find(L"(00000409)")) << text;
            // Space switches the chosen layout, as a click does.
            for (HTREEITEM chosen : {first, second}) {
                TreeView_SelectItem(layouts, chosen);
                // The key goes straight to the tree and acts on its selected item, hence the
                // selection just before. The first press turns `first` from 1 to 0 and leaves
                // `second` as the last one on, image 2; the second press then changes nothing.
                SendMessageW(layouts, WM_KEYDOWN, VK_SPACE, 0);
            }
            EXPECT_EQ(0, TreeImage(layouts, first));
            EXPECT_EQ(2, TreeImage(layouts, second)) << "locked";
            Click(dialog, IDOK);
        });
        TK::CListLayout& list = window.GetpDoc()->GetOptions()->m_Layouts;
        EXPECT_EQ(0, list.IsEnable(L"00000409"));
        EXPECT_EQ(1, list.IsEnable(L"00000407"));
    }));
}

TEST_F(GuiOptions, UsersAreAddedRefusedActivatedAndRemoved)
{
    // Must be set before the add button 4027 is clicked, or the page would open its real, modal
    // dialog and wait there.
    CDlgOptUsers::SetUserDialog(AnswerUserDialog);
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        Options(window, [&](HWND dialog) {
            HWND page = Choose(dialog, USERS);
            HWND list = GetDlgItem(page, 4026);
            EXPECT_EQ(1, ListView_GetItemCount(list));
            EXPECT_FALSE(Enabled(page, 4029));
            EXPECT_FALSE(Enabled(page, 4028));
            // Written to the program's settings without Ok or Apply, as the check inside the open
            // dialog shows.
            Click(page, 4030);
            ASSERT_NE(nullptr, window.GetpApp());
            EXPECT_STREQ(L"1", window.GetpApp()->GetIniValue("ShowSelectUser")) << "at once";

            g_NewNick = L"Anna";
            Click(page, 4027);
            EXPECT_EQ(2, ListView_GetItemCount(list));
            EXPECT_TRUE(TKTest::FileExists(UserFile(L"Anna.sta")));
            EXPECT_TRUE(Enabled(page, 4029));
            {
                CConfirmAnswer answer(IDOK);
                // A nick already in the list, a device name reserved by Windows, and one with a
                // path separator. Nicks become file names such as Anna.sta, so the last two could
                // not be stored.
                for (const wchar_t* nick : {L"Anna", L"CON", L"a/b"}) {
                    g_NewNick = nick;
                    Click(page, 4027);
                }
                // One box for each refused nick, in the order of the loop; the checks below index
                // by that order.
                ASSERT_EQ(3u, answer.m_Captions.size());
                EXPECT_EQ(L"User already exist", answer.m_Captions[0]);
                EXPECT_EQ(L"User 'Anna' already exist in the list.", answer.m_Texts[0]);
                EXPECT_EQ(CHeaderDoc::GetNickError(L"CON"), answer.m_Texts[1]);
                EXPECT_EQ(CHeaderDoc::GetNickError(L"a/b"), answer.m_Texts[2]);
            }
            EXPECT_EQ(2, ListView_GetItemCount(list));

            SelectRow(list, ListRow(list, L"Anna"));
            Click(page, 4029);
            EXPECT_STREQ(L"Anna", window.GetpDoc()->GetHeader()->GetNick());
            EXPECT_EQ(L"Current user: Anna", Text(GetDlgItem(page, 4041)));

            {
                CConfirmAnswer answer(IDOK);
                SelectRow(list, ListRow(list, L"Anna"));
                // Removes the user who is active at this moment, so the program has to fall back
                // to Guest, delete the files and, with Guest alone in the list, disable the button
                // again.
                Click(page, 4028);
                ASSERT_EQ(1u, answer.m_Captions.size());
                EXPECT_EQ(L"Remove user", answer.m_Captions[0]);
            }
            EXPECT_STREQ(L"Guest", window.GetpDoc()->GetHeader()->GetNick());
            EXPECT_EQ(1, ListView_GetItemCount(list));
            EXPECT_FALSE(TKTest::FileExists(UserFile(L"Anna.sta")));
            EXPECT_FALSE(Enabled(page, 4028));
        });
    }));
}

TEST_F(GuiOptions, TheUserFolderMovesWithTheFilesAndComesBack)
{
    // Declared outside the run, so the folder still exists while the program closes and may write
    // to it.
    TKTest::CTempDir elsewhere;
    // The folder browser gives folders that exist.
    const std::wstring folder = elsewhere.File(L"Typing users");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        Options(window, [&](HWND dialog) {
            HWND page = Choose(dialog, USERS);
            TKTest::CCommonDlgRecorder folders;
            folders.AnswerFolder(folder);
            Click(page, 4064);
            ASSERT_EQ(1u, folders.FolderCalls().size());
            EXPECT_EQ(L"Choose the folder for the user files", folders.FolderCalls()[0].title);
            EXPECT_EQ(folder, Text(GetDlgItem(page, 4062)));
            // Present in the new folder and absent from the old one: the files are moved, not
            // copied. The way back is checked on the .opt file, so both kinds are covered.
            EXPECT_TRUE(TKTest::FileExists(folder + L"\\Guest.sta"));
            EXPECT_FALSE(TKTest::FileExists(UserFile(L"Guest.sta")));
            Click(page, 4065);
            EXPECT_EQ(m_Folders.UserData(), Text(GetDlgItem(page, 4062)));
            EXPECT_TRUE(TKTest::FileExists(UserFile(L"Guest.opt")));
            EXPECT_FALSE(TKTest::FileExists(folder + L"\\Guest.opt"));
        });
    }));
}

TEST_F(GuiOptions, TheSkinPageShowsThePreviewAndOpensTheSkinsOnTheWeb)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        Options(window, [](HWND dialog) {
            HWND page = Choose(dialog, SKINS);
            HWND preview = GetDlgItem(page, 3002);
            ASSERT_NE(nullptr, preview);
            EXPECT_TRUE(IsWindowVisible(preview));
            EXPECT_NE(nullptr, GetWindow(preview, GW_CHILD)) << "the skin's elements";
            HWND tree = GetDlgItem(page, 4008);
            wchar_t text[64] = {};
            // Asks for the text of the selected item, which also shows that the page selects the
            // current skin by itself.
            TVITEMW item = {TVIF_TEXT, TreeView_GetSelection(tree)};
            item.pszText = text;
            item.cchTextMax = 64;
            ASSERT_TRUE(TreeView_GetItem(tree, &item));
            EXPECT_STREQ(L"Default", text);
            // Records the request to open a page, so the test can read its target.
            TKTest::CShellExecRecorder web;
            Click(page, 4010);
            ASSERT_EQ(1u, web.Targets().size());
            const std::wstring& target = web.Targets()[0];
            // 11 is the length of "/skins.html"; only the end is compared, which leaves the site
            // itself open.
            EXPECT_EQ(L"/skins.html", target.substr(target.size() - 11));
        });
    }));
}

TEST_F(GuiOptions, TheShortcutListShowsTheArrowsAsTheyAreBoundAndHelpOpensThePageShown)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        Options(window, [](HWND dialog) {
            HWND list = GetDlgItem(Choose(dialog, HOTKEYS), 4001);
            const struct {
                const wchar_t* name;
                const wchar_t* key;
                const wchar_t* tip;
            } rows[] = {
                {L"Next graph", L"Right", L"Show the next graph"},
                {L"Previous graph", L"Left", L"Show the previous graph"},
                {L"Options", L"Ctrl+O", L"Options"},
            };
            for (const auto& row : rows) {
                const int found = ListRow(list, row.name);
                ASSERT_GE(found, 0) << row.name;
                EXPECT_EQ(row.key, ListText(list, found, 1));
                EXPECT_EQ(row.tip, ListText(list, found, 2));
            }
            // Help on the page shown, from its button and from F1 on a page.
            TKTest::CHelpRecorder help;
            // Clicked while the shortcuts page is still shown, so its help page comes first in the
            // expected list.
            Click(dialog, 9);
            HELPINFO info = {sizeof(info)};
            // Windows sends WM_HELP for F1. It goes to the page here, not the frame, so the page
            // has to pass the request on.
            SendMessageW(Choose(dialog, USERS), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
            const std::vector<std::wstring> pages = {L"manual-options-shortcuts.html",
                                                     L"manual-options-users.html"};
            // The whole list is compared, so an extra help call would fail as well.
            EXPECT_EQ(pages, help.Pages());
        });
    }));
}

TEST_F(GuiOptions, AnotherLanguageTakesEffectOnApply)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        Options(window, [&](HWND dialog) {
            HWND page = Choose(dialog, LANGUAGE);
            HWND list = GetDlgItem(page, 4025);
            EXPECT_EQ(L"Current language: English", Text(GetDlgItem(page, 4041)));
            const int german = ListRow(list, L"German");
            ASSERT_GE(german, 0);
            SelectRow(list, german);
            EXPECT_TRUE(Enabled(dialog, 20));
            Click(dialog, 20);
            EXPECT_STREQ(L"German", window.GetpDoc()->GetOptions()->m_Language.GetW());
            EXPECT_EQ(L"Einstellungen", Text(dialog));
            // Read through the handles taken before Apply: the open page must change its texts in
            // place rather than be made anew.
            EXPECT_EQ(L"Aktuelle Sprache: Deutsch", Text(GetDlgItem(page, 4041)));
            EXPECT_FALSE(Enabled(dialog, 20));
            Click(dialog, IDOK);
        });
        EXPECT_STREQ(L"Einstellungen", window.GetpLangTable()->GetW("Options"));
    }));
}

// No text is wider than its control in any language. With TASTIRO_SHOTS
// set to a host folder, every page is also saved there as a picture.
TEST_F(GuiOptions, EveryTextFitsItsControlInEveryLanguage)
{
    // Null when the variable is not set; the test then checks the texts and saves nothing.
    const char* shots = std::getenv("TASTIRO_SHOTS");
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        for (const wchar_t* language : {L"English", L"German", L"French", L"Spanish"}) {
            // Without animation, so that the colour labels show as well.
            window.GetpDoc()->GetOptions()->m_Language = language;
            window.GetpDoc()->GetOptions()->m_nAnimation = 0;
            // The two fields were set in the document behind the window's back, so it has to be
            // told to take them over before the dialog opens.
            window.ApplyOptions();
            // The steps end without Ok or Cancel; DriveDialog closes the dialog afterwards, and
            // the next language starts with a new one.
            Options(window, [&](HWND dialog) {
                for (int page = GENERAL; page <= USERS; ++page) {
                    HWND shown = Choose(dialog, page);
                    ASSERT_NE(nullptr, shown);
                    // Asked of the whole frame, and each finding is reported without stopping, so
                    // one run lists the clipped texts of all four languages on all eight pages.
                    for (const std::string& clipped : TKTest::ClippedTexts(dialog))
                        ADD_FAILURE() << TKTest::Narrow(language) << " page " << page << ": "
                                      << clipped;
                    if (shots) {
                        // The condition is never true, so this simply pumps messages until the
                        // limit of 300 and lets the page paint before the picture is taken.
                        TKTest::PumpUntil([] { return false; }, 300);
                        // For the skins page in German the name ends in /options-German-2.png.
                        const std::string file = std::string(shots) + "/options-" +
                                                 TKTest::Narrow(language) + "-" +
                                                 std::to_string(page) + ".png";
                        TKTest::RunUnixCommand(
                            {"sh", "-c", "xwd -root -display \"$DISPLAY\" | convert xwd:- '" +
                                             file + "'"});
                    }
                }
            });
        }
    }));
}

