// One figure of an animation scene: a set of pictures (the animation
// frames) with transparent colour keys, drawn as textures by kind: placed
// where the caller says, wandering across the view, fixed at its start, or
// tiled from its start. Pictures flip to the next frame every so often.
#pragma once

#include "tkbase/Image.h"
#include "tkbase/Platform.h"
#include "tkbase/Point.h"
#include "tkbase/RGBA.h"
#include "tkbase/Size.h"
#include "tktutor/Export.h"

#include <iosfwd>
#include <vector>

namespace TK {

class TKTUTOR_API CFigure {
public:
    enum {
        KIND_PLACED = 0,    // drawn where the scene places it
        KIND_WANDERING = 1, // crosses the view from a lesson part on
        KIND_FIXED = 2,     // picture 0 at its start
        KIND_TILED = 3,     // picture 0 repeated from its start
    };
    enum { STEP_WIDTH = 1, STEP_HEIGHT = 2, STEP_XY = 3 };
    enum { FIGURE_VERSION = 1 };

    // What a scene file stores of a figure besides its keys and pictures.
    struct SParam {
        unsigned short nNumber = 0;
        unsigned short nStepMode = STEP_WIDTH;
        unsigned short nKind = KIND_FIXED;
        float fSpeedX = 0.6f, fSpeedY = 0.6f; // tenths of a pixel per frame
        unsigned short nFrameInterval = 3;    // milliseconds
        unsigned short nFirstPart = 3;        // wandering starts at this part
        unsigned short nTileLimit = 0;        // 0: no limit
        float fStartX = 0, fStartY = 0;
        unsigned short nStepX = 0, nStepY = 0;
    };

    CFigure();
    virtual ~CFigure();
    CFigure(const CFigure&) = delete;
    CFigure& operator=(const CFigure&) = delete;

    // Draws the figure for the frame at `time` (see the kinds); z is its
    // depth. A drawn fixed figure returns (picture width, 0), others (0, 0).
    // Needs the current GL context its textures were made in.
    virtual CPoint Draw(HDC dc, float width, float height, float x, float y, float z,
                        const SYSTEMTIME& time);
    // Record: version, the fields of SParam (floats truncated, speeds to
    // their low 8 bits), the keys, the pictures.
    virtual void Serialize(std::ostream& out) const;
    // Frees the keys and pictures first. A version other than 1 shows
    // "Wrong version file: *.wrd" (once per stream, TK::ReportOnce) and
    // reads nothing more of the figure.
    // Returns 1, or 0 for a damaged record (tkbase/Serialize.h).
    virtual int Serialize(std::istream& in);

    // Makes the pictures' textures (the GL context must be current), then
    // Refresh when there are any.
    void Init(int width, int height);
    // Deletes the pictures' textures (in the context Init had current).
    void DeleteTextures();
    // A new random start: a wandering figure starts far outside the view.
    void Refresh();
    void SetPart(unsigned short part) { m_nPart = part; }
    unsigned short GetPart() const { return m_nPart; }

    // The first picture's size and the picture itself (none without).
    CSize GetSize() const;
    CImage* GetImage() const { return GetPicture(0); }
    CImage* GetPicture(int index) const;
    int GetPictureCount() const { return static_cast<int>(m_Pictures.size()); }
    // Appends a picture read from a 24-bit BMP file, made transparent by the
    // chroma keys; 0 when the file cannot be read (`flag` set: reported).
    int AddPicture(const wchar_t* path, int flag);
    // Appends a copy of `image`, made transparent by the chroma keys.
    void AddImage(const CImage& image);
    void RemovePictures();
    void SetChromaKey(const CRGBA* colours, unsigned char count);
    unsigned char GetKeyCount() const { return static_cast<unsigned char>(m_Keys.size()); }
    const CRGBA* GetKeys() const { return m_Keys.empty() ? nullptr : m_Keys.data(); }

    // The number as decimal text; `buffer` holds at least 6 units.
    void SetName(const wchar_t* text);
    void GetName(wchar_t* buffer) const;
    unsigned short GetID() const { return m_Param.nNumber; }

    const SParam& GetParam() const { return m_Param; }
    void SetParam(const SParam& param);

    // Animation state.
    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }
    void SetPos(float x, float y);
    unsigned char GetMirrored() const { return m_nMirrored; }
    unsigned short GetFrame() const { return m_nFrame; }
    unsigned short GetLastTime() const { return m_nLastTime; }
    void SetLastTime(unsigned short ms) { m_nLastTime = ms; }

private:
    // Moves to the next picture when the frame is due.
    void NextFrame(const SYSTEMTIME& time);
    void Wander(float width, float height);
    void DrawTiles(float width, float height, float z);

    SParam m_Param;
    std::vector<CRGBA> m_Keys;
    std::vector<CImage*> m_Pictures; // owned
    unsigned short m_nPart;
    unsigned char m_nMirrored;       // 0 moves right, else left
    float m_fX, m_fY;
    float m_fSpeedY;                 // current vertical speed, its sign flips
    unsigned short m_nNow, m_nFrame, m_nLastTime;
    int m_nFrameDirection;           // 1 forward, 0 backward
    float m_fUpperLimit, m_fLowerLimit;
};

} // namespace TK
