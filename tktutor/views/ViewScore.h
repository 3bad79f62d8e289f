// The score table beside the statistics graph: one row per attempt on the
// course page, one per character of the selected attempt on the lesson page
// (the owner fills the columns). Its active row is the graph's active
// point: a click on a row selects it in the graph, and the graph sets the
// table's active row and column. It sends 3015 to its parent when its own
// tab changes.
#pragma once

#include "tkbase/Platform.h"
#include "tktutor/Export.h"
#include "tktutor/views/Score.h"
#include "tkui/Static.h"

namespace TK {

class CTabCtrl;
class CViewGraph;

class TKTUTOR_API CViewScore : public CStatic {
public:
    enum : DWORD { ID_TABS = 2012, ID_TAB_COURSE = 2013, ID_TAB_LESSON = 2014, NOTIFY_TAB = 3015 };

    CViewScore();
    ~CViewScore() override;

    using CStatic::Create;
    // Its own window, the table inside it, then hidden; its own creation's
    // result.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    // The tab strip 2012 with its ground "1000.bmp" of `folder`; the owner
    // adds the tabs 2013 and 2014.
    CTabCtrl* CreateTabs(HINSTANCE instance, const wchar_t* folder);
    void SetpScoreGraph(CViewGraph* view) { m_pViewGraph = view; }
    CViewGraph* GetpScoreGraph() const { return m_pViewGraph; }
    void SetActiveNumTab(DWORD tab) { m_nActiveTab = tab; }
    DWORD GetActiveNumTab() const { return m_nActiveTab; }

    // The skin's picture; its pixels are the table's eight colours. 1, or
    // 0 when it could not be loaded.
    int LoadBitmapW(const wchar_t* path, DWORD flags) override;
    bool LoadImageHeader(const wchar_t* path) { return m_Score.LoadImageHeader(path); }

    // The table gets the area below the strip, 16 pixels wider on the right
    // (the table keeps that margin for its bar).
    void Update();
    int OnSize(UINT type, int width, int height) override;
    BOOL ShowWindow(int command) override;
    void Draw(HDC dc) override;
    // Every command also goes to the graph view; 2013 and 2014 change the
    // page.
    void OnCommand(UINT code, UINT id, HWND control) override;
    // A click on a row (also one the table passes up) selects it and the
    // graph's point.
    void OnLButtonDown(UINT flags, int x, int y) override;
    virtual void OnChangedTab(DWORD tab);
    void SetActiveTab(DWORD tab) override;

    void SetActiveRow(DWORD row);
    void SetActiveLastRow();
    void SetActiveColumn(DWORD column);
    DWORD GetActiveRow() const { return m_Score.GetActiveRow(); }
    void AddColumn(DWORD width, const wchar_t* title) { m_Score.AddColumn(width, title); }
    void SetNameColumn(DWORD column, const wchar_t* title) { m_Score.SetNameColumn(column, title); }
    DWORD AddRow() { return m_Score.AddRow(); }
    void AddCell(DWORD column, DWORD row, const wchar_t* text) { m_Score.AddCell(column, row, text); }
    void AddCell(DWORD column, DWORD row, int number) { m_Score.AddCell(column, row, number); }
    void RemoveAllRow() { m_Score.RemoveAllRow(); }
    void RemoveHeader() { m_Score.RemoveHeader(); }
    void ShowActive(int showColumn, int showRow) { m_Score.ShowActive(showColumn, showRow); }
    void UpdateScrollPos() { m_Score.UpdateScrollPos(); }
    void CreateScrool(int on) { m_Score.CreateScrool(on); }
    void Init() { m_Score.Init(); }
    CScore& GetScore() { return m_Score; }

protected:
    CScore m_Score;
    CViewGraph* m_pViewGraph; // not owned
    DWORD m_nActiveTab;
};

} // namespace TK
