// Resource identifiers of Tastiro.exe.
#pragma once

// The program icon (windows, notification area, about dialog).
#define IDI_TASTIRO 107

// ---- The options dialog and its pages ----
#define IDD_OPTIONS 4120
#define IDD_OPT_HOTKEY 4121
#define IDD_OPT_GENERAL 4122
#define IDD_OPT_SKIN 4123
#define IDD_OPT_KEYBOARD 4124
#define IDD_OPT_USERS 4125
#define IDD_OPT_LANGUAGE 4126
#define IDD_OPT_STATISTIC 4129
#define IDD_OPT_SOUND 4130
// The frame: the page tree, the place of the pages, "Restore".
#define IDC_OPT_TREE 4000
#define IDC_OPT_PAGE 4138
#define IDC_OPT_RESTORE 4137
// The places of the three previews (the preview windows 3000, 3001 and
// 3002 are made there).
#define IDC_OPT_TYPING_PLACE 4111
#define IDC_OPT_KEYBOARD_PLACE 4112
#define IDC_OPT_SKIN_PLACE 4113
