#include "displays/surfaces.h"

#include <algorithm>

#include "platform/gauge_interface.h"
#include "state/displays/surfaces.h"
#include "state/sim/link.h"

namespace {

void Release(DisplaySurface& surface) {
    surface.created = false;
    surface.rendered = nullptr;
    surface.picture = nullptr;
}

bool CanDrawOn(const Element& screen) { return g_DisplaysStarted && screen.image && screen.image->pixels; }

void TakePicture(DisplaySurface& surface, const ElementImage& image) {
    if (image.width != surface.width || image.height != surface.height) {
        surface.width = image.width;
        surface.height = image.height;
        Release(surface);
    } else if (surface.created) {
        std::ranges::copy(surface.picture->pixels, image.pixels);
        surface.picture = surface.rendered;
        surface.ready = false;
    }
}

} // namespace

void CreateDisplaySurfaces() {
    for (DisplaySurface& surface : g_DisplaySurface) {
        if (surface.created || surface.width <= 0 || surface.height <= 0) continue;
        surface.rendered = surface.picture = Share(Image(surface.width, surface.height, kBlack));
        surface.created = true;
    }
}

void ReleaseDisplaySurfaces() {
    for (DisplaySurface& surface : g_DisplaySurface) Release(surface);
}

void ShowPicture(Element& screen, DisplayIndex display) {
    if (!CanDrawOn(screen) || !g_SimConnectOpen) return;
    DisplaySurface& surface = g_DisplaySurface[display];
    if (surface.ready) TakePicture(surface, *screen.image);
    screen.imageFlags &= ~kImageOnScreen;
}

void ShowBlack(Element& screen) {
    if (!CanDrawOn(screen)) return;
    std::fill_n(screen.image->pixels, screen.image->width * screen.image->height, ToPixel(kBlack));
    screen.imageFlags &= ~kImageOnScreen;
}
