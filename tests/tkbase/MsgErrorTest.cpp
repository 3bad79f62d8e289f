/*
 * Tests TK::CMsgError, whose construction alone builds an error report, shows it in a message box
 * and, on Yes, opens the contact page with the report in its address. CMsgBoxRecorder supplies the
 * answer and keeps the box, while CShellExecRecorder catches the address, so both must exist
 * before the CMsgError is made. COwnerWindow stands for the window to be closed after the error.
 * The expected text is built with the same TK::GetSysInfo call under the same simulated layouts,
 * so it can be compared whole.
 */
#include "tests/support/BuildPaths.h"
#include "tests/support/GuiTest.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/QueryText.h"
#include "tests/support/ShellExecRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "tkbase/MsgError.h"
#include "tkbase/Platform.h"
#include "tkbase/SysInfo.h"
#include "tkbase/WebReport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using TKTest::CMsgBoxRecorder;
using TKTest::CShellExecRecorder;

namespace {

const wchar_t QUESTION[] = L"Do you want to sent this message to development team?";

// A window that counts the WM_CLOSE it receives and does not close.
class COwnerWindow {
public:
    // With HWND_MESSAGE as parent the window is message-only and can't be seen; with null it is a
    // top-level window that can be shown. Registering the class again for a later window fails
    // because the name is taken, and CreateWindowExW then uses the class already there.
    explicit COwnerWindow(HWND parent)
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = &COwnerWindow::Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TastiroMsgErrorOwner";
        RegisterClassW(&wc);
        m_hWnd = CreateWindowExW(0, wc.lpszClassName, L"Owner", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                                 100, parent, nullptr, wc.hInstance, nullptr);
        // Messages sent during CreateWindowExW arrive before this pointer is stored, so Proc has
        // to cope with a null one.
        SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~COwnerWindow() { DestroyWindow(m_hWnd); }
    COwnerWindow(const COwnerWindow&) = delete;
    COwnerWindow& operator=(const COwnerWindow&) = delete;

    HWND Get() const { return m_hWnd; }
    int Closes() const { return m_nCloses; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == WM_CLOSE) {
            auto* self = reinterpret_cast<COwnerWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
            if (self)
                ++self->m_nCloses;
            // DefWindowProcW would destroy the window on WM_CLOSE. Returning here keeps the handle
            // valid for further reports and for the destructor.
            return 0;
        }
        return DefWindowProcW(hwnd, msg, wp, lp);
    }

    HWND m_hWnd = nullptr;
    int m_nCloses = 0;
};

std::wstring SystemInfo()
{
    wchar_t info[TK::SYS_INFO_SIZE];
    TK::GetSysInfo(info);
    return info;
}

std::wstring ExpectedReport(const std::wstring& errorInfo)
{
    return errorInfo + L"\n\n" + SystemInfo();
}

} // namespace

// The report describes the keyboard layouts, which other tests running at
// the same time may change in the real system: these tests use simulated
// ones, so that the report and its expected text see the same layouts.
class MsgError : public testing::Test {
protected:
    // As a fixture member it is built before each test body and destroyed after it, so it covers
    // both the report and the expected text.
    TKTest::CLayoutSimulator m_Layouts{{L"00000409", L"00000407"}};
};
class GuiMsgError : public MsgError {};

TEST_F(MsgError, ShowsTheReportAndAsksWhetherToSendIt)
{
    CMsgBoxRecorder boxes(IDNO);
    CShellExecRecorder opened;
    TK::CMsgError(L"A()", L"B()");

    ASSERT_EQ(1u, boxes.Calls().size());
    const TKTest::MsgBoxCall& box = boxes.Calls()[0];
    EXPECT_EQ(ExpectedReport(L" Object: A()\n Error: B()") + L"\n\n" + QUESTION, box.text);
    EXPECT_EQ(L"System Error", box.caption);
    EXPECT_EQ(static_cast<UINT>(MB_YESNO), box.Buttons());
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), box.Icon());
    EXPECT_EQ(nullptr, box.owner);
    EXPECT_TRUE(opened.Targets().empty());
}

TEST_F(MsgError, ParametersAreAddedAsTheirOwnLine)
{
    // A null param means that no Param line may appear, which holds for an empty text as well as
    // for a missing parameter.
    struct Case {
        const char* name;
        std::function<void()> report;
        const wchar_t* param;
    };
    // The casts and ul suffixes choose the overload. An unsigned long made from -1 must be shown
    // as -1, not as 4294967295, and two numbers are joined by a colon, 3 and 12 giving 3:12.
    const Case cases[] = {
        {"text", [] { TK::CMsgError(L"A()", L"B()", L"file.sta", nullptr); }, L"file.sta"},
        {"empty text", [] { TK::CMsgError(L"A()", L"B()", L"", nullptr); }, nullptr},
        {"no parameter", [] { TK::CMsgError(L"A()", L"B()", static_cast<HWND>(nullptr)); },
         nullptr},
        {"number", [] { TK::CMsgError(L"A()", L"B()", 7ul, nullptr); }, L"7"},
        {"-1 as number", [] { TK::CMsgError(L"A()", L"B()", static_cast<unsigned long>(-1), nullptr); },
         L"-1"},
        {"two numbers", [] { TK::CMsgError(L"A()", L"B()", 3ul, 12ul, nullptr); }, L"3:12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round, so that the box of this case is Calls()[0].
        CMsgBoxRecorder boxes(IDNO);
        c.report();
        ASSERT_EQ(1u, boxes.Calls().size());
        std::wstring info = L" Object: A()\n Error: B()";
        if (c.param)
            info += std::wstring(L"\n Param: ") + c.param;
        EXPECT_EQ(ExpectedReport(info) + L"\n\n" + QUESTION, boxes.Calls()[0].text);
    }
}

TEST_F(MsgError, LongTextsAreCutToTheirAreas)
{
    CMsgBoxRecorder boxes(IDNO);
    const std::wstring longObject(300, L'o');
    // The cut falls inside the pair: it goes whole.
    const std::wstring error = std::wstring(254, L'e') + L"\U0001F600";
    TK::CMsgError(longObject.c_str(), error.c_str());
    ASSERT_EQ(1u, boxes.Calls().size());
    // Each text keeps at most 255 characters. The 300 o's shrink to 255; the error has 254 e's
    // plus a surrogate pair, 256 units, and a cut at 255 would leave half a pair, so only the e's
    // remain.
    const std::wstring info =
        L" Object: " + std::wstring(255, L'o') + L"\n Error: " + std::wstring(254, L'e');
    EXPECT_EQ(ExpectedReport(info) + L"\n\n" + QUESTION, boxes.Calls()[0].text);
}

TEST_F(MsgError, YesSendsTheReportToTheContactPage)
{
    CMsgBoxRecorder boxes(IDYES);
    CShellExecRecorder opened;
    TK::CMsgError(L"CTastiroApp::LoadUser()", L"m_pDoc->Load()", L"a&b=c#d", nullptr);

    ASSERT_EQ(1u, opened.Targets().size());
    const std::wstring& address = opened.Targets()[0];
    EXPECT_EQ(TK::GetWebPage(TK::WEB_PAGE_CONTACTS), TKTest::QueryPage(address));
    // The version is that of the program beside the running one.
    ASSERT_TRUE(TKTest::FileExists(TKTest::GetTestProgramFolder() + L"tastiro.exe"));
    // The parameter contains &, = and #, which separate the parts of an address. It comes back
    // unchanged only if the report was escaped. The text field holds the report without the
    // question asked in the box.
    const std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {L"errors", L"1"},
        {L"ver", TASTIRO_TEST_VERSION},
        {L"text", ExpectedReport(L" Object: CTastiroApp::LoadUser()\n Error: m_pDoc->Load()\n"
                                 L" Param: a&b=c#d")},
    };
    EXPECT_EQ(expected, TKTest::QueryFields(address)) << TKTest::Narrow(address);
}

TEST_F(MsgError, AnOwnerWindowIsClosedWhateverTheAnswer)
{
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        COwnerWindow owner(HWND_MESSAGE);
        ASSERT_NE(nullptr, owner.Get());
        CMsgBoxRecorder boxes(answer);
        CShellExecRecorder opened;
        TK::CMsgError(L"A()", L"B()", 7ul, owner.Get());
        EXPECT_EQ(nullptr, boxes.Calls().at(0).owner); // the box itself has none
        EXPECT_EQ(answer == IDYES ? 1u : 0u, opened.Targets().size());
        // Messages are pumped here because a WM_CLOSE that was posted reaches the window only
        // through the message loop.
        EXPECT_TRUE(TKTest::PumpUntil([&] { return owner.Closes() > 0; }, 2000));
        EXPECT_EQ(1, owner.Closes());
    }
}

TEST_F(GuiMsgError, YesHidesTheOwner)
{
    COwnerWindow owner(nullptr);
    ShowWindow(owner.Get(), SW_SHOWNOACTIVATE);
    TKTest::PumpMessages();
    // Without this the later check for a hidden window would prove nothing.
    ASSERT_TRUE(IsWindowVisible(owner.Get()));
    {
        // The block removes the No recorder before the Yes recorder is made. Answering No must
        // leave the owner visible.
        CMsgBoxRecorder boxes(IDNO);
        TK::CMsgError(L"A()", L"B()", owner.Get());
        EXPECT_TRUE(IsWindowVisible(owner.Get()));
    }
    CMsgBoxRecorder boxes(IDYES);
    CShellExecRecorder opened;
    TK::CMsgError(L"A()", L"B()", owner.Get());
    EXPECT_FALSE(IsWindowVisible(owner.Get()));
    EXPECT_EQ(1u, opened.Targets().size());
    // Two reports were made with this owner, one answered No and one Yes, and each asks it to
    // close once.
    EXPECT_TRUE(TKTest::PumpUntil([&] { return owner.Closes() == 2; }, 2000));
}
