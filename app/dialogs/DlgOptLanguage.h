// The language page: the interface languages of the program folder, each
// with its icon; the chosen one takes effect when the options are applied.
#pragma once

#include "app/dialogs/DlgOptionChild.h"

#include "tkbase/FileOperation.h"

#include <commctrl.h>

class CDlgOptLanguage : public CDlgOptionChild {
public:
    enum { IDD = 4126, ID_LIST = 4025, ID_LABEL = 4041, ID_ICON = 4045, ICON_SIZE = 32 };

    CDlgOptLanguage(CDlgOption* frame, COptions* options);
    ~CDlgOptLanguage() override;

    INT_PTR OnInitDialog() override;
    void OnTranslate() override;
    void Fill() override;
    INT_PTR OnNotify(WPARAM wParam, LPARAM lParam) override;
    // When the chosen language is not the document's: it becomes the
    // document's and the copy's, the language table is read again and
    // every text of the dialog follows.
    void ApplyLanguage();

private:
    void ShowCurrent();

    TK::CFileOperation m_Files; // the language files
    HIMAGELIST m_hIcons;        // owned
    HICON m_hCurrentIcon;       // owned; the current language's, in 4045
    int m_bFilling;
};
