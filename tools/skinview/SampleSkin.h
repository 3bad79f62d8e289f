// A small skin to start from and to check the viewer with: "Sample.skn"
// and its pictures in "Sample\".
#pragma once

// Writes the skin into `folder`; false when a file cannot be written.
bool WriteSampleSkin(const wchar_t* folder);
