// The module handle of tktutor.dll, where its resources (lesson-tree icons) live.
#pragma once

#include "tkbase/Platform.h"
#include "tktutor/Export.h"

namespace TK {

TKTUTOR_API HMODULE GetTktutorModule();

} // namespace TK
