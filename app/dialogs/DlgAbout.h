// The about box: the program's name, icon and version, links to pages of
// the product web site, and the way to the feedback form. It comes back
// where it was last closed.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/DialogColor.h"

#include <memory>
#include <string>

class CMainWnd;
class CTastiroDoc;

namespace TK {
class CHyperLink;
}

class CDlgAbout : public TK::CDialogColor {
public:
    enum { ICON_X = 24, ICON_Y = 24, LINK_HEIGHT = 16 };

    // Owned by the main window; the document is set before DoModal.
    explicit CDlgAbout(CMainWnd* mainWnd);
    ~CDlgAbout() override;

    void SetpDoc(CTastiroDoc* doc) { m_pDoc = doc; }
    // Runs the dialog from the program's templates; 0 always.
    INT_PTR DoModal();

    // The link, the version, the stored place; 0 when the program folder
    // cannot be had.
    INT_PTR OnInitDialog() override;
    INT_PTR OnPaint(HDC dc) override;
    void OnTranslate() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
    INT_PTR MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam) override;
    INT_PTR OnHelp() override;

    TK::CHyperLink* GetLink() const { return m_pLink.get(); }

private:
    std::wstring Text(const char* key) const;
    // The window rectangle into the placement, then the end.
    void Close();

    CMainWnd* m_pMainWnd; // not owned
    CTastiroDoc* m_pDoc;  // not owned
    HICON m_hIcon;        // shared (LR_SHARED), never destroyed
    HFONT m_hNameFont;    // the product name's, owned
    std::unique_ptr<TK::CHyperLink> m_pLink;
};
