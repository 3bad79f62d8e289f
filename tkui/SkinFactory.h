// Which object a skin file's record makes: a table from element class
// (style bits 0x0F000000) to creator. The toolkit registers its own
// classes; a library or program may register more, or replace one. A
// skinned window may also make its own objects by element identifier
// (CSkinWnd::NewSkin) before asking this table.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"

namespace TK {

class CSkin;

// Makes an element without a window.
typedef CSkin* (*SkinCreator)();

// The creator of most classes: a default-constructed T.
template <typename T>
CSkin* NewSkinOf()
{
    return new T;
}

// A new element of that class, or null for a class nobody registered.
TKUI_API CSkin* NewSkinOfClass(DWORD elementClass);

// Registers `creator` for the class (null removes it); returns the creator
// it replaces, or null.
TKUI_API SkinCreator RegisterSkinClass(DWORD elementClass, SkinCreator creator);

} // namespace TK
