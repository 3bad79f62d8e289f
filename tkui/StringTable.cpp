/*
 * Looks up a text by key and puts it into a dialog control; a null key empties the control without
 * a lookup.
 */
#include "tkui/StringTable.h"

namespace TK {

CStringTable::CStringTable() {}

CStringTable::~CStringTable() {}

int CStringTable::SetString(HWND dialog, unsigned long id, const char* key) const
{
    if (!dialog)
        return 0;
    HWND control = GetDlgItem(dialog, static_cast<int>(id));
    if (!control)
        return 0;
    return ::SetWindowTextW(control, key ? GetW(key) : L"");
}

} // namespace TK
