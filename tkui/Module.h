// The module handle of tkui.dll, where its resources (dialog templates) live.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"

namespace TK {

TKUI_API HMODULE GetTkuiModule();

} // namespace TK
