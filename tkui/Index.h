// The place of a table cell: its column and row.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"

namespace TK {

class TKUI_API CIndex {
public:
    CIndex(DWORD column = 0, DWORD row = 0) : m_nColumn(column), m_nRow(row) {}
    virtual ~CIndex() {}

    DWORD GetColumn() const { return m_nColumn; }
    DWORD GetRow() const { return m_nRow; }

protected:
    DWORD m_nColumn;
    DWORD m_nRow;
};

} // namespace TK
