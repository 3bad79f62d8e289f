// The "Characters" page of the results: the errors per character of the
// attempt just made, as a table and a column chart.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Dialog.h"

#include <memory>

class CTastiroDoc;

namespace TK {
class CIniTable;
class CLapList;
class CViewGraph;
class CViewScore;
} // namespace TK

class CDlgLastInfo : public TK::CDialog {
public:
    enum { ID_VIEW = 6001, GRAPH_HEIGHT = 156, X_STEP = 25 };

    // None of them is owned.
    CDlgLastInfo(HWND parent, CTastiroDoc* doc, TK::CLapList* list, const TK::CIniTable* lang);
    ~CDlgLastInfo() override;

    // The two views, filled; 0 when they cannot be made.
    INT_PTR OnInitDialog() override;
    INT_PTR OnSize(UINT type, int width, int height) override;

    TK::CViewScore* GetScore() const { return m_pScore.get(); }
    TK::CViewGraph* GetGraph() const { return m_pGraph.get(); }

private:
    // The table and the chart from the last attempt's letter statistics.
    void Fill();

    CTastiroDoc* m_pDoc;          // not owned
    TK::CLapList* m_pList;        // not owned
    const TK::CIniTable* m_pLang; // not owned
    std::unique_ptr<TK::CViewScore> m_pScore;
    std::unique_ptr<TK::CViewGraph> m_pGraph;
};
