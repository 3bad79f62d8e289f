/*
 * Keeps the user's settings, gives them defaults, and writes and reads them as a binary record
 * that starts with a version number. The record holds bare values without names, so the writer and
 * the reader must go through the fields in the same order. The writer always uses the newest
 * layout, while the reader takes older ones and leaves fields they lack at the object's present
 * values. A new field therefore goes at the end, with a higher version and a matching test in the
 * reader.
 */
#include "app/core/Options.h"

#include "tkbase/KeyboardApi.h"
#include "tkbase/Serialize.h"

#include <istream>
#include <ostream>

namespace {

const unsigned short OPTIONS_VERSION = 9;

void SetActiveKlid(TK::CString& klid)
{
    wchar_t active[KL_NAMELENGTH];
    TK::GetActiveKlid(active);
    klid = active;
}

// A flag or small number read from 16 bits, zero-extended.
int ReadFlag(std::istream& in)
{
    return TK::SerializeUS(in);
}

} // namespace

COptions::COptions()
{
    Reset();
}

COptions::~COptions() = default;

void COptions::Reset()
{
    m_Skin = L"Default";
    m_Keyboard = L"Type #1";
    m_Language = L"English";
    m_Text1.Empty();
    m_Text2.Empty();
    m_Font = L"Courier New";
    // The default layout is whichever is active at the time of the reset, so it can differ from
    // one reset to the next.
    SetActiveKlid(m_KLID);
    m_nAnimation = 1;
    m_nColourSchema = 0;
    m_nInterfaceSound = 1;
    m_nLessonSound = 1;
    m_nSpeedWPM = 0;
    m_nSpeedCPM = 1;
    m_nTypeView = 0;
    m_nContrast = 0;
    m_nShowHands = 1;
    m_nTypeLetterZone = 2;
    m_nColour1 = 0xFFFFFF;
    m_nColour2 = 0;
    m_nColour3 = 0x646464;
    m_nColour4 = 0x0000FF;
    m_Layouts = TK::CListLayout();
}

void COptions::Serialize(std::ostream& out) const
{
    using TK::SerializeUS;
    using TK::SerializeUL;
    SerializeUS(out, OPTIONS_VERSION);
    m_Language.Serialize(out);
    m_Skin.Serialize(out);
    m_Keyboard.Serialize(out);
    // Only 16 bits are written, and ReadFlag extends them with zeros: 1 comes back as 1, but -1
    // would come back as 65535.
    SerializeUS(out, static_cast<unsigned short>(m_nAnimation));
    SerializeUS(out, m_nColourSchema);
    SerializeUS(out, static_cast<unsigned short>(m_nInterfaceSound));
    m_Text1.Serialize(out);
    SerializeUS(out, static_cast<unsigned short>(m_nLessonSound));
    m_Text2.Serialize(out);
    SerializeUS(out, static_cast<unsigned short>(m_nSpeedWPM));
    SerializeUS(out, static_cast<unsigned short>(m_nSpeedCPM));
    m_Font.Serialize(out);
    m_KLID.Serialize(out);
    m_Layouts.Serialize(out);
    SerializeUS(out, m_nTypeView);
    SerializeUS(out, static_cast<unsigned short>(m_nContrast));
    SerializeUS(out, static_cast<unsigned short>(m_nShowHands));
    SerializeUL(out, m_nColour1);
    SerializeUL(out, m_nColour2);
    // Stands between the second and third colours because fields follow the version that added
    // them: 8 for this one, 9 for the last two colours.
    SerializeUS(out, m_nTypeLetterZone);
    SerializeUL(out, m_nColour3);
    SerializeUL(out, m_nColour4);
}

int COptions::Serialize(std::istream& in)
{
    using TK::SerializeUS;
    using TK::SerializeUL;
    const unsigned short version = SerializeUS(in);
    if (!TK::RecordVersionGood(in, version, L"Wrong version file: *.opt"))
        return 0;
    // Read into a copy, so that a damaged record changes nothing.
    COptions read(*this);
    read.m_Language.Serialize(in);
    read.m_Skin.Serialize(in);
    read.m_Keyboard.Serialize(in);
    read.m_nAnimation = ReadFlag(in);
    read.m_nColourSchema = SerializeUS(in);
    read.m_nInterfaceSound = ReadFlag(in);
    read.m_Text1.Serialize(in);
    read.m_nLessonSound = ReadFlag(in);
    read.m_Text2.Serialize(in);
    read.m_nSpeedWPM = ReadFlag(in);
    read.m_nSpeedCPM = ReadFlag(in);
    // From here on each group depends on the version. A version 6 record, for example, ends after
    // m_nShowHands, so the colours keep their present values.
    if (version >= 2)
        read.m_Font.Serialize(in);
    if (version >= 3) {
        read.m_KLID.Serialize(in);
        // The KLID names a lesson folder: anything but a KLID is not kept.
        if (!TK::IsKlid(read.m_KLID.GetW()))
            SetActiveKlid(read.m_KLID);
    }
    if (version >= 4 && !read.m_Layouts.Serialize(in))
        return TK::RecordDamaged(in);
    if (version >= 5) {
        read.m_nTypeView = SerializeUS(in);
        read.m_nContrast = ReadFlag(in);
    }
    if (version >= 6)
        read.m_nShowHands = ReadFlag(in);
    if (version >= 7) {
        read.m_nColour1 = SerializeUL(in);
        read.m_nColour2 = SerializeUL(in);
    }
    if (version >= 8)
        read.m_nTypeLetterZone = SerializeUS(in);
    if (version >= 9) {
        read.m_nColour3 = SerializeUL(in);
        read.m_nColour4 = SerializeUL(in);
    }
    // A failed stream stays failed, so this one test covers all the reads above, before anything
    // is copied into the object.
    if (!in)
        return TK::RecordDamaged(in);
    *this = read;
    return 1;
}
