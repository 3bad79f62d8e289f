/*
 * Finds the module that holds this code from a function's address, without adding a reference to
 * it.
 */
#include "tkui/Module.h"

namespace TK {

HMODULE GetTkuiModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&GetTkuiModule), &module);
    return module;
}

} // namespace TK
