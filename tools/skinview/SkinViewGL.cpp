#include "tools/skinview/SkinViewGL.h"

#include <GL/gl.h>

#include <string>

void CSkinViewGL::Draw(HDC)
{
    RECT client;
    GetClientRect(&client);
    if (client.right <= 0 || client.bottom <= 0)
        return;
    m_GLC.MakeCurrentDC(nullptr);
    m_GLC.Ortho(0, client.right, 0, client.bottom, -60, 60);
    glClearColor(0.1f, 0.2f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // "#id w x h" in outline glyphs, a third of the view high at most and
    // as wide as the view less a margin.
    const std::string text = "#" + std::to_string(GetID()) + " " +
                             std::to_string(client.right) + "x" + std::to_string(client.bottom);
    float advance = 0;
    for (char c : text)
        advance += m_GLC.GetGlyphAdvance(static_cast<unsigned char>(c));
    float size = client.bottom / 3.0f;
    if (advance > 0 && size * (advance + 0.6f) > client.right)
        size = client.right / (advance + 0.6f);
    glColor3f(1.0f, 0.85f, 0.1f);
    glTranslatef(size * 0.3f, (client.bottom - size) / 2, 0);
    glScalef(size, size, 1);
    glListBase(m_GLC.GetFontBase());
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    glFinish();
    m_GLC.SwapBuffers();
}
