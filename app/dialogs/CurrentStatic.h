// The heading of the wizard, user and options pages: a text label in a
// dark blue, bold rounded face.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Static.h"

class CCurrentStatic : public TK::CStatic {
public:
    enum { TEXT_COLOUR = RGB(62, 62, 128), FONT_HEIGHT = 20, FONT_WEIGHT = 600 };

    CCurrentStatic();
    ~CCurrentStatic() override;
};
