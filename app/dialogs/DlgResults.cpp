/*
 * Shows how the last attempt went and lets the user repeat the lesson, send the result or go on.
 * OnInitDialog builds the tab strip and three child pages over the same document and attempt list,
 * sets the texts, places the window and shows the first page. Tab clicks arrive in OnCommand,
 * which has ShowPage switch the pages; OnSize lays out strip, pages and buttons. Document and list
 * must be set before DoModal, since OnInitDialog builds nothing without them.
 */
#include "app/dialogs/DlgResults.h"

#include "app/core/HelpFile.h"
#include "app/core/MainWnd.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DialogCommon.h"
#include "app/dialogs/DlgLastInfo.h"
#include "app/dialogs/DlgLastStatistics.h"
#include "app/dialogs/DlgLastText.h"
#include "app/res/Resource.h"

#include "tkbase/WebReport.h"
#include "tktutor/model/Lap.h"
#include "tktutor/model/LapList.h"
#include "tktutor/model/Lesson.h"
#include "tktutor/model/StatLetterList.h"
#include "tkui/Tab.h"
#include "tkui/TabCtrl.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace {

const int kButtons[] = {IDOK, IDC_RECORDS, IDCANCEL};

enum { TAB_HEIGHT = 26, MIN_BUTTON_WIDTH = 100 };

} // namespace

CDlgResults::CDlgResults(CMainWnd* mainWnd) : CDlgResults(mainWnd, nullptr, nullptr) {}

CDlgResults::CDlgResults(CMainWnd* mainWnd, CTastiroDoc* doc, TK::CLapList* list)
    : CDialogColor(IDD_RESULTS, mainWnd ? mainWnd->GetHandle() : nullptr, DIALOG_COLOUR),
      m_pMainWnd(mainWnd), m_pDoc(doc), m_pList(list)
{
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs the full types.
CDlgResults::~CDlgResults() {}

INT_PTR CDlgResults::DoModal()
{
    return CDialog::DoModal(GetModuleHandleW(nullptr));
}

std::wstring CDlgResults::Text(const char* key) const
{
    return LangText(m_pMainWnd ? m_pMainWnd->GetpLangTable() : nullptr, key);
}

INT_PTR CDlgResults::MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The tabs are owner-drawn buttons of this dialog: their pictures are
    // theirs to draw.
    if (msg == WM_DRAWITEM) {
        // Windows sends WM_DRAWITEM to the owner, so the tab is found by its window handle. A draw
        // for another control, or one before the strip exists, goes on to the base class.
        const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (m_pTabCtrl && item) {
            for (size_t n = 0; n < m_pTabCtrl->GetCount(); ++n) {
                TK::CTab* tab = m_pTabCtrl->GetTab(n);
                if (tab && tab->GetHandle() == item->hwndItem)
                    return tab->DrawItem(const_cast<DRAWITEMSTRUCT*>(item));
            }
        }
    }
    return CDialogColor::MessageLoop(msg, wParam, lParam);
}

INT_PTR CDlgResults::OnInitDialog()
{
    if (!m_pDoc || !m_pMainWnd || !m_pList)
        return 0;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::wstring folder = UserSkinFolder(m_pDoc, L"1004.bmp");

    m_pTabCtrl.reset(new TK::CTabCtrl);
    RECT strip = {0, 0, 1, TAB_HEIGHT};
    m_pTabCtrl->Create(instance, m_hWnd, WS_VISIBLE, strip, IDC_RESULTS_TABS);
    m_pTabCtrl->SetBackImg((folder + L"1000.bmp").c_str());
    m_pTabCtrl->AddTab(IDC_TAB_STATISTIC, (folder + L"1004.bmp").c_str(), Text("Statistic").c_str());
    m_pTabCtrl->AddTab(IDC_TAB_TEXT, (folder + L"1007.bmp").c_str(), Text("Text").c_str());
    m_pTabCtrl->AddTab(IDC_TAB_CHARACTERS, (folder + L"1002.bmp").c_str(),
                       Text("Characters").c_str());
    m_pTabCtrl->SetCheck(IDC_TAB_STATISTIC);

    const TK::CIniTable* lang = m_pMainWnd->GetpLangTable();
    m_pStatistics.reset(new CDlgLastStatistics(m_hWnd, m_pDoc, m_pList, lang));
    m_pText.reset(new CDlgLastText(m_hWnd, m_pDoc, m_pList));
    m_pInfo.reset(new CDlgLastInfo(m_hWnd, m_pDoc, m_pList, lang));
    // The pages get their windows before OnTranslate, whose OnSize gives a size only to pages that
    // have one.
    m_pStatistics->Create();
    m_pText->Create();
    m_pInfo->Create();

    // The texts first: the buttons' widths and the smallest size follow.
    OnTranslate();
    const TK::CRect current = WindowRect(m_hWnd);
    const TK::CRect wider(current.left, current.top, current.right + 1, current.bottom);
    const TK::CRect place = m_pDoc->GetWinPos()->GetRect(CWinPos::DLG_RESULTS, wider);
    MoveWindow(&place, TRUE);
    RECT client = {};
    GetClientRect(m_hWnd, &client);
    OnSize(SIZE_RESTORED, client.right, client.bottom);
    ShowPage(IDC_TAB_STATISTIC);
    // Enter is the default button's, whatever page is shown.
    SetFocus(GetDlgItem(m_hWnd, IDOK));
    // Zero keeps the focus just set; after a nonzero answer to WM_INITDIALOG Windows would set the
    // focus itself.
    return 0;
}

void CDlgResults::OnTranslate()
{
    SetWindowTextW(Text("Results").c_str());
    SetItemText(m_hWnd, IDOK, Text("BackLesson"));
    SetItemText(m_hWnd, IDCANCEL, Text("NextLesson"));
    SetItemText(m_hWnd, IDC_RECORDS, Text("Records"));
    if (m_pTabCtrl) {
        // In the order of the AddTab calls in OnInitDialog, as a tab gets its text by position.
        const char* keys[] = {"Statistic", "Text", "Characters"};
        for (size_t n = 0; n < m_pTabCtrl->GetCount() && n < 3; ++n)
            if (TK::CTab* tab = m_pTabCtrl->GetTab(n))
                ::SetWindowTextW(tab->GetHandle(), Text(keys[n]).c_str());
    }
    // New texts change the widths the buttons need, so the layout is redone at the present client
    // size.
    RECT client = {};
    GetClientRect(m_hWnd, &client);
    OnSize(SIZE_RESTORED, client.right, client.bottom);
}

void CDlgResults::ShowPage(UINT tab)
{
    if (m_pTabCtrl)
        m_pTabCtrl->SetCheck(tab);
    const struct {
        UINT tab;
        TK::CDialog* page;
    } pages[] = {{IDC_TAB_STATISTIC, m_pStatistics.get()},
                 {IDC_TAB_TEXT, m_pText.get()},
                 {IDC_TAB_CHARACTERS, m_pInfo.get()}};
    // A value that matches none of the three tabs hides every page; pages without a window are
    // skipped.
    for (const auto& p : pages)
        if (p.page && p.page->GetHandle())
            p.page->ShowWindow(p.tab == tab ? SW_SHOW : SW_HIDE);
}

INT_PTR CDlgResults::OnCommand(UINT code, UINT id, HWND control)
{
    switch (id) {
    case IDC_TAB_STATISTIC:
    case IDC_TAB_TEXT:
    case IDC_TAB_CHARACTERS:
        ShowPage(id);
        return 1;
    case IDC_RECORDS:
        SendRecords();
        return 1;
    case IDOK:
    case IDCANCEL:
        // Stored while the window still exists. The id becomes DoModal's result: IDOK is 1 and
        // IDCANCEL is 2, the values of BACK_LESSON and NEXT_LESSON.
        StoreRect();
        EndDialog(m_hWnd, id);
        return 1;
    default:
        return CDialogColor::OnCommand(code, id, control);
    }
}

void CDlgResults::StoreRect()
{
    if (m_pDoc)
        m_pDoc->GetWinPos()->SetRect(CWinPos::DLG_RESULTS, WindowRect(m_hWnd));
}

int CDlgResults::ButtonsWidth() const
{
    // Two side margins of 16 and two gaps of 8 make 48, so three buttons of 100 need 348.
    int sum = 2 * BUTTON_SIDE + 2 * BUTTON_GAP;
    for (int id : kButtons)
        sum += ButtonWidthForText(m_hWnd, id, MIN_BUTTON_WIDTH);
    return sum;
}

INT_PTR CDlgResults::OnSize(UINT, int width, int height)
{
    if (m_pTabCtrl && m_pTabCtrl->GetHandle()) {
        RECT strip = WindowRect(m_pTabCtrl->GetHandle());
        // From screen to client coordinates, which MoveWindow expects for a child; the rectangle
        // is converted as two points. The strip keeps its place and height and runs to the right
        // edge.
        MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&strip), 2);
        ::MoveWindow(m_pTabCtrl->GetHandle(), strip.left, strip.top,
                     std::max(0, width - static_cast<int>(strip.left)), strip.bottom - strip.top,
                     TRUE);
    }
    // At a client height of 300 the page is 207 high, from 36 to 243, which leaves 57 below it for
    // the buttons. A client area lower than 93 gives height 0, not a negative one.
    const RECT page = {0, PAGE_TOP, width, std::max(0, height - PAGE_BOTTOM_SPACE)};
    for (TK::CDialog* p : {static_cast<TK::CDialog*>(m_pStatistics.get()),
                           static_cast<TK::CDialog*>(m_pText.get()),
                           static_cast<TK::CDialog*>(m_pInfo.get())})
        if (p && p->GetHandle())
            ::MoveWindow(p->GetHandle(), page.left, page.top, page.right,
                         std::max(0, height - PAGE_BOTTOM_SPACE), TRUE);

    // Each button as wide as its text needs: 1 at the left, 2 at the
    // right, the records centred.
    for (int id : kButtons) {
        HWND button = GetDlgItem(m_hWnd, id);
        if (!button)
            continue;
        RECT r = WindowRect(button);
        const int w = ButtonWidthForText(m_hWnd, id, MIN_BUTTON_WIDTH);
        const int h = r.bottom - r.top;
        // With a client width of 600 and buttons of 100 the left edges are 16, 250 and 484.
        int x = BUTTON_SIDE;
        if (id == IDCANCEL)
            x = width - w - BUTTON_SIDE;
        else if (id == IDC_RECORDS)
            x = (width - w) / 2;
        ::MoveWindow(button, x, height - h - BUTTON_BOTTOM, w, h, TRUE);
    }
    InvalidateRect(m_hWnd, nullptr, TRUE);
    return 0;
}

INT_PTR CDlgResults::OnGetMinMaxInfo(MINMAXINFO* info)
{
    if (!info)
        return 0;
    // Wide enough for the three buttons in every language.
    RECT frame = {0, 0, 0, 0};
    // An empty client rectangle grows to the bare frame, whose width is added because tracking
    // sizes count the whole window. Three buttons of 150 need 498; with a frame of 16 the smallest
    // width is 514 instead of 400.
    AdjustWindowRectEx(&frame, GetWindowLongW(m_hWnd, GWL_STYLE), FALSE,
                       GetWindowLongW(m_hWnd, GWL_EXSTYLE));
    const int buttons = m_hWnd ? ButtonsWidth() + (frame.right - frame.left) : 0;
    info->ptMinTrackSize.x = std::max<LONG>(MIN_WIDTH, buttons);
    info->ptMinTrackSize.y = MIN_HEIGHT;
    // Wide texts can push the minimum past MAX_WIDTH; the maximum then follows, so that it never
    // lies below the minimum.
    info->ptMaxTrackSize.x = std::max<LONG>(MAX_WIDTH, info->ptMinTrackSize.x);
    info->ptMaxTrackSize.y = MAX_HEIGHT;
    return 0;
}

INT_PTR CDlgResults::OnHelp()
{
    ShowHelpPage(L"manual-dialog-results.html");
    return 1;
}

void CDlgResults::DoApply()
{
    CDialogColor::DoApply();
    if (m_pMainWnd)
        m_pMainWnd->ApplyOptions();
}

// A null text or one of 199 characters gives "4" before any counting. From 200 on, a letter count
// of 11 gives "3"; with 12 or more, a largest ratio of 17 still gives "1" and 18 gives "2".
const wchar_t* CDlgResults::GetLessonClass(const wchar_t* text, const wchar_t* symbols)
{
    if (!text || std::wcslen(text) < SHORT_LESSON)
        return L"4";
    TK::CStatLetterList letters;
    letters.AddStatistic(symbols ? symbols : L"", text);
    if (letters.GetCount() < 12)
        return L"3";
    return letters.GetRatioMax() > 17 ? L"2" : L"1";
}

void CDlgResults::SendRecords()
{
    if (!m_pDoc)
        return;
    const wchar_t* text = m_pDoc->GetTextW();
    std::vector<wchar_t> symbols(TK::CLesson::TEXT_SIZE, 0);
    m_pDoc->GetLessonSymbols(symbols.data());
    const wchar_t* lessonClass = GetLessonClass(text, symbols.data());

    std::wstring wpm, cpm, accuracy, seconds, length;
    const unsigned long count = m_pList ? m_pList->GetCount() : 0;
    // The last attempt sits at count - 1; the test of count keeps an empty list from wrapping that
    // to a huge index.
    const TK::CLap* lap = count ? m_pList->Get(count - 1) : nullptr;
    // Without an attempt that has letter statistics the five values stay empty, while the lesson
    // class and the nick are still sent.
    if (lap && m_pList->GetpStatLetter(count - 1)) {
        const SYSTEMTIME time = lap->GetTotalTime();
        wpm = std::to_wstring(lap->GetSpeedWPM());
        cpm = std::to_wstring(lap->GetSpeedCPM());
        accuracy = std::to_wstring(lap->GetAccuracy());
        // Minutes and seconds become seconds: 3:25 gives 205.
        seconds = std::to_wstring(time.wMinute * 60 + time.wSecond);
        length = std::to_wstring(m_pDoc->GetLessonLength());
    }
    TK::SendStatistics(TK::GetWebPage(TK::WEB_PAGE_STATISTICS).c_str(), lessonClass,
                       m_pDoc->GetHeader()->GetNick(), wpm.c_str(), cpm.c_str(),
                       accuracy.c_str(), seconds.c_str(), length.c_str());
}
