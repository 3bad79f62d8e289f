// The keyboard layouts installed on this computer, with their names, and
// which of them the user trains on (enabled). Layouts known only from the
// user's file follow the installed ones; they are not installed.
#pragma once

#include "tktutor/Export.h"
#include "tktutor/model/Layout.h"

#include <iosfwd>
#include <vector>

namespace TK {

class TKTUTOR_API CListLayout {
public:
    // The installed layouts (Init).
    CListLayout();
    virtual ~CListLayout();

    // Names the installed layouts anew, activating each in turn to read its
    // KLID; the layout active before is active again afterwards. Enabled
    // flags stay. 1, or 0 when reading a name failed (the layouts after it
    // stay not installed).
    int Init();

    // 1 when the first entry of `klid` is enabled.
    int IsEnable(const wchar_t* klid) const;
    int GetSizeInstall() const;
    // The index of the only enabled entry, or -1 when there are more or none.
    int GetLastEnable() const;

    int GetCount() const { return static_cast<int>(m_Layouts.size()); }
    // The entry at `index`, or none.
    CLayout* Get(int index);

    // Record: version (1), count, the installed layouts' records.
    void Serialize(std::ostream& out) const;
    // Merges the stored enabled flags into the list; stored layouts that are
    // not installed are appended without a name. Returns 1, or 0 for a
    // damaged record (tkbase/Serialize.h).
    int Serialize(std::istream& in);

protected:
    CLayout* GetLayout(const wchar_t* klid);
    void AddLayout(const wchar_t* klid, int enabled, const wchar_t* name);
    void SetKLIDFlagEnable(const wchar_t* klid, int enabled);
    void SetKLIDName(const wchar_t* klid, const wchar_t* name);
    void ClearKLIDFNames();
    void Clear() { m_Layouts.clear(); }

private:
    std::vector<CLayout> m_Layouts;
};

} // namespace TK
