// The results dialog at the end of a lesson typed through the main window:
// its three pages, Enter and Esc, its remembered place, the records sent
// and its help page.
#include "tests/app/DialogRig.h"
#include "tests/app/TypingRig.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ShellExecRecorder.h"
#include "tests/support/TestText.h"

#include "app/dialogs/DlgLastInfo.h"
#include "app/dialogs/DlgLastStatistics.h"
#include "app/dialogs/DlgLastText.h"
#include "app/dialogs/DlgResults.h"
#include "app/res/Resource.h"

#include "tkbase/TimeText.h"
#include "tkbase/WebReport.h"
#include "tktutor/model/Lap.h"
#include "tktutor/model/LapList.h"
#include "tktutor/views/ViewGraph.h"
#include "tktutor/views/ViewScore.h"
#include "tkui/Edit.h"
#include "tkui/Graph.h"
#include "tkui/GraphList.h"
#include "tkui/Tab.h"
#include "tkui/TabCtrl.h"

#include <gtest/gtest.h>

#include <richedit.h>

#include <string>

using TKTest::CellText;
using TKTest::Ch;
using TKTest::CModalDriver;
using TKTest::CTypingRig;

namespace {

// The cast gives null for a dialog of another class, so the checks assert on the result before
// they use it.
CDlgResults* Results(HWND dialog)
{
    return dynamic_cast<CDlgResults*>(TK::CMapDlg::Lookup(dialog));
}

// Fixture for tests that share one typing rig. A test calls Begin first, then either types the
// lesson to its end, which opens the dialog from the main window, or opens it itself through
// RunDirect.
class GuiResultsDialog : public testing::Test {
protected:
    // Members are built in the order they are declared, so the layout simulator is in place before
    // the rig is fetched. Loading RichEd20 registers the rich edit window classes, without which
    // the text page could not create its control.
    GuiResultsDialog() : m_Rig(CTypingRig::Get()), m_hRichEdit(LoadLibraryW(L"RichEd20"))
    {
        m_Lang.CreateKey("Results", L"Results");
        // The text differs from its key here and in some lines below, so a check for "Repeat"
        // shows that the button was filled from this table and not with the key.
        m_Lang.CreateKey("BackLesson", L"Repeat");
        m_Lang.CreateKey("NextLesson", L"Next");
        m_Lang.CreateKey("Records", L"Records");
        m_Lang.CreateKey("Statistic", L"Statistic");
        m_Lang.CreateKey("Text", L"Text");
        m_Lang.CreateKey("Characters", L"Characters");
        m_Lang.CreateKey("LastLesson", L"Before");
        m_Lang.CreateKey("CurrentLesson", L"Now");
        m_Lang.CreateKey("Space", L"Space");
    }
    ~GuiResultsDialog() override
    {
        // The main window was given a pointer to m_Lang, so the rig is released here, in the body,
        // while m_Lang and m_Sim still exist; members are destroyed only after the body ends.
        CTypingRig::Release();
        FreeLibrary(m_hRichEdit);
    }

    // The lesson on screen with the skins in place, typing begun.
    void Begin(const std::vector<std::wstring>& lessons)
    {
        m_Rig.Start(lessons);
        TKTest::CopyProgramFiles(m_Rig);
        m_Rig.Main().SetpLangTable(&m_Lang);
        // No lesson used here starts with "q". The key just ends the pause and is not counted as a
        // mistake: the second attempt below also starts with it and lists no mistyped character.
        m_Rig.Press(Ch(L'q'));
        ASSERT_EQ(0, m_Rig.Main().GetPause());
    }

    // The dialog over the rig's document and list, driven by `action`.
    INT_PTR RunDirect(const CModalDriver::Action& action)
    {
        // The driver must exist before DoModal, which returns only once the dialog has closed. The
        // action therefore has to close the dialog itself, as the callers do with IDOK or
        // IDCANCEL.
        CModalDriver driver({action});
        CDlgResults results(&m_Rig.Main(), &m_Rig.Doc(), m_Rig.Doc().GetCurrent());
        const INT_PTR result = results.DoModal();
        EXPECT_EQ(1u, driver.Handled());
        return result;
    }

    TKTest::CLayoutSimulator m_Sim;
    CTypingRig& m_Rig;
    TK::CIniTable m_Lang;
    HMODULE m_hRichEdit; // the program loads it at start
};

// Row `row` of the statistic page's table: name, speed, accuracy, time.
std::vector<std::wstring> StatisticRow(CDlgResults& results, unsigned long row)
{
    // Row 0 holds the attempt before and row 1 the one just made.
    TK::CTableChart& chart = results.GetStatisticsPage()->GetScore()->GetScore().GetChart();
    std::vector<std::wstring> cells;
    for (unsigned long column = 0; column < 4; ++column)
        cells.push_back(CellText(chart, column, row));
    return cells;
}

// Builds the expected row from the attempt itself, because speed and time depend on how fast the
// test ran and cannot be written down as fixed numbers. An accuracy of 50 becomes "50%", while the
// speed stays a bare number.
std::vector<std::wstring> AttemptRow(const wchar_t* name, const TK::CLap& lap)
{
    wchar_t time[TK::TIME_TEXT_SIZE];
    SYSTEMTIME total = lap.GetTotalTime();
    TK::FormatToTimeW(time, total, 2, L"m", L"c");
    return {name, std::to_wstring(lap.GetSpeedCPM()), std::to_wstring(lap.GetAccuracy()) + L"%",
            time};
}

// The rich edit's format of character `i`.
CHARFORMAT2W CharFormat(TK::CEdit& edit, long i)
{
    CHARFORMAT2W format = {};
    // The control tells the versions of this structure apart by its size, so cbSize has to be set
    // before the message is sent.
    format.cbSize = sizeof(format);
    // SCF_SELECTION reports on the selected text, so exactly one character is selected; a wider
    // selection could mix marked and plain text. The selection stays moved afterwards.
    edit.SetSelect(i, i + 1);
    SendMessageW(edit.GetHandle(), EM_GETCHARFORMAT, SCF_SELECTION,
                 reinterpret_cast<LPARAM>(&format));
    return format;
}

} // namespace

// Two attempts at one lesson: the first compared with zeros, repeated with
// Enter; the second compared with the first, left with Esc for the next
// lesson. The text and characters pages show the attempt just made.
TEST_F(GuiResultsDialog, PagesShowTheAttemptsEnterRepeatsEscGoesOn)
{
    Begin({L"ab", L"cd"});
    // The reference is used by both checks: repeating the lesson adds the second attempt to this
    // same list.
    TK::CLapList& list = *m_Rig.Doc().GetCurrent();
    int step = 0;
    auto checkFirst = [&](HWND dialog) {
        CDlgResults* results = Results(dialog);
        ASSERT_NE(nullptr, results);
        // Counted only after the cast has succeeded, so the test body can tell from the number
        // whether the check really ran on a results dialog.
        ++step;
        EXPECT_EQ(L"Results", TKTest::WindowText(dialog));
        EXPECT_EQ(L"Repeat", TKTest::ItemText(dialog, IDOK));
        EXPECT_EQ(L"Next", TKTest::ItemText(dialog, IDCANCEL));
        EXPECT_EQ(L"Records", TKTest::ItemText(dialog, IDC_RECORDS));
        ASSERT_NE(nullptr, results->GetTabCtrl());
        ASSERT_EQ(3u, results->GetTabCtrl()->GetCount());
        EXPECT_EQ(L"Characters", TKTest::WindowText(results->GetTabCtrl()->GetTab(2)->GetHandle()));
        EXPECT_EQ(0u, results->GetTabCtrl()->GetCheckNum());
        EXPECT_TRUE(IsWindowVisible(results->GetStatisticsPage()->GetHandle()));
        EXPECT_FALSE(IsWindowVisible(results->GetTextPage()->GetHandle()));

        // The finished attempt is already in the list when the dialog opens, so the expected row
        // can be read from it.
        ASSERT_EQ(1ul, list.GetCount());
        ASSERT_NE(nullptr, results->GetStatisticsPage()->GetScore());
        // With no earlier attempt the cells are bare zeros, without the percent sign or the time
        // units that AttemptRow would give.
        EXPECT_EQ((std::vector<std::wstring>{L"Before", L"0", L"0", L"0"}), StatisticRow(*results, 0));
        EXPECT_EQ(AttemptRow(L"Now", *list.Get(0)), StatisticRow(*results, 1));
        TK::CViewGraph* graph = results->GetStatisticsPage()->GetGraph();
        ASSERT_NE(nullptr, graph);
        const TK::CGraphList* speed = graph->GetGraphic().GetpSpeed();
        ASSERT_EQ(2u, speed->GetCount());
        EXPECT_EQ(0, speed->GetItem(0)->GetY()) << "a zero dot stands for the missing attempt";
        // Points count from zero: the zero dot is 0 and the attempt just made is 1.
        EXPECT_EQ(1u, graph->GetActivePointCourse());

        // The text page: "ab" with the mistyped "a" marked.
        SendMessageW(dialog, WM_COMMAND, IDC_TAB_TEXT, 0);
        // SendMessageW returns after the command has been handled, so the page change can be
        // checked at once without pumping messages.
        EXPECT_EQ(1u, results->GetTabCtrl()->GetCheckNum());
        EXPECT_TRUE(IsWindowVisible(results->GetTextPage()->GetHandle()));
        EXPECT_FALSE(IsWindowVisible(results->GetStatisticsPage()->GetHandle()));
        TK::CEdit* edit = results->GetTextPage()->GetEdit();
        ASSERT_NE(nullptr, edit);
        EXPECT_EQ(L"ab", TKTest::WindowText(edit->GetHandle()));
        const CHARFORMAT2W marked = CharFormat(*edit, 0);
        const CHARFORMAT2W plain = CharFormat(*edit, 1);
        EXPECT_TRUE(marked.dwEffects & CFE_BOLD);
        EXPECT_EQ(static_cast<COLORREF>(CDlgLastText::MISTYPED_COLOUR), marked.crBackColor);
        EXPECT_FALSE(plain.dwEffects & CFE_BOLD);
        EXPECT_EQ(RGB(255, 255, 255), plain.crBackColor);
        EXPECT_STREQ(L"Courier New", plain.szFaceName);
        // Rich edit heights are in twips, twenty to a point, so 270 is 13.5 points.
        EXPECT_EQ(270, plain.yHeight);

        // The characters page: the mistyped "a" alone.
        SendMessageW(dialog, WM_COMMAND, IDC_TAB_CHARACTERS, 0);
        ASSERT_NE(nullptr, results->GetInfoPage()->GetScore());
        TK::CTableChart& chart = results->GetInfoPage()->GetScore()->GetScore().GetChart();
        // Characters typed without a mistake get no row, so "b" is missing here and the graph
        // below has one entry.
        EXPECT_EQ(1u, chart.GetNumRow());
        EXPECT_EQ(L"1", CellText(chart, 0, 0));
        EXPECT_EQ(L"a", CellText(chart, 1, 0));
        EXPECT_EQ(L"1", CellText(chart, 2, 0));
        EXPECT_EQ(L"1", CellText(chart, 4, 0));
        EXPECT_EQ(1u, results->GetInfoPage()->GetGraph()->GetGraphic().GetpLetters()->GetCount());
        EXPECT_EQ(TK::CViewGraph::TAB_LESSON, results->GetInfoPage()->GetGraph()->GetActiveNumTab());
    };
    auto checkSecond = [&](HWND dialog) {
        CDlgResults* results = Results(dialog);
        ASSERT_NE(nullptr, results);
        ++step;
        ASSERT_EQ(2ul, list.GetCount());
        EXPECT_EQ(AttemptRow(L"Before", *list.Get(0)), StatisticRow(*results, 0));
        EXPECT_EQ(AttemptRow(L"Now", *list.Get(1)), StatisticRow(*results, 1));
        EXPECT_EQ(0u, results->GetInfoPage()->GetScore()->GetScore().GetChart().GetNumRow())
            << "no character was mistyped";
    };
    // Whatever the checks found, the keys end the dialog.
    CModalDriver driver({[&](HWND dialog) {
                             // A failed ASSERT leaves checkFirst alone, not this lambda, so the
                             // key is still sent. An open modal dialog would keep Press below from
                             // returning.
                             checkFirst(dialog);
                             TKTest::PressDialogKey(dialog, VK_RETURN);
                         },
                         [&](HWND dialog) {
                             checkSecond(dialog);
                             TKTest::PressDialogKey(dialog, VK_ESCAPE);
                         }});
    // "x" is wrong where "a" is due, which gives the one mistake; "a" and "b" then finish the
    // lesson. The dialog opens and closes inside this call, so step is already 1 on the next line.
    m_Rig.Press({Ch(L'x'), Ch(L'a'), Ch(L'b')});
    ASSERT_EQ(1, step);
    EXPECT_EQ(m_Rig.LessonId(0), m_Rig.Doc().GetLessonID()) << "Enter repeats the lesson";
    // The repeated lesson waits for a key again, so "q" starts it as in Begin, and "a" and "b"
    // finish it without a mistake.
    m_Rig.Press({Ch(L'q'), Ch(L'a'), Ch(L'b')});
    ASSERT_EQ(2, step);
    EXPECT_EQ(m_Rig.LessonId(1), m_Rig.Doc().GetLessonID()) << "Esc goes on";
    EXPECT_EQ(0u, driver.Unexpected());
}

// The first opening stores the window's own rectangle (one pixel wider);
// closing stores where it was; the next opening comes back there.
TEST_F(GuiResultsDialog, ComesBackWhereItWasClosed)
{
    Begin({L"ab"});
    CWinPos& place = *m_Rig.Doc().GetWinPos();
    ASSERT_EQ(TK::CRect(0, 0, 0, 0), place.m_ResultsDlg);
    RECT shown = {};
    EXPECT_EQ(CDlgResults::NEXT_LESSON, RunDirect([&](HWND dialog) {
                  // Taken before the move, so it holds where the dialog opened and not where the
                  // test puts it.
                  GetWindowRect(dialog, &shown);
                  MoveWindow(dialog, 40, 50, 600, 420, TRUE);
                  TKTest::ClickDialogButton(dialog, IDCANCEL);
              }));
    EXPECT_NE(0, shown.left);
    // MoveWindow takes a width and a height while the stored place has edges: 40 + 600 = 640 and
    // 50 + 420 = 470.
    EXPECT_EQ(TK::CRect(40, 50, 640, 470), place.m_ResultsDlg);
    EXPECT_EQ(CDlgResults::BACK_LESSON, RunDirect([&](HWND dialog) {
                  GetWindowRect(dialog, &shown);
                  // Smaller than the smallest size is refused.
                  MoveWindow(dialog, 40, 50, 100, 100, TRUE);
                  TKTest::ClickDialogButton(dialog, IDOK);
              }));
    // The second opening matches the stored rectangle exactly; the extra pixel of the first
    // opening is not added again.
    EXPECT_EQ(TK::CRect(40, 50, 640, 470), TK::CRect(shown));
    EXPECT_LE(CDlgResults::MIN_WIDTH, place.m_ResultsDlg.right - place.m_ResultsDlg.left);
    EXPECT_LE(CDlgResults::MIN_HEIGHT, place.m_ResultsDlg.bottom - place.m_ResultsDlg.top);
}

// The records button opens the statistics page with the last attempt and
// the user's nick, and leaves the dialog open; without an attempt only the
// nick goes. F1 and the help command open the dialog's page.
TEST_F(GuiResultsDialog, RecordsAreSentAndHelpIsShown)
{
    Begin({L"abc"});
    const std::wstring nick = m_Rig.Doc().GetHeader()->GetNick();
    // Each value brings its own "&", so the address goes on with "?&" after the page.
    const std::wstring page = TK::GetWebPage(TK::WEB_PAGE_STATISTICS) + L"?";
    {
        // The inner block ends this recorder before the second one is made, so each counts from
        // zero.
        TKTest::CShellExecRecorder shell;
        RunDirect([&](HWND dialog) {
            SendMessageW(dialog, WM_COMMAND, IDC_RECORDS, 0);
            TKTest::ClickDialogButton(dialog, IDCANCEL);
        });
        ASSERT_EQ(1u, shell.Targets().size());
        EXPECT_EQ(page + L"&n=" + nick, shell.Targets()[0]) << "no attempt, no values";
    }
    {
        // Enter repeats the lesson, so GetCurrent below still gives the list that holds this
        // attempt.
        CModalDriver typing({[](HWND dialog) { TKTest::PressDialogKey(dialog, VK_RETURN); }});
        m_Rig.Press({Ch(L'a'), Ch(L'b'), Ch(L'c')});
        EXPECT_EQ(1u, typing.Handled());
    }
    TK::CLapList& list = *m_Rig.Doc().GetCurrent();
    ASSERT_EQ(1ul, list.GetCount());
    const TK::CLap& lap = *list.Get(0);

    TKTest::CShellExecRecorder shell;
    TKTest::CHelpRecorder help;
    RunDirect([&](HWND dialog) {
        SendMessageW(dialog, WM_COMMAND, IDC_RECORDS, 0);
        SendMessageW(dialog, WM_COMMAND, TK::CDialog::ID_HELP, 0);
        SendMessageW(dialog, WM_HELP, 0, 0);
        EXPECT_TRUE(IsWindowVisible(dialog));
        TKTest::ClickDialogButton(dialog, IDCANCEL);
    });
    ASSERT_EQ(1u, shell.Targets().size());
    const std::wstring& address = shell.Targets()[0];
    EXPECT_EQ(page, address.substr(0, page.size()));
    // The parts are searched for one by one, so their order is free. For "&r=" only its presence
    // is checked, and "&l=3" is the length of "abc".
    for (const std::wstring& part : std::vector<std::wstring>
         {L"&r=", L"&n=" + nick, L"&w=" + std::to_wstring(lap.GetSpeedWPM()),
          L"&a=" + std::to_wstring(lap.GetAccuracy()), L"&l=3",
          L"&t=" + std::to_wstring(lap.GetTotalTimeSec())})
        EXPECT_NE(std::wstring::npos, address.find(part)) << TKTest::Narrow(part);
    // Two entries, one for the help command and one for WM_HELP, which Windows sends for F1.
    EXPECT_EQ((std::vector<std::wstring>{L"manual-dialog-results.html",
                                         L"manual-dialog-results.html"}),
              help.Pages());
}

// The cases step through the rules: under 200 characters gives 4, too few kinds of character 3,
// one character too frequent 2, and otherwise 1.
TEST(ResultsRecords, TheLessonClassFollowsLengthAndCharacters)
{
    const std::wstring balanced = [] {
        std::wstring text;
        // The piece has 27 characters, so the loop stops at 243, nine rounds. Each character then
        // makes up 9 of 243, about 3.7 %. With 60 more "e" in front, "e" reaches 69 of 303, about
        // 22.8 %, which is over the 17 % limit.
        while (text.size() < 240)
            text += L"abcdefghijklmnopqrstuvwxyz ";
        return text;
    }();
    struct Case {
        std::wstring text;
        // The distinct characters are passed beside the text. The case with eleven of them pairs
        // 220 characters, which run through the whole alphabet, with just "a" to "k" here.
        const wchar_t* symbols;
        const wchar_t* lessonClass;
        const char* what;
    } cases[] = {
        {std::wstring(150, L'a'), L"a", L"4", "150 characters, whatever they are"},
        {std::wstring(199, L'x'), L"x", L"4", "just under 200"},
        {std::wstring(200, L'a'), L"a", L"3", "200 characters of one kind"},
        {balanced.substr(0, 11 * 20), L"abcdefghijk", L"3", "eleven distinct characters"},
        {balanced, L"abcdefghijklmnopqrstuvwxyz ", L"1", "no character above 17 %"},
        {std::wstring(60, L'e') + balanced, L"abcdefghijklmnopqrstuvwxyz ", L"2",
         "one letter above 17 %"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.lessonClass, CDlgResults::GetLessonClass(c.text.c_str(), c.symbols))
            << c.what;
}
