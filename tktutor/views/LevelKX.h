// The typing view's scene: the background gradient, the decoration figures
// (index 3 on) and the speed display of the first three figures. Figure 1
// travels towards figure 0 as speed steps are counted; figure 2 rises as
// letters are counted.
#pragma once

#include "tktutor/Export.h"
#include "tktutor/views/Level.h"

namespace TK {

class TKTUTOR_API CLevelKX : public CLevel {
public:
    CLevelKX();
    ~CLevelKX() override;

    // Draws the scene into the client rectangle `rect` of the typing view
    // (one unit per pixel, origin bottom-left); a scene that IsDrawable
    // says is incomplete draws nothing.
    void Draw(HDC dc, const RECT& rect) override;

    // n, or 1 for 0.
    void SetTotalSpeed(unsigned long n);
    // One step more, gliding to it; past the total back to 0.
    void AddSpeed();
    void ResetSpeed();
    void SetTotalSpeedLetter(unsigned long n);
    void AddSpeedLetter();
    void ResetSpeedLetter();
    // While paused the speed figures are hidden; the counters stay.
    void SetPause(int on);

    float GetSteps() const { return m_fSteps; }
    float GetStepTotal() const { return m_fStepTotal; }
    float GetLetterCount() const { return m_fLetterCount; }
    float GetLetterTotal() const { return m_fLetterTotal; }
    int IsGliding() const { return m_nGliding; }
    int IsPaused() const { return m_nPaused; }

    // Lower-left corners of figures 0, 1 and 2 in a view of width x height
    // with figure 1 at step position `s` (steps + glide).
    void SpeedPositions(float width, float height, float s, float xy[3][2]) const;

private:
    float m_fLetterTotal;
    float m_fLetterCount;
    int m_nGliding;
    float m_fGlide;
    float m_fSteps;
    float m_fStepTotal;
    int m_nPaused;
};

} // namespace TK
