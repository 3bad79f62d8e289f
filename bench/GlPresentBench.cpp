// The cost of showing an OpenGL frame in a child window, the way the
// typing view and the keyboard do on every repaint: direct presentation
// (SwapBuffers) against the copy through GDI used where direct frames of
// child windows do not reach the screen (Wine). Each frame clears, draws a
// few hundred triangles and presents.
#include "bench/BenchTimer.h"

#include "tkui/GLC.h"
#include "tkui/OpenGL.h"
#include "tkui/Wnd.h"

#include <GL/gl.h>

#include <string>

namespace {

const wchar_t kClass[] = L"TastiroBenchParent";

void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void DrawFrame(TK::CGLC& glc, int width, int height)
{
    glc.MakeCurrentDC(nullptr);
    glc.Ortho(0, width, 0, height, -60, 60);
    glClearColor(1, 1, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < 300; ++i) {
        const float x = static_cast<float>(i * 7 % width), y = static_cast<float>(i * 13 % height);
        glColor3f(i % 3 / 2.0f, i % 5 / 4.0f, i % 7 / 6.0f);
        glVertex2f(x, y);
        glVertex2f(x + 30, y);
        glVertex2f(x + 15, y + 25);
    }
    glEnd();
    glc.SwapBuffers();
}

void Measure(int mode, const char* name, int width, int height)
{
    TK::CGLC::SetPresentation(mode);
    TK::CWnd parent;
    parent.Create(0, kClass, L"Bench", WS_POPUP | WS_VISIBLE, 0, 0, width + 40, height + 40,
                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    TK::COpenGL view;
    RECT rect = {20, 20, width, height};
    view.Create(GetModuleHandleW(nullptr), parent.GetHandle(), WS_VISIBLE, rect, 1);
    Pump();
    TK::CGLC& glc = view.GetGLC();
    const double ms = TKBench::TimePerRunMs([&] { DrawFrame(glc, width, height); }, 1.0, 20);
    TKBench::Report(std::string("frame ") + std::to_string(width) + "x" + std::to_string(height) +
                        ", " + name,
                    ms, "ms");
    view.DestroyWindow();
    parent.DestroyWindow();
    Pump();
}

} // namespace

int main()
{
    TK::CWnd::RegisterClassW(GetModuleHandleW(nullptr), kClass);
    // The typing view's strip and a keyboard-sized view.
    for (const SIZE size : {SIZE{800, 160}, SIZE{800, 300}}) {
        Measure(TK::CGLC::PRESENT_DIRECT, "direct (SwapBuffers)", size.cx, size.cy);
        Measure(TK::CGLC::PRESENT_COPY, "copied through GDI", size.cx, size.cy);
    }
    return 0;
}
