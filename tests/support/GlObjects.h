// What lives in the current OpenGL context, shared objects included.
#pragma once

namespace TKTest {

// How many of the texture names 1 to `last` are textures.
int LiveTextures(unsigned last = 32);

} // namespace TKTest
