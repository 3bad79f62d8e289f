// The "Text" page of the results: the lesson's text in a read-only rich
// edit control, every character that was mistyped in bold on light red.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/DialogColor.h"

#include <memory>

class CTastiroDoc;

namespace TK {
class CEdit;
class CLapList;
} // namespace TK

class CDlgLastText : public TK::CDialogColor {
public:
    enum { PAGE_COLOUR = RGB(252, 252, 254), MISTYPED_COLOUR = RGB(255, 160, 160) };

    // Neither is owned.
    CDlgLastText(HWND parent, CTastiroDoc* doc, TK::CLapList* list);
    ~CDlgLastText() override;

    // The edit control with the text marked; 0 when it cannot be made.
    INT_PTR OnInitDialog() override;
    INT_PTR OnSize(UINT type, int width, int height) override;

    TK::CEdit* GetEdit() const { return m_pEdit.get(); }

private:
    // Positions [start, end) of the text in bold on the mistyped colour, or
    // plain on white.
    void FormatRun(long start, long end, bool mistyped);

    CTastiroDoc* m_pDoc;    // not owned
    TK::CLapList* m_pList;  // not owned
    std::unique_ptr<TK::CEdit> m_pEdit;
};
