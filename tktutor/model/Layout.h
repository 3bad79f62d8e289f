// One keyboard layout of the user's: its KLID, whether the user trains on
// it, and its display name when it is installed on this computer.
#pragma once

#include "tkbase/String.h"
#include "tktutor/Export.h"

#include <iosfwd>

namespace TK {

class TKTUTOR_API CLayout {
public:
    CLayout();
    CLayout(const wchar_t* klid, int enabled, const wchar_t* name);

    const wchar_t* GetKLID() const { return m_KLID.GetW(); }
    int GetEnable() const { return m_nEnable; }
    void SetEnable(int enabled) { m_nEnable = enabled; }
    const wchar_t* GetName() const { return m_Name.GetW(); }
    void SetName(const wchar_t* name) { m_Name = name; }
    // Installed layouts have a name.
    bool IsInstall() const { return !m_Name.IsEmpty(); }

    // Record: version (1), KLID, enabled (16 bits). The name is not stored.
    void Serialize(std::ostream& out) const;
    // A version of 0 shows "Wrong version file: *.usr" and counts as a
    // damaged record (RecordVersionGood, tkbase/Serialize.h). Returns 1, or 0 for a
    // damaged record, after which the KLID may be empty.
    int Serialize(std::istream& in);

private:
    CString m_KLID;
    int m_nEnable;
    CString m_Name;
};

} // namespace TK
