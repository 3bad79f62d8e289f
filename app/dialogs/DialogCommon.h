// What the program's dialogs share: their texts from the language table,
// buttons as wide as their texts, their background colour, the folders of
// the skin pictures and the placing of skinned views inside them.
#pragma once

#include "tkbase/Platform.h"

#include <memory>
#include <string>

class CTastiroDoc;

namespace TK {
class CIniTable;
class CSkin;
class CViewGraph;
class CViewScore;
} // namespace TK

// The background of the program's dialogs.
const COLORREF DIALOG_COLOUR = RGB(253, 253, 255);

// The text of `key`; empty without a table or without the key.
std::wstring LangText(const TK::CIniTable* table, const char* key);

// Control `id` of `dialog` shows `text`; 0 when there is no such control.
int SetItemText(HWND dialog, int id, const std::wstring& text);

// The width in pixels that button `id` of `dialog` needs for its present
// text in its font (margins included), at least `minimum`.
int ButtonWidthForText(HWND dialog, int id, int minimum);

// Widens button `id` to the width its text needs, keeping its left edge
// (or its right edge with `keepRight`); the new width.
int FitButtonToText(HWND dialog, int id, bool keepRight);

// The window rectangle of `window` in screen coordinates.
RECT WindowRect(HWND window);

// Program folder + "Skin\Default\"; empty when the program folder
// cannot be had.
std::wstring DefaultSkinFolder();

// Program folder + "Skin\" + the user's skin + "\", or the default skin's
// folder when that one lacks `probe` (a picture's file name).
std::wstring UserSkinFolder(CTastiroDoc* doc, const wchar_t* probe);

// A skinned view (made outside a skin file) at x, y with that size: its
// placement record follows, so that its own layout keeps to it.
void PlaceSkin(TK::CSkin* skin, int x, int y, int width, int height);

// The score table `scoreId` and the chart `graphId` of a results page, made
// as children of `page` and linked to each other; false, with both freed,
// when either cannot be made.
bool CreateLinkedViews(HWND page, int scoreId, int graphId, std::unique_ptr<TK::CViewScore>& score,
                       std::unique_ptr<TK::CViewGraph>& graph);
