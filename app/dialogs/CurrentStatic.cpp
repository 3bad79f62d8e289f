/*
 * Gives the heading label its colour and font at construction.
 */
#include "app/dialogs/CurrentStatic.h"

CCurrentStatic::CCurrentStatic()
{
    SetColourText(TEXT_COLOUR);
    SetFont(L"Comic Sans MS", FONT_HEIGHT, FONT_WEIGHT);
}

CCurrentStatic::~CCurrentStatic() {}
