// Resource identifiers of Tastiro.exe.
#pragma once

// The program icon (windows, notification area, about dialog).
#define IDI_TASTIRO 107
