// The two hands drawn over the on-screen keyboard: each a closed outline of
// 46 points, moved so that the tip of the striking finger lands on its
// target, with that finger's stretch in the active colour. The right hand
// is the left one mirrored. Drawn inside the keyboard's OpenGL frame: no
// projection is set and no context made current here.
#pragma once

#include "tkbase/RGBA.h"
#include "tktutor/Export.h"

#include <vector>

namespace TK {

struct tagPosf {
    float x;
    float y;
};

// What one frame of hands shows, in keyboard units.
struct tagHandDraw {
    float fLeftX, fLeftY;   // where the left hand's marked fingertip lands
    float fRightX, fRightY; // the same for the right hand
    float fDepth;           // z of every outline vertex
    unsigned long nLeftFinger;  // 0 little, 1 ring, 2 middle, 3 and 4 index, 5 thumb
    unsigned long nRightFinger;
    int nLeftActive;  // non-zero: mark the left finger
    int nRightActive;
};

class TKTUTOR_API CHands {
public:
    enum { HAND_LEFT = 0, HAND_RIGHT = 1 };
    enum { OUTLINE_POINTS = 46, FINGER_POINTS = 7, FINGERS = 5 };

    // White outline, red marked finger, lines 3 pixels wide.
    CHands();
    virtual ~CHands();

    // The left hand, then the right; the GL line width is 1 afterwards.
    virtual void Draw(tagHandDraw& draw);
    // Rebuilds the built-in outline and its fingertips (no file).
    virtual void Serialize();

    void SetPassiveColor(unsigned char red, unsigned char green, unsigned char blue);
    void SetActiveColor(unsigned char red, unsigned char green, unsigned char blue);
    void SetLineWidth(float width) { m_fLineWidth = width; }
    const CRGBA& GetPassiveColor() const { return m_crPassive; }
    const CRGBA& GetActiveColor() const { return m_crActive; }
    float GetLineWidth() const { return m_fLineWidth; }

    // The fingertip, in outline units, of the hand's finger (HAND_LEFT or
    // any other value for the right); (0, 0) for an unknown finger.
    tagPosf GetPosFingers(tagHandDraw& draw, int hand) const;
    const std::vector<tagPosf>& GetOutline() const { return m_Outline; }

private:
    void DrawLeftHand(tagHandDraw& draw);
    void DrawRightHand(tagHandDraw& draw);
    // One hand's loop; `mirror` flips x about the outline's width.
    void DrawHand(float targetX, float targetY, unsigned long finger, int active, float depth,
                  bool mirror, const tagPosf& tip);

    std::vector<tagPosf> m_Fingers; // outline points of the five fingertips
    std::vector<tagPosf> m_Outline; // the left hand, fingertips at y = 0
    CRGBA m_crPassive;
    CRGBA m_crActive;
    float m_fLineWidth;
};

} // namespace TK
