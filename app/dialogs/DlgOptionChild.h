// A page of the options dialog: a modeless child dialog over the frame that
// edits the frame's working copy of the options. Fill puts the copy into
// the controls each time the page is shown; a change of a control enables
// the frame's Apply button.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/DialogColor.h"

#include <string>

class CDlgOption;
class COptions;

class CDlgOptionChild : public TK::CDialogColor {
public:
    // The background of the program's dialogs.
    enum : COLORREF { BACKGROUND = 0xFFFDFD };

    // Neither is owned; `options` is the frame's working copy.
    CDlgOptionChild(unsigned short templateId, CDlgOption* frame, COptions* options);
    ~CDlgOptionChild() override;

    // The modeless page, laid over `place` (the frame's client coordinates);
    // null when it cannot be made.
    HWND CreatePage(const RECT& place);
    void SetpOptions(COptions* options) { m_pOptions = options; }
    // The working copy into the controls.
    virtual void Fill();
    // Texts first, then the values, whenever the page is shown.
    INT_PTR OnShowWindow(BOOL shown, UINT status) override;
    // F1 anywhere on a page asks the frame for the help.
    INT_PTR OnHelp() override;

protected:
    // The frame's Apply button is enabled: something changed.
    void Changed();
    // The language text of `key` (empty when missing).
    std::wstring Lang(const char* key) const;
    // Control `id` takes the text of `key`.
    void SetText(unsigned long id, const char* key) const;
    HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }
    int IsChecked(int id) const { return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED; }
    void Check(int id, int on) const { CheckDlgButton(m_hWnd, id, on ? BST_CHECKED : BST_UNCHECKED); }

    CDlgOption* m_pFrame; // not owned
    COptions* m_pOptions; // the frame's working copy; not owned
};
