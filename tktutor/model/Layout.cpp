/*
 * Builds a keyboard layout entry and reads or writes its record; reading leaves m_Name as it was,
 * so the name has to come from the constructor or SetName.
 */
#include "tktutor/model/Layout.h"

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
    if (!RecordVersionGood(in, SerializeUS(in), L"Wrong version file: *.usr"))
        return 0;
    m_KLID.Serialize(in);
    const unsigned short enabled = SerializeUS(in);
    // One check covers both fields; m_nEnable changes only after it passes.
    if (!in)
        return RecordDamaged(in);
    m_nEnable = enabled;
    return 1;
}

} // namespace TK
