/*
 * Keeps one entry per KLID, combining what the system reports with what the user's file stores.
 * Init supplies names and the stream reader supplies enabled flags; each side changes only its own
 * part of an existing entry and appends one when the KLID is new. Init runs in the constructor, so
 * the installed layouts come first and stored ones are merged after them.
 */
#include "tktutor/model/ListLayout.h"

#include "tkbase/KeyboardApi.h"
#include "tkbase/Platform.h"
#include "tkbase/Serialize.h"
#include "tkbase/SysInfo.h"

#include <cwchar>
#include <istream>

namespace TK {

namespace {

const unsigned short LIST_LAYOUT_VERSION = 1;

// Activates the remembered layout again when it goes, whatever way Init ends.
class CActiveLayoutKeeper {
public:
    // Thread ID 0 means the calling thread, whose layout Init is about to change.
    CActiveLayoutKeeper() : m_hLayout(KeyboardApi().GetKeyboardLayout(0)) {}
    ~CActiveLayoutKeeper()
    {
        if (m_hLayout)
            KeyboardApi().ActivateKeyboardLayout(m_hLayout, 0);
    }
    CActiveLayoutKeeper(const CActiveLayoutKeeper&) = delete;
    CActiveLayoutKeeper& operator=(const CActiveLayoutKeeper&) = delete;

private:
    HKL m_hLayout;
};

} // namespace

CListLayout::CListLayout()
{
    Init();
}

CListLayout::~CListLayout() = default;

// Names are cleared first, so a layout that has since been removed keeps its entry and flag but no
// longer has a name.
int CListLayout::Init()
{
    ClearKLIDFNames();
    // A size of 0 asks only for the number of layouts; the second call fills the array and may
    // report a different number, which bounds the loop.
    const int count = KeyboardApi().GetKeyboardLayoutList(0, nullptr);
    std::vector<HKL> layouts(count > 0 ? static_cast<size_t>(count) : 0);
    const int listed =
        layouts.empty() ? 0 : KeyboardApi().GetKeyboardLayoutList(count, layouts.data());
    // Made before the first activation, so the early return below restores the user's layout too.
    CActiveLayoutKeeper keeper;
    for (int i = 0; i < listed; ++i) {
        wchar_t klid[KL_NAMELENGTH] = {};
        // The KLID is read from the active layout, hence the activation. A layout that fails
        // either step is skipped and the others are still read.
        if (!KeyboardApi().ActivateKeyboardLayout(layouts[static_cast<size_t>(i)], 0) ||
            !GetActiveKlid(klid))
            continue;
        wchar_t name[MAX_PATH] = {};
        long status = 0;
        if (GetNameLayout(klid, name, status) != 0)
            return 0;
        SetKLIDName(klid, name);
    }
    return 1;
}

int CListLayout::IsEnable(const wchar_t* klid) const
{
    for (const CLayout& layout : m_Layouts)
        if (std::wcscmp(layout.GetKLID(), klid ? klid : L"") == 0)
            return layout.GetEnable() ? 1 : 0;
    return 0;
}

int CListLayout::GetSizeInstall() const
{
    int count = 0;
    for (const CLayout& layout : m_Layouts)
        if (layout.IsInstall())
            ++count;
    return count;
}

int CListLayout::GetLastEnable() const
{
    int found = -1;
    for (size_t i = 0; i < m_Layouts.size(); ++i)
        if (m_Layouts[i].GetEnable()) {
            // A second enabled entry settles the answer: flags 0, 1, 0 give index 1, while 0, 1, 1
            // give -1.
            if (found >= 0)
                return -1;
            found = static_cast<int>(i);
        }
    return found;
}

// The pointer leads into the vector, so appending a layout may invalidate it.
CLayout* CListLayout::Get(int index)
{
    return index >= 0 && index < GetCount() ? &m_Layouts[static_cast<size_t>(index)] : nullptr;
}

void CListLayout::Serialize(std::ostream& out) const
{
    SerializeUS(out, LIST_LAYOUT_VERSION);
    // The count must use the same IsInstall test as the loop below, or the reader would expect a
    // different number of records.
    SerializeUS(out, static_cast<unsigned short>(GetSizeInstall()));
    for (const CLayout& layout : m_Layouts)
        if (layout.IsInstall())
            layout.Serialize(out);
}

int CListLayout::Serialize(std::istream& in)
{
    const unsigned short version = SerializeUS(in);
    if (!in)
        return RecordDamaged(in);
    // Version 0 ends the reading as a success, with the list unchanged.
    if (version == 0)
        return 1;
    // Every layout record holds at least its 16-bit version.
    unsigned short count = 0;
    if (!SerializeCount(in, 2, count))
        return 0;
    // Each record is merged as soon as it is read, so flags taken before a damaged record stay in
    // the list.
    for (unsigned short i = 0; i < count; ++i) {
        CLayout stored;
        stored.SetName(L"");
        if (!stored.Serialize(in))
            return 0;
        // A record without a KLID is not merged.
        if (*stored.GetKLID())
            SetKLIDFlagEnable(stored.GetKLID(), stored.GetEnable());
    }
    return 1;
}

CLayout* CListLayout::GetLayout(const wchar_t* klid)
{
    for (CLayout& layout : m_Layouts)
        if (std::wcscmp(layout.GetKLID(), klid ? klid : L"") == 0)
            return &layout;
    return nullptr;
}

void CListLayout::AddLayout(const wchar_t* klid, int enabled, const wchar_t* name)
{
    m_Layouts.push_back(CLayout(klid, enabled, name));
}

// An entry already present keeps its name; a new one gets an empty name.
void CListLayout::SetKLIDFlagEnable(const wchar_t* klid, int enabled)
{
    if (CLayout* layout = GetLayout(klid))
        layout->SetEnable(enabled);
    else
        AddLayout(klid, enabled, L"");
}

// An entry already present keeps its enabled flag; a layout seen for the first time starts
// enabled.
void CListLayout::SetKLIDName(const wchar_t* klid, const wchar_t* name)
{
    if (CLayout* layout = GetLayout(klid))
        layout->SetName(name);
    else
        AddLayout(klid, 1, name);
}

void CListLayout::ClearKLIDFNames()
{
    for (CLayout& layout : m_Layouts)
        layout.SetName(L"");
}

} // namespace TK
