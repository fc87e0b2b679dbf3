#include "canvas/gdiplus/session.h"

#include <mutex>

// Started once, at the first picture or font, and left running: shutting it down from a library's unloading could
// wait on its own thread.
bool EnsureGdiplus() {
    static std::once_flag started;
    static bool running = false;
    std::call_once(started, [] {
        const Gdiplus::GdiplusStartupInput input;
        ULONG_PTR token = 0;
        running = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    });
    return running;
}
