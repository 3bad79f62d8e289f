// The "Statistic" page of the results: the attempt just made beside the
// one before it, as a two-row score table and two-point course charts
// (zeros when there is no earlier attempt).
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

class CDlgLastStatistics : public TK::CDialog {
public:
    enum { ID_SCORE = 6000, ID_GRAPH = 6001, SCORE_HEIGHT = 67 };

    // None of them is owned.
    CDlgLastStatistics(HWND parent, CTastiroDoc* doc, TK::CLapList* list,
                       const TK::CIniTable* lang);
    ~CDlgLastStatistics() override;

    // The two views, filled; 0 when they cannot be made.
    INT_PTR OnInitDialog() override;
    INT_PTR OnSize(UINT type, int width, int height) override;

    TK::CViewScore* GetScore() const { return m_pScore.get(); }
    TK::CViewGraph* GetGraph() const { return m_pGraph.get(); }

private:
    void FillScore();
    void FillGraph();

    CTastiroDoc* m_pDoc;          // not owned
    TK::CLapList* m_pList;        // not owned
    const TK::CIniTable* m_pLang; // not owned
    std::unique_ptr<TK::CViewScore> m_pScore;
    std::unique_ptr<TK::CViewGraph> m_pGraph;
};
