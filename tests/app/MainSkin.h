// A small skin with every element the main window knows, and a lesson, for
// the main window's tests. Not a designed look: plain colours.
#pragma once

#include <string>

namespace TKTest {

// Writes program + "\Skin\" + name + ".skn" and its pictures; false when a
// file cannot be written. With the keyboard panel in, the background is the
// window; the panel adds 180 pixels below it when it is out.
bool WriteMainSkin(const std::wstring& program, const wchar_t* name);

// Writes an empty animation scene as program + "\Data\0110.wrd".
bool WriteScene(const std::wstring& program);

// Writes the key codes (per key a shift flag and its scan code in
// hexadecimal, "01e" for a) as the first lesson of the first section, the
// one a new user starts with; false on failure.
bool WriteLesson(const std::wstring& program, const char* keyCodes);

// A copy of the staged program folder in `to` (made when missing), so that
// what a running program writes beside itself (the folders of the user's
// own lessons) stays out of the staged one; false on failure.
bool CopyProgramFolder(const std::wstring& to);

} // namespace TKTest
