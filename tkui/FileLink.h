// A link that offers the Open dialog (through TK::OpenFileDlg) in its
// target folder, for any file ("All") or icon files ("Icon"), and keeps
// the path chosen.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/Link.h"

namespace TK {

class TKUI_API CFileLink : public CLink {
public:
    CFileLink();
    ~CFileLink() override;

    // Forgets the last path and shows the dialog; a cancelled dialog
    // leaves no path.
    void OnLButtonDown(UINT flags, int x, int y) override;

    bool IsSelectedPath() const { return m_SelectedPath[0] != 0; }
    const wchar_t* GetSelectedPath() const { return m_SelectedPath; }
    // The part after the last path separator.
    const wchar_t* GetSelectedName() const;

protected:
    wchar_t m_SelectedPath[MAX_PATH];
};

} // namespace TK
