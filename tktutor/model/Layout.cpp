#include "tktutor/model/Layout.h"

#include "tkbase/MsgBox.h"
#include "tkbase/Serialize.h"

#include <istream>

namespace TK {

namespace {

const unsigned short LAYOUT_VERSION = 1;

} // namespace

CLayout::CLayout() : m_nEnable(1) {}

CLayout::CLayout(const wchar_t* klid, int enabled, const wchar_t* name) : m_nEnable(enabled)
{
    m_KLID = klid;
    m_Name = name;
}

void CLayout::Serialize(std::ostream& out) const
{
    SerializeUS(out, LAYOUT_VERSION);
    m_KLID.Serialize(out);
    SerializeUS(out, static_cast<unsigned short>(m_nEnable));
}

int CLayout::Serialize(std::istream& in)
{
    const unsigned short version = SerializeUS(in);
    if (!in)
        return RecordDamaged(in);
    if (version == 0) {
        MsgBox(nullptr, L"Wrong version file: *.usr", L"", MB_OK);
        return 1;
    }
    m_KLID.Serialize(in);
    const unsigned short enabled = SerializeUS(in);
    if (!in)
        return RecordDamaged(in);
    m_nEnable = enabled;
    return 1;
}

} // namespace TK
