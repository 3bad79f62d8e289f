/*
 * Gets the module's handle from the address of its own function, without adding a reference.
 */
#include "tktutor/Module.h"

namespace TK {

HMODULE GetTktutorModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&GetTktutorModule), &module);
    return module;
}

} // namespace TK
