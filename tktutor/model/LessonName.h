// Whether a name the user typed can be a user lesson's file name: the name
// becomes folder\name.txt, so it must stay one plain file name inside the
// lesson folder and be read back as the same file.
#pragma once

#include "tktutor/Export.h"

namespace TK {

enum ELessonName {
    LESSON_NAME_OK = 0,
    LESSON_NAME_EMPTY,  // nothing typed
    LESSON_NAME_CHARS,  // a path separator, a period or another character
                        // Windows forbids in file names (controls included)
    LESSON_NAME_DEVICE, // a reserved device name such as CON, NUL or COM1
    LESSON_NAME_END,    // ends with a space
    LESSON_NAME_LONG,   // folder\name.txt would exceed the path limit
};

// One of ELessonName for `name` as a lesson of `folder`.
TKTUTOR_API int CheckLessonName(const wchar_t* folder, const wchar_t* name);

} // namespace TK
