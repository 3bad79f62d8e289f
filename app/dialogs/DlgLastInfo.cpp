/*
 * Shows the errors for each character from the newest entry of the lap list. OnInitDialog creates
 * the two linked views, sets up their columns and panels, has Fill load the data, and only then
 * picks the tab and graph and lays the views out. Fill walks the letter statistics once and gives
 * each letter a table row and a chart point, so both views keep the same order.
 */
#include "app/dialogs/DlgLastInfo.h"

#include "app/core/TastiroDoc.h"
#include "app/dialogs/DialogCommon.h"
#include "app/res/Resource.h"

#include "tkbase/TimeText.h"
#include "tktutor/model/LapList.h"
#include "tktutor/model/StatLetter.h"
#include "tktutor/model/StatLetterList.h"
#include "tktutor/views/ViewGraph.h"
#include "tktutor/views/ViewScore.h"

#include <string>

CDlgLastInfo::CDlgLastInfo(HWND parent, CTastiroDoc* doc, TK::CLapList* list,
                           const TK::CIniTable* lang)
    : CDialog(IDD_LAST_INFO, parent), m_pDoc(doc), m_pList(list), m_pLang(lang)
{
}

CDlgLastInfo::~CDlgLastInfo() {}

INT_PTR CDlgLastInfo::OnInitDialog()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::wstring skin = DefaultSkinFolder();
    if (!CreateLinkedViews(m_hWnd, ID_VIEW, ID_VIEW, m_pScore, m_pGraph))
        return 0;

    m_pScore->LoadBitmapW((skin + L"306.bmp").c_str(), 1);
    m_pScore->LoadImageHeader((skin + L"700.bmp").c_str());
    // The widths add up to 100 (8 + 4 x 23). The order of these calls fixes the column numbers 0
    // to 4 that Fill writes to.
    m_pScore->AddColumn(8, L"#");
    m_pScore->AddColumn(23, LangText(m_pLang, "Letter").c_str());
    m_pScore->AddColumn(23, LangText(m_pLang, "Errors").c_str());
    m_pScore->AddColumn(23, (LangText(m_pLang, "Errors") + L" (%)").c_str());
    m_pScore->AddColumn(23, LangText(m_pLang, "InputAll").c_str());

    m_pGraph->LoadBitmapW((skin + L"305.bmp").c_str(), 1);
    m_pGraph->SetHeadersLesson(LangText(m_pLang, "Errors").c_str());
    m_pGraph->ShowButtons(0);
    m_pGraph->AddCoursePanel(instance, skin.c_str());
    m_pGraph->AddLettersPanel(instance, skin.c_str());
    Fill();
    m_pGraph->SetActiveNumTab(TK::CViewGraph::TAB_LESSON);
    m_pGraph->SetActiveTab(TK::CViewGraph::TAB_LESSON);
    m_pGraph->SetCurGraph(TK::Graphic::GRAPH_LETTERS);

    RECT client = {};
    GetClientRect(m_hWnd, &client);
    // Places the views for the present client size before they are shown.
    OnSize(SIZE_RESTORED, client.right, client.bottom);
    m_pGraph->ShowWindow(SW_SHOW);
    m_pScore->ShowWindow(SW_SHOW);
    return 1;
}

void CDlgLastInfo::Fill()
{
    const unsigned long count = m_pList ? m_pList->GetCount() : 0;
    // Testing count first keeps count - 1 from wrapping round on an empty list; letters is then
    // null, the loop is skipped and no row or point is added.
    TK::CStatLetterList* letters = count ? m_pList->GetpStatLetter(count - 1) : nullptr;
    m_pScore->RemoveAllRow();
    m_pGraph->RemoveLesson();
    const std::wstring space = LangText(m_pLang, "Space");
    wchar_t ratio[TK::NUMBER_TEXT_SIZE];
    for (unsigned long i = 0; letters && i < letters->GetCount(); ++i) {
        const TK::CStatLetter* letter = letters->Get(i);
        if (!letter)
            break;
        // A blank would be invisible as a label, so the translated word stands in for it.
        const std::wstring label = letter->IsSpace() ? space : std::wstring(1, letter->GetLetter());
        const DWORD row = m_pScore->AddRow();
        m_pScore->AddCell(0, row, static_cast<int>(i + 1));
        m_pScore->AddCell(1, row, label.c_str());
        m_pScore->AddCell(2, row, letter->GetError());
        letter->GetErrorRatio(ratio);
        m_pScore->AddCell(3, row, ratio);
        m_pScore->AddCell(4, row, letter->GetNumber());
        // Points stand 25 apart from x = 0: the fourth letter, i = 3, is at 75.
        m_pGraph->AddLetError(static_cast<int>(i) * X_STEP, letter->GetError(), label.c_str());
    }
    m_pScore->SetActiveRow(0);
    m_pScore->SetActiveColumn(2);
    if (letters && letters->GetCount() > 0)
        m_pGraph->SetActivePointLesson(0);
}

INT_PTR CDlgLastInfo::OnSize(UINT, int width, int height)
{
    if (HWND line = GetDlgItem(m_hWnd, IDC_PAGE_FRAME))
        ::MoveWindow(line, 0, height - 1, width, 1, TRUE);
    PlaceSkin(m_pGraph.get(), 0, 0, width, GRAPH_HEIGHT);
    // The bottom pixel is left to the frame line: at height 400 the chart takes 0 to 155, the
    // table 243 pixels from 156, and the line lies at 399.
    PlaceSkin(m_pScore.get(), 0, GRAPH_HEIGHT, width, height - GRAPH_HEIGHT - 1);
    if (m_pScore)
        m_pScore->Update();
    if (m_pGraph)
        m_pGraph->Update();
    return 0;
}
