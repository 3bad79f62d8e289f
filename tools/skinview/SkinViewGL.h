// The viewer's OpenGL element: shows its number and the frame size, so
// that the view's place and size can be checked.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/OpenGL.h"

class CSkinViewGL : public TK::COpenGL {
public:
    void Draw(HDC dc) override;
};
