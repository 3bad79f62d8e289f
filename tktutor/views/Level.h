// An animation scene: a named list of figures over a background gradient,
// read from and written to ".wrd" files. CLevel draws nothing itself; the
// typing view's scene is a CLevelKX.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/RGBA.h"
#include "tktutor/Export.h"
#include "tktutor/model/NameObject.h"
#include "tktutor/views/Figure.h"

#include <iosfwd>
#include <vector>

namespace TK {

class TKTUTOR_API CLevel : public CNameObject<CFigure> {
public:
    enum { LEVEL_VERSION = 1, DRAWN_COLOURS = 8, SPEED_FIGURES = 3 };

    CLevel();
    ~CLevel() override;

    // Record: the figure list, the scene version (1), the background count
    // and colours.
    void Serialize(std::ostream& out) const override;
    // A scene version other than 1 shows "Wrong version file: *.wrd" and
    // reads nothing more. Returns 1, or 0 for a damaged record.
    int Serialize(std::istream& in) override;
    // Reads a ".wrd" file: 1 when read. A file that cannot be opened shows
    // "Can't open file: *.wrd" and leaves the scene as it was; a damaged or
    // truncated one shows "Damaged file: *.wrd" (or only the foreign
    // version that began the misreading) and leaves the scene empty (no
    // figures, no background), so that views draw their plain look. A file
    // shows one box at most. Both return 0.
    virtual int Load(const wchar_t* path);
    // Writes the scene whole (never left cut); 0 with "Can't save file:
    // *.wrd" when it cannot.
    virtual int Save(const wchar_t* path);
    // Draws nothing.
    virtual void Draw(HDC dc, const RECT& rect);

    // Init and Refresh of every figure (Init needs the current GL context).
    void Init(int width, int height);
    // The figures' textures go, in the context Init had current: they would
    // outlive it, being shared with the other contexts of its face.
    void DeleteTextures();
    void Refresh();
    // A new part reaches the figures from index 3 on; the same part changes
    // nothing.
    void SetPart(unsigned short part);
    unsigned short GetPart() const { return m_nPart; }

    // A copy of `count` (low 8 bits) colours.
    void SetBackground(const CRGBA* colours, unsigned short count);
    const CRGBA* GetBackground() const { return m_Background.empty() ? nullptr : m_Background.data(); }
    unsigned short GetBackgroundCount() const { return static_cast<unsigned short>(m_Background.size()); }

    // Whether the scene has what drawing it needs: the three speed figures
    // and eight background colours.
    int IsDrawable() const;

private:
    std::vector<CRGBA> m_Background;
    unsigned short m_nPart;
};

} // namespace TK
