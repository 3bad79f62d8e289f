/*
 * Turns the class bits of a skin record into a new element object. One map from class to creator
 * serves both entry points: creation looks the class up and calls what it finds, registration
 * replaces or erases the entry.
 */
#include "tkui/SkinFactory.h"

#include "tkui/Button.h"
#include "tkui/Diagram.h"
#include "tkui/Edit.h"
#include "tkui/OpenGL.h"
#include "tkui/Progress.h"
#include "tkui/Skin.h"
#include "tkui/Splitter.h"
#include "tkui/Static.h"
#include "tkui/Table.h"
#include "tkui/Tree.h"

#include <map>

namespace TK {

namespace {

// A skin file's progress bars fill from the left by steps, with the first
// step shown.
CSkin* NewProgress()
{
    return new CProgress(SP_FILL, 0, 1);
}

// The classes the toolkit makes.
struct SToolkitClass {
    DWORD elementClass;
    SkinCreator creator;
};
const SToolkitClass kToolkitClasses[] = {
    {CSkin::CLASS_PLAIN, &NewSkinOf<CSkin>},
    {CSkin::CLASS_PICTURE, &NewSkinOf<CStatic>},
    {CSkin::CLASS_BUTTON, &NewSkinOf<CButton>},
    {CSkin::CLASS_PROGRESS, &NewProgress},
    {CSkin::CLASS_SPLITTER, &NewSkinOf<CSplitter>},
    {CSkin::CLASS_TREE, &NewSkinOf<CTree>},
    {CSkin::CLASS_EDIT, &NewSkinOf<CEdit>},
    {CSkin::CLASS_TABLE, &NewSkinOf<CTable>},
    {CSkin::CLASS_CHART, &NewSkinOf<CDiagram>},
    {CSkin::CLASS_OPENGL, &NewSkinOf<COpenGL>},
};

std::map<DWORD, SkinCreator>& Registry()
{
    // Built on first use, so a registration made during another file's static initialisation finds
    // the toolkit's classes already here and replaces them, instead of being overwritten by them
    // later.
    static std::map<DWORD, SkinCreator> s_Registry = [] {
        std::map<DWORD, SkinCreator> table;
        for (const SToolkitClass& entry : kToolkitClasses)
            table[entry.elementClass] = entry.creator;
        return table;
    }();
    return s_Registry;
}

} // namespace

// The creators use new, so the caller owns the object.
CSkin* NewSkinOfClass(DWORD elementClass)
{
    auto found = Registry().find(elementClass);
    return found == Registry().end() ? nullptr : found->second();
}

SkinCreator RegisterSkinClass(DWORD elementClass, SkinCreator creator)
{
    auto found = Registry().find(elementClass);
    // Read before the map changes, because erasing invalidates the iterator. Passing the returned
    // creator back later restores the old entry.
    SkinCreator previous = found == Registry().end() ? nullptr : found->second;
    if (creator)
        Registry()[elementClass] = creator;
    else if (found != Registry().end())
        Registry().erase(found);
    return previous;
}

} // namespace TK
