// Where the main window, its splitters and some dialogs were last: a plain
// record saved with the user.
#pragma once

#include "tkbase/Point.h"
#include "tkbase/Rect.h"
#include "tkbase/Size.h"

#include <iosfwd>

class CWinPos {
public:
    enum EDialog { DLG_ABOUT, DLG_OPTIONS, DLG_RESULTS };

    CWinPos();
    virtual ~CWinPos();
    CWinPos(const CWinPos&) = default;
    CWinPos& operator=(const CWinPos&) = default;

    // The stored screen rectangle of a dialog; `def` is stored first when
    // the stored one has a zero left or right edge (never placed yet).
    TK::CRect GetRect(EDialog dialog, const TK::CRect& def);
    void SetRect(EDialog dialog, const TK::CRect& rect);

    // Record: version (6), position, client size (16 bits each), keyboard
    // shown, splitter 1, splitter 2, the about, options and results dialog
    // rectangles (4 x 16 bits each), graph panel, score tab, tree tab,
    // editor tab, graph (16 bits each).
    void Serialize(std::ostream& out) const;
    // Fields an older version lacks keep their values; version 0 shows
    // "Wrong version file: winpos" and counts as damaged. Returns 1, or 0
    // for a damaged record, which changes nothing (tkbase/Serialize.h).
    int Serialize(std::istream& in);

    TK::CPoint m_Position;  // top-left corner of the main window, never negative
    TK::CSize m_ClientSize; // of the main window
    int m_nShowKeyboard;    // the keyboard panel is slid out
    unsigned short m_nSplitter1; // left edge, between graph and score table
    unsigned short m_nSplitter2; // left edge, between lesson tree and editor
    TK::CRect m_AboutDlg;
    TK::CRect m_OptionsDlg;
    TK::CRect m_ResultsDlg;
    unsigned short m_nGraphPanel;
    unsigned short m_nScoreTab; // stored, not restored
    unsigned short m_nTreeTab;
    unsigned short m_nEditorTab;
    unsigned short m_nGraph;

private:
    TK::CRect& Rect(EDialog dialog);
};
