// Where the program's files live: the settings file and the default
// user-data folder in the application-data folder, and the read-mostly data
// beside the program. Every function writes into a caller's buffer of
// MAX_PATH (260) characters and returns 1, or 0 with an empty buffer when
// the folder cannot be had or the path does not fit. Without a name the
// folder alone is given (no trailing backslash).
#pragma once

#include "tkbase/SysInfo.h"

// The application-data folder: the roaming application data folder +
// "Tastiro", both created when missing.
int GetPathAppData(wchar_t* path);
// Application-data folder + "tastiro.ini".
int GetPathIniFile(wchar_t* path);
// Application-data folder + "User".
int GetPathDefaultUser(wchar_t* path);

// The folder of the running program.
int GetPathProgram(wchar_t* path);
// Program folder + "Skin\" + name + ".skn".
int GetPathSkinFile(wchar_t* path, const wchar_t* name = nullptr);
// Program folder + "Data\" + name + ".kbd".
int GetPathKeyboardFile(wchar_t* path, const wchar_t* name = nullptr);
// Program folder + "Data\" + name + ".wrd".
int GetPathSceneFile(wchar_t* path, const wchar_t* name = nullptr);
// Program folder + "Language\" + name + ".ini" or ".ico".
int GetPathLanguageFile(wchar_t* path, const wchar_t* name = nullptr);
int GetPathLanguageIcon(wchar_t* path, const wchar_t* name = nullptr);
// Program folder + "Avatars\1-Heart.ico".
int GetPathDefaultAvatar(wchar_t* path);
// The file version of program folder + "tastiro.exe" into `out`
// (TK::VERSION_TEXT_SIZE units); an empty text when there is none.
int GetAppVersion(wchar_t* out);

// The folders behind the functions above, for tests: `appDataBase` stands
// for the roaming application data folder ("Tastiro" is still added), and
// `program` for the program's folder. Null gives the real one back.
void SetAppFolders(const wchar_t* appDataBase, const wchar_t* program);
