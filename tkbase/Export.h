// Export macro of tkbase.dll.
#pragma once

#ifdef TKBASE_BUILD
#define TKBASE_API __declspec(dllexport)
#else
#define TKBASE_API __declspec(dllimport)
#endif
