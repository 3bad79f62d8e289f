// The dialog framework on real dialogs: binding, translation on showing,
// Apply/OK/Cancel, the toolkit's confirmation box from template 15000, and
// the language table.
#include "tests/support/GuiTest.h"
#include "tests/support/MouseInput.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/UnixCommand.h"
#include "tests/tkui/TestWindows.h"

#include "tkui/Dialog.h"
#include "tkui/DialogColor.h"
#include "tkui/DlgConfirm.h"
#include "tkui/StringTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using TK::CDialog;
using TKTest::PumpMessages;

namespace {

// A text longer than 127 characters comes back cut, and a control that does not exist reads like
// one with an empty text.
std::wstring ItemText(HWND dialog, int id)
{
    wchar_t text[128] = {};
    GetDlgItemTextW(dialog, id, text, 128);
    return text;
}

// The control's rectangle in the dialog's client coordinates.
TK::CRect ItemRect(HWND dialog, int id)
{
    RECT rect = {};
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    // A null source window means screen coordinates; the count of 2 converts both corners of the
    // rectangle as two points.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return TK::CRect(rect);
}

// Dialog units x, y, width, height in pixels of the dialog; position and
// size are converted apart, as the dialog manager does.
TK::CRect DialogUnits(HWND dialog, int x, int y, int width, int height)
{
    // The RECT only carries four numbers: width and height travel in right and bottom, so each is
    // scaled and rounded by itself. With a horizontal base unit of 6, x 1 and width 1 become 2 + 2
    // = 4 pixels, while 2 units converted at once would give 3.
    RECT units = {x, y, width, height};
    MapDialogRect(dialog, &units);
    return TK::CRect(units.left, units.top, units.left + units.right, units.top + units.bottom);
}

POINT ItemCentre(HWND dialog, int id)
{
    return TKTest::ScreenCentre(GetDlgItem(dialog, id));
}

// Counts the calls the framework makes to its overridable handlers. DoApply and Ok pass on to the
// base class, so the real behaviour still runs under the counters. The table is only pointed to
// and must outlive the dialog.
class CTestDialog : public CDialog {
public:
    CTestDialog(HWND owner, const TK::CStringTable* table) : CDialog(100, owner), m_pTable(table) {}

    void OnTranslate() override
    {
        ++m_nTranslations;
        m_pTable->SetString(m_hWnd, 1002, "Title");
        m_pTable->SetString(m_hWnd, 20, "Apply");
        // This key is left out of Test.ini on purpose, so that the OK button shows what a missing
        // translation does to a control.
        m_pTable->SetString(m_hWnd, IDOK, "NoSuchKey");
    }
    void DoApply() override
    {
        ++m_nApplies;
        // The cursor has to be sampled here, while the command is running. Comparing handles works
        // because LoadCursorW gives the same shared handle for a system cursor each time.
        m_bWaitCursor = GetCursor() == LoadCursorW(nullptr, IDC_WAIT);
        CDialog::DoApply();
    }
    BOOL Ok() override
    {
        ++m_nOks;
        return CDialog::Ok();
    }

    const TK::CStringTable* m_pTable;
    int m_nTranslations = 0;
    int m_nApplies = 0;
    int m_nOks = 0;
    bool m_bWaitCursor = false;
};

class GuiDialog : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Owner.Open(100, 100, 400, 300));
        // The values have a blank after the equals sign; the tests expect the texts without it, so
        // loading has to drop it.
        ASSERT_TRUE(TKTest::WriteFileBytes(m_Folder.File(L"Test.ini"),
                                           "[Dialog]\r\nTitle= Lesson settings\r\nApply= Use"));
        ASSERT_EQ(1, m_Table.Load(m_Folder.File(L"Test.ini").c_str()));
    }

    TKTest::CPlainWnd m_Owner;
    TKTest::CTempDir m_Folder;
    TK::CStringTable m_Table;
};

// Runs `step` once from inside the modal loop that follows.
std::function<void()> g_Step;

void CALLBACK RunStep(HWND, UINT, UINT_PTR id, DWORD)
{
    // A timer set with SetTimer keeps firing, so it is stopped before the step runs; the step may
    // itself wait or handle messages.
    KillTimer(nullptr, id);
    std::function<void()> step;
    // Swapping empties the global first, so the step cannot be run a second time.
    step.swap(g_Step);
    if (step)
        step();
}

// DoModal returns only when the dialog has closed, so the step is handed to a timer whose message
// the dialog's own modal loop dispatches, 200 ms later. The step must close the dialog, as nothing
// else here ends that loop. Returns what DoModal gave.
INT_PTR RunModal(CDialog& dialog, HINSTANCE instance, std::function<void()> step)
{
    g_Step = std::move(step);
    SetTimer(nullptr, 0, 200, RunStep);
    return dialog.DoModal(instance);
}

} // namespace

TEST_F(GuiDialog, ShowingTranslatesAndHidingDoesNot)
{
    CTestDialog dialog(m_Owner.GetHandle(), &m_Table);
    HWND hwnd = dialog.Create();
    ASSERT_NE(nullptr, hwnd);
    // Create has bound the window to its object, which is how messages for the handle find the
    // dialog.
    EXPECT_EQ(&dialog, TK::CMapDlg::Lookup(hwnd));
    EXPECT_EQ(0, dialog.m_nTranslations) << "created hidden";

    dialog.ShowWindow(SW_SHOW);
    PumpMessages();
    EXPECT_EQ(1, dialog.m_nTranslations);
    EXPECT_EQ(L"Lesson settings", ItemText(hwnd, 1002));
    EXPECT_EQ(L"Use", ItemText(hwnd, 20));
    EXPECT_EQ(L"", ItemText(hwnd, IDOK)) << "a key the language lacks gives an empty text";

    // Sent directly, the hiding message must be answered with 0 and must not count as a showing.
    EXPECT_EQ(0, SendMessageW(hwnd, WM_SHOWWINDOW, FALSE, 0));
    dialog.ShowWindow(SW_HIDE);
    EXPECT_EQ(1, dialog.m_nTranslations);
    dialog.ShowWindow(SW_SHOW);
    // No messages are pumped before this check: ShowWindow sends WM_SHOWWINDOW at once, and the
    // translation happens inside that call.
    EXPECT_EQ(2, dialog.m_nTranslations) << "every showing reads the texts again";

    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_EQ(nullptr, dialog.GetHandle());
    // The binding is gone in both directions. The local copy of the handle is needed here because
    // the dialog has already cleared its own.
    EXPECT_EQ(nullptr, TK::CMapDlg::Lookup(hwnd));
}

TEST_F(GuiDialog, StringTableSetsOnlyExistingControls)
{
    CTestDialog dialog(m_Owner.GetHandle(), &m_Table);
    HWND hwnd = dialog.Create();
    ASSERT_NE(nullptr, hwnd);
    // The result 0 means that there was no control to write to, either for want of a window or
    // because the id is unknown.
    EXPECT_EQ(0, m_Table.SetString(nullptr, 1002, "Title"));
    EXPECT_EQ(0, m_Table.SetString(hwnd, 4711, "Title"));
    // A text is set first, so that the empty one afterwards proves that a missing key overwrites
    // the control and does not skip it.
    SetDlgItemTextW(hwnd, 1002, L"old");
    EXPECT_NE(0, m_Table.SetString(hwnd, 1002, "Missing"));
    EXPECT_EQ(L"", ItemText(hwnd, 1002));
    dialog.DestroyWindow();
}

TEST_F(GuiDialog, ApplyRunsUnderTheWaitCursorAndOkAppliesOnlyWhenEnabled)
{
    CTestDialog dialog(m_Owner.GetHandle(), &m_Table);
    HWND hwnd = dialog.Create();
    ASSERT_NE(nullptr, hwnd);
    dialog.ShowWindow(SW_SHOW);
    PumpMessages();
    ASSERT_TRUE(dialog.IsApply());

    // A real click on Apply.
    const POINT apply = ItemCentre(hwnd, 20);
    ASSERT_TRUE(TKTest::MouseClick(apply.x, apply.y));
    // The click arrives through the input queue some time later, so the test pumps messages until
    // the handler has run.
    ASSERT_TRUE(TKTest::PumpUntil([&] { return dialog.m_nApplies == 1; }));
    EXPECT_TRUE(dialog.m_bWaitCursor);
    EXPECT_FALSE(dialog.IsApply()) << "the base DoApply disables Apply";
    EXPECT_TRUE(IsWindow(hwnd)) << "Apply leaves the dialog open";

    // Apply is disabled since the click, so Ok runs without another DoApply: the counts are 1 and
    // 1.
    SendMessageW(hwnd, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(1, dialog.m_nApplies) << "OK applies only while Apply is enabled";
    EXPECT_EQ(1, dialog.m_nOks);

    dialog.SetApply(TRUE);
    // The first OK has left this dialog, made by Create, able to take commands; with Apply enabled
    // again, both counts go up to 2.
    SendMessageW(hwnd, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(2, dialog.m_nApplies);
    EXPECT_EQ(2, dialog.m_nOks);
    EXPECT_EQ(1, dialog.OnCommand(BN_CLICKED, CDialog::ID_HELP, nullptr));
    // 1 says that the command was handled, as for Help above, and 0 that the dialog does not know
    // the id.
    EXPECT_EQ(0, dialog.OnCommand(BN_CLICKED, 1002, nullptr));
    dialog.DestroyWindow();
}

TEST_F(GuiDialog, WithoutOwnerOrTemplateNothingIsShown)
{
    CDialog orphan(100, nullptr);
    // The two failures differ: 0 without an owner, -1 when the owner is there but the template is
    // not found.
    EXPECT_EQ(0, orphan.DoModal(GetModuleHandleW(nullptr)));
    EXPECT_EQ(nullptr, orphan.Create());
    CDialog missing(999, m_Owner.GetHandle());
    EXPECT_EQ(-1, missing.DoModal(GetModuleHandleW(nullptr)));
    // No failed attempt may leave a dialog in the map. This also relies on earlier tests having
    // destroyed theirs.
    EXPECT_EQ(nullptr, TK::CMapDlg::GetpFirstDlg());
}

TEST_F(GuiDialog, ColourDialogGivesItsBrushToEveryControl)
{
    TK::CDialogColor dialog(100, m_Owner.GetHandle(), RGB(10, 20, 30));
    HWND hwnd = dialog.Create();
    ASSERT_NE(nullptr, hwnd);
    for (UINT msg : {WM_CTLCOLORDLG, WM_CTLCOLORSTATIC, WM_CTLCOLORBTN, WM_CTLCOLOREDIT}) {
        HDC dc = GetDC(hwnd);
        // A dialog procedure returns the brush itself as the result of the WM_CTLCOLOR messages,
        // so the answer can be read straight from SendMessageW. The dialog's own handle serves as
        // the control in each of them.
        auto brush = reinterpret_cast<HBRUSH>(
            SendMessageW(hwnd, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
        ReleaseDC(hwnd, dc);
        LOGBRUSH info = {};
        // Reading the brush back shows that the result is a live GDI brush, and not merely some
        // value other than zero.
        ASSERT_EQ(static_cast<int>(sizeof(info)), GetObjectW(brush, sizeof(info), &info)) << msg;
        EXPECT_EQ(RGB(10, 20, 30), info.lbColor) << msg;
    }
    dialog.DestroyWindow();
}

TEST_F(GuiDialog, ConfirmBoxComesFromTheToolkitsTemplate)
{
    TK::CDlgConfirm confirm(m_Owner.GetHandle(), L"Delete lesson", L"Delete the lesson for good?");
    TK::CRect okRect;
    // The instance is null, yet the box must appear: its template does not depend on a module
    // named by the caller.
    const INT_PTR result = RunModal(confirm, nullptr, [&] {
        HWND hwnd = confirm.GetHandle();
        ASSERT_NE(nullptr, hwnd);
        wchar_t caption[64] = {};
        GetWindowTextW(hwnd, caption, 64);
        EXPECT_STREQ(L"Delete lesson", caption);
        EXPECT_EQ(L"Delete the lesson for good?", ItemText(hwnd, 15001));
        EXPECT_EQ(L"OK", ItemText(hwnd, IDOK));
        EXPECT_EQ(L"Cancel", ItemText(hwnd, IDCANCEL));
        // The system's question icon is a shared handle, so the same handle in the control proves
        // the same picture.
        EXPECT_EQ(reinterpret_cast<LRESULT>(LoadIconW(nullptr, IDI_QUESTION)),
                  SendDlgItemMessageW(hwnd, 15002, STM_GETIMAGE, IMAGE_ICON, 0));
        // The template's layout in dialog units.
        RECT client;
        GetClientRect(hwnd, &client);
        EXPECT_EQ(DialogUnits(hwnd, 0, 0, 256, 70), TK::CRect(client));
        EXPECT_EQ(DialogUnits(hwnd, 133, 49, 50, 14), ItemRect(hwnd, IDOK));
        EXPECT_EQ(DialogUnits(hwnd, 199, 49, 50, 14), ItemRect(hwnd, IDCANCEL));
        EXPECT_EQ(DialogUnits(hwnd, 45, 18, 196, 25), ItemRect(hwnd, 15001));
        EXPECT_TRUE(GetWindowLongPtrW(GetDlgItem(hwnd, IDOK), GWL_STYLE) & BS_DEFPUSHBUTTON);
        // Painted in the dialogs' colour, where no control lies.
        UpdateWindow(hwnd);
        const TK::CRect blank = DialogUnits(hwnd, 4, 50, 6, 6);
        POINT at = {blank.left, blank.top};
        // The screenshot is read in screen coordinates, and the point is taken 2 pixels inside the
        // blank area to keep off its edge.
        ClientToScreen(hwnd, &at);
        TKTest::CScreenshot screen;
        ASSERT_TRUE(screen.Take());
        EXPECT_EQ(RGB(253, 253, 255), screen.Pixel(at.x + 2, at.y + 2));
        const POINT ok = ItemCentre(hwnd, IDOK);
        // This click ends the modal loop, and its button becomes the result of DoModal.
        TKTest::MouseClick(ok.x, ok.y);
    });
    EXPECT_EQ(IDOK, result);

    // The same object is run a second time: closing clears its handle and leaves it ready for
    // another DoModal.
    const INT_PTR cancelled = RunModal(confirm, nullptr, [&] {
        const POINT cancel = ItemCentre(confirm.GetHandle(), IDCANCEL);
        TKTest::MouseClick(cancel.x, cancel.y);
    });
    EXPECT_EQ(IDCANCEL, cancelled);
    EXPECT_EQ(nullptr, confirm.GetHandle());
}

TEST_F(GuiDialog, ConfirmBoxTakesEnterForOk)
{
    if (!TKTest::IsRunningUnderWine())
        GTEST_SKIP() << "X key events exist only under Wine";
    TK::CDlgConfirm confirm(m_Owner.GetHandle(), L"Question", L"Go on?");
    const INT_PTR result = RunModal(confirm, nullptr, [&] {
        // Enter is sent as a real key, not as a command, so it reaches OK only through the
        // dialog's keyboard handling and its default button.
        TKTest::SendXKeys(confirm.GetHandle(), {"Return"});
    });
    EXPECT_EQ(IDOK, result);
}
