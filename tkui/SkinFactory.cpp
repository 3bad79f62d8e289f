#include "tkui/SkinFactory.h"

#include "tkui/OpenGL.h"
#include "tkui/Skin.h"

#include <map>

namespace TK {

namespace {

// The classes the toolkit makes; each control class adds its row here.
struct SToolkitClass {
    DWORD elementClass;
    SkinCreator creator;
};
const SToolkitClass kToolkitClasses[] = {
    {CSkin::CLASS_PLAIN, &NewSkinOf<CSkin>},
    {CSkin::CLASS_OPENGL, &NewSkinOf<COpenGL>},
};

std::map<DWORD, SkinCreator>& Registry()
{
    static std::map<DWORD, SkinCreator> s_Registry = [] {
        std::map<DWORD, SkinCreator> table;
        for (const SToolkitClass& entry : kToolkitClasses)
            table[entry.elementClass] = entry.creator;
        return table;
    }();
    return s_Registry;
}

} // namespace

CSkin* NewSkinOfClass(DWORD elementClass)
{
    auto found = Registry().find(elementClass);
    return found == Registry().end() ? nullptr : found->second();
}

SkinCreator RegisterSkinClass(DWORD elementClass, SkinCreator creator)
{
    auto found = Registry().find(elementClass);
    SkinCreator previous = found == Registry().end() ? nullptr : found->second;
    if (creator)
        Registry()[elementClass] = creator;
    else if (found != Registry().end())
        Registry().erase(found);
    return previous;
}

} // namespace TK
