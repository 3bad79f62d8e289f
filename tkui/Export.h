// Export macro of tkui.dll.
#pragma once

#ifdef TKUI_BUILD
#define TKUI_API __declspec(dllexport)
#else
#define TKUI_API __declspec(dllimport)
#endif
