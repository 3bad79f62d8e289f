/*
 * Keeps the last window layout and converts it to and from a versioned binary record. The
 * constructor supplies the values of a first start, and both Serialize methods walk the fields in
 * the same order, so a change to one needs the same change in the other. Reading works on a copy
 * that replaces the object only after the whole record has arrived.
 */
#include "app/core/WinPos.h"

#include "tkbase/Serialize.h"

#include <istream>
#include <ostream>

namespace {

// Equals the highest version the reader tests for. A further field needs a higher number here and
// its own check there, or older records would be read past their end.
const unsigned short WINPOS_VERSION = 6;

} // namespace

CWinPos::CWinPos()
    : m_Position(200, 200), m_ClientSize(657, 325), m_nShowKeyboard(0), m_nSplitter1(450),
      m_nSplitter2(300), m_nGraphPanel(0), m_nScoreTab(0), m_nTreeTab(0), m_nEditorTab(0),
      m_nGraph(0)
{
}

CWinPos::~CWinPos() = default;

TK::CRect& CWinPos::Rect(EDialog dialog)
{
    switch (dialog) {
    case DLG_ABOUT:
        return m_AboutDlg;
    case DLG_OPTIONS:
        return m_OptionsDlg;
    // Every value other than the about and options dialogs gets the results rectangle, so the
    // function has a reference to return in each case.
    default:
        return m_ResultsDlg;
    }
}

TK::CRect CWinPos::GetRect(EDialog dialog, const TK::CRect& def)
{
    TK::CRect& stored = Rect(dialog);
    // Storing the default as well as returning it means that the next call gives the same
    // rectangle, even with another default.
    if (stored.left == 0 || stored.right == 0)
        stored = def;
    return stored;
}

void CWinPos::SetRect(EDialog dialog, const TK::CRect& rect)
{
    Rect(dialog) = rect;
}

void CWinPos::Serialize(std::ostream& out) const
{
    using TK::SerializeUS;
    SerializeUS(out, WINPOS_VERSION);
    m_Position.SerializeUS(out);
    m_ClientSize.SerializeUS(out);
    SerializeUS(out, static_cast<unsigned short>(m_nShowKeyboard));
    SerializeUS(out, m_nSplitter1);
    SerializeUS(out, m_nSplitter2);
    m_AboutDlg.SerializeUS(out);
    m_OptionsDlg.SerializeUS(out);
    m_ResultsDlg.SerializeUS(out);
    SerializeUS(out, m_nGraphPanel);
    SerializeUS(out, m_nScoreTab);
    SerializeUS(out, m_nTreeTab);
    SerializeUS(out, m_nEditorTab);
    SerializeUS(out, m_nGraph);
}

int CWinPos::Serialize(std::istream& in)
{
    using TK::SerializeUS;
    const unsigned short version = SerializeUS(in);
    if (!TK::RecordVersionGood(in, version, L"Wrong version file: winpos"))
        return 0;
    // Starts from the present values, so fields an older record lacks keep them when the copy is
    // assigned back.
    CWinPos read(*this);
    read.m_Position.SerializeUS(in);
    read.m_ClientSize.SerializeUS(in);
    read.m_nShowKeyboard = SerializeUS(in);
    read.m_nSplitter1 = SerializeUS(in);
    read.m_nSplitter2 = SerializeUS(in);
    // The checks add up: a version 4 record gives the dialog rectangles but no panel or tab
    // values, and version 5 lacks only m_nGraph.
    if (version >= 3) {
        read.m_AboutDlg.SerializeUS(in);
        read.m_OptionsDlg.SerializeUS(in);
        read.m_ResultsDlg.SerializeUS(in);
    }
    if (version >= 5) {
        read.m_nGraphPanel = SerializeUS(in);
        read.m_nScoreTab = SerializeUS(in);
        read.m_nTreeTab = SerializeUS(in);
        read.m_nEditorTab = SerializeUS(in);
    }
    if (version >= 6)
        read.m_nGraph = SerializeUS(in);
    // One test covers the reads above, since a failed stream stays failed. Returning here discards
    // the copy.
    if (!in)
        return TK::RecordDamaged(in);
    *this = read;
    return 1;
}
