// Export macro of tktutor.dll.
#pragma once

#ifdef TKTUTOR_BUILD
#define TKTUTOR_API __declspec(dllexport)
#else
#define TKTUTOR_API __declspec(dllimport)
#endif
