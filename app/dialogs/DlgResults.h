// The results of a finished lesson: three pages in a tab strip (the
// comparison with the attempt before, the text with its mistyped
// characters marked, the errors per character) and three buttons: repeat
// the lesson (the default, Enter), send the result to the web site's
// records, go on to the next lesson (Esc and the close box too). The
// dialog comes back at the size and place where it was last closed.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/DialogColor.h"

#include <memory>
#include <string>

class CDlgLastInfo;
class CDlgLastStatistics;
class CDlgLastText;
class CMainWnd;
class CTastiroDoc;

namespace TK {
class CIniTable;
class CLapList;
class CTabCtrl;
} // namespace TK

class CDlgResults : public TK::CDialogColor {
public:
    enum {
        BACK_LESSON = 1,
        NEXT_LESSON = 2,
        MIN_WIDTH = 400,
        MIN_HEIGHT = 330,
        MAX_WIDTH = 1850,
        MAX_HEIGHT = 1500,
        PAGE_TOP = 36,
        PAGE_BOTTOM_SPACE = 93, // client height - page height
        BUTTON_SIDE = 16,       // the outer buttons' distance from the sides
        BUTTON_GAP = 8,         // at least between two buttons
        BUTTON_BOTTOM = 14,
        SHORT_LESSON = 200,     // characters of the shortest lesson of a class
    };

    explicit CDlgResults(CMainWnd* mainWnd);
    // The attempt just finished is the last of `list`; none of the three is
    // owned.
    CDlgResults(CMainWnd* mainWnd, CTastiroDoc* doc, TK::CLapList* list);
    ~CDlgResults() override;

    void SetpDoc(CTastiroDoc* doc) { m_pDoc = doc; }
    void SetpLapList(TK::CLapList* list) { m_pList = list; }

    // Runs the dialog from the program's templates: NEXT_LESSON or
    // BACK_LESSON (0 without a main window).
    INT_PTR DoModal();

    INT_PTR MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Nothing (0) without document, main window and attempt list.
    INT_PTR OnInitDialog() override;
    void OnTranslate() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
    INT_PTR OnSize(UINT type, int width, int height) override;
    INT_PTR OnGetMinMaxInfo(MINMAXINFO* info) override;
    INT_PTR OnHelp() override;
    // The base, then the main window applies the user's options again.
    void DoApply() override;

    // Shows the page of tab 4114, 4115 or 4116 and checks its tab.
    void ShowPage(UINT tab);
    // Opens the web site's records page with the last attempt.
    void SendRecords();

    // The class of a lesson for the records: "4" under 200 characters,
    // else "3" for fewer than 12 distinct characters, "2" when one
    // character other than the space makes more than 17 % of the text,
    // else "1". `symbols` are the text's distinct characters.
    static const wchar_t* GetLessonClass(const wchar_t* text, const wchar_t* symbols);

    TK::CTabCtrl* GetTabCtrl() const { return m_pTabCtrl.get(); }
    CDlgLastStatistics* GetStatisticsPage() const { return m_pStatistics.get(); }
    CDlgLastText* GetTextPage() const { return m_pText.get(); }
    CDlgLastInfo* GetInfoPage() const { return m_pInfo.get(); }

private:
    std::wstring Text(const char* key) const;
    // The window rectangle into the user's placement.
    void StoreRect();
    // The width the three buttons need side by side.
    int ButtonsWidth() const;

    CMainWnd* m_pMainWnd;   // not owned
    CTastiroDoc* m_pDoc;    // not owned
    TK::CLapList* m_pList;  // not owned
    std::unique_ptr<TK::CTabCtrl> m_pTabCtrl;
    std::unique_ptr<CDlgLastStatistics> m_pStatistics;
    std::unique_ptr<CDlgLastText> m_pText;
    std::unique_ptr<CDlgLastInfo> m_pInfo;
};
