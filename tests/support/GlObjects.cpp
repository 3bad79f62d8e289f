#include "tests/support/GlObjects.h"

#include "tkbase/Platform.h"

#include <GL/gl.h>

namespace TKTest {

int LiveTextures(unsigned last)
{
    int found = 0;
    for (GLuint name = 1; name <= last; ++name)
        found += glIsTexture(name) ? 1 : 0;
    return found;
}

} // namespace TKTest
