// The interface language table: the texts of a language file by key, and
// the setting of a dialog control's text from it.
#pragma once

#include "tkbase/IniTable.h"
#include "tkbase/Platform.h"
#include "tkui/Export.h"

namespace TK {

class TKUI_API CStringTable : public CIniTable {
public:
    CStringTable();
    ~CStringTable() override;

    // Sets the text of control `id` to the text of `key` (an empty text when
    // the key is missing). 0 when the dialog is null or has no such
    // control, else the SetWindowTextW result.
    int SetString(HWND dialog, unsigned long id, const char* key) const;
};

} // namespace TK
