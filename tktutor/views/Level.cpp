/*
 * Reads, writes and holds a scene: a list of figures plus background colours. Load and Save wrap
 * the two stream Serialize methods with file handling and message boxes, and both directions must
 * keep the same field order: figures, version, colour count, colours. The remaining calls pass
 * work on to the figures in list order, where the first three are left out of part changes.
 */
#include "tktutor/views/Level.h"

#include "tkbase/MsgBox.h"
#include "tkbase/SafeSave.h"
#include "tkbase/Serialize.h"

#include <fstream>
#include <locale>

namespace TK {

namespace {
const unsigned long long kColourBytes = 6;
}

CLevel::CLevel() : m_nPart(0)
{
    CNameObject<CFigure>::SetName(L"");
}

CLevel::~CLevel() {}

void CLevel::Serialize(std::ostream& out) const
{
    CNameObject<CFigure>::Serialize(out);
    SerializeUS(out, LEVEL_VERSION);
    SerializeUS(out, GetBackgroundCount());
    for (const CRGBA& colour : m_Background)
        colour.Serialize(out);
}

int CLevel::Serialize(std::istream& in)
{
    if (!CNameObject<CFigure>::Serialize(in))
        return 0;
    const unsigned short version = SerializeUS(in);
    if (!in)
        return RecordDamaged(in);
    // The figures just read stay and the background keeps its earlier colours; returning 1 means
    // Load does not clear the scene.
    if (version != LEVEL_VERSION) {
        ReportOnce(in, L"Wrong version file: *.wrd");
        return 1;
    }
    unsigned short count = 0;
    if (!SerializeCount(in, kColourBytes, count))
        return 0;
    // Colours are read into a local vector and swapped in only once the stream is still good, so a
    // cut record leaves the old background untouched here.
    std::vector<CRGBA> colours(count);
    for (CRGBA& colour : colours)
        colour.Serialize(in);
    if (!in)
        return RecordDamaged(in);
    m_Background.swap(colours);
    return 1;
}

int CLevel::Load(const wchar_t* path)
{
    std::ifstream in;
    if (path)
        in.open(path, std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        MsgBox(nullptr, L"Can't open file: *.wrd", L"", MB_OK);
        return 0;
    }
    in.imbue(std::locale::classic());
    if (!Serialize(in)) {
        // Half a scene is no scene: the view shows its plain background.
        Clear();
        m_Background.clear();
        // A foreign record before the damage was reported already.
        if (!Reported(in))
            MsgBox(nullptr, L"Damaged file: *.wrd", L"", MB_OK);
        return 0;
    }
    return 1;
}

int CLevel::Save(const wchar_t* path)
{
    const int saved = path && SafeSave(path, [this](std::ostream& out) {
        out.imbue(std::locale::classic());
        Serialize(out);
        return true;
    });
    if (!saved)
        MsgBox(nullptr, L"Can't save file: *.wrd", L"", MB_OK);
    return saved ? 1 : 0;
}

void CLevel::Draw(HDC, const RECT&) {}

void CLevel::Init(int width, int height)
{
    for (int i = 0; i < GetCount(); ++i)
        Get(i)->Init(width, height);
}

void CLevel::DeleteTextures()
{
    for (int i = 0; i < GetCount(); ++i)
        Get(i)->DeleteTextures();
}

void CLevel::Refresh()
{
    for (int i = 0; i < GetCount(); ++i)
        Get(i)->Refresh();
}

void CLevel::SetPart(unsigned short part)
{
    if (part == m_nPart)
        return;
    m_nPart = part;
    for (int i = SPEED_FIGURES; i < GetCount(); ++i)
        Get(i)->SetPart(part);
}

void CLevel::SetBackground(const CRGBA* colours, unsigned short count)
{
    // Only the low byte counts: 300 becomes 44, and 256 becomes 0, which empties the background. A
    // null pointer also empties it, whatever the count.
    count &= 0xFF;
    m_Background.assign(colours, colours ? colours + count : colours);
}

int CLevel::IsDrawable() const
{
    return GetCount() >= SPEED_FIGURES && GetBackgroundCount() >= DRAWN_COLOURS ? 1 : 0;
}

} // namespace TK
