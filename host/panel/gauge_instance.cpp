/*
 * Runs one gauge as the simulator would, on private copies of its header and elements. Services
 * and routines go through Call and Serve, and the time they take is counted as the module's.
 * Writable elements get pixel buffers from Resize, into which the module can draw; Picture has it
 * generate and draw, then composes the elements into an image.
 */
#include "host/panel/gauge_instance.h"

#include <atomic>
#include <stdexcept>
#include <utility>

#include "common/enum_array.h"
#include "common/numeric.h"
#include "host/module_timing.h"

namespace host {
namespace {

Rect RectOf(PixelBox box) { return {box.x, box.y, box.width, box.height}; }

int AreaOf(const MouseRect& spot) { return spot.box.width * spot.box.height; }

Image BlackImage(double width, double height) { return Image(RoundToInt(width), RoundToInt(height), kBlack); }

// Pixels given out anew may lie where old ones were, so they are told apart by number.
uint64_t NewPixelsSerial() {
    static std::atomic<uint64_t> given = 0;
    return ++given;
}

} // namespace

GaugeInstance::GaugeInstance(const GaugeHeader& original, GaugePlacement where, std::optional<uint32_t> windowIdent,
                             BitmapStore& bitmaps)
    : placement(std::move(where)), window(windowIdent), header(original), m_bitmaps(bitmaps) {
    // The copies still point to the module's own elements, so they are chained anew inside the
    // vector. It must not grow afterwards, since `next` and header.elements point into it. The
    // last copy's `next` is null already, as that ended the loop.
    for (const Element* element = original.elements; element; element = element->next) elements.push_back(*element);
    for (size_t i = 1; i < elements.size(); ++i) elements[i - 1].next = &elements[i];
    header.elements = elements.empty() ? nullptr : elements.data();
    // This points into `placement`, which is const and lives as long as the header.
    header.parameter = placement.parameter.empty() ? nullptr : placement.parameter.c_str();
    Resize(placement.box.width, placement.box.height);
}

void GaugeInstance::Resize(int width, int height) {
    m_wantedSize = {width, height};
    m_screens.clear();
    for (Element& element : elements) {
        if (!(element.imageFlags & kImageWritable)) continue;
        const Size gauge = m_bitmaps.Info(elements.front().resourceId).InGaugePixels();
        const Size own = m_bitmaps.Info(element.resourceId).InGaugePixels();
        const Size shown = SizeOnScreen();
        Screen& screen = m_screens.emplace_back();
        // The buffer is scaled as the whole gauge is: if the first element is 400 wide and shown
        // at 200, an element 100 wide gets 50 pixels.
        screen.pixels = BlackImage(own.width * shown.width / gauge.width, own.height * shown.height / gauge.height);
        screen.view = {screen.pixels.width, screen.pixels.height, screen.pixels.pixels.data(), NewPixelsSerial()};
        // The address stays good as further screens are added, because m_screens is a list.
        element.image = &screen.view;
    }
}

Image GaugeInstance::Picture() {
    if (elements.empty()) throw std::runtime_error(placement.name + " has nothing to show");
    // No update is run here; a caller who wants one calls Update first.
    Generate();
    Draw();
    const Size size = SizeOnScreen();
    Image image = BlackImage(size.width, size.height);
    DrawElements(image, elements.front(), [this](int resourceId) { return m_bitmaps.Get(resourceId); });
    return image;
}

bool GaugeInstance::Click(PixelPoint at, MouseFlags event) {
    const MouseRect* hit = nullptr;
    for (const MouseRect* spot = header.mouseRects; spot && spot->kind != MouseRectKind::End; ++spot) {
        const bool answers = spot->callback && (spot->events & event) && RectOf(spot->box).Contains({at.x, at.y});
        // Where spots overlap the smaller wins, and of two equal ones the first in the table. The
        // table must end with a spot of kind End.
        if (answers && (!hit || AreaOf(*spot) < AreaOf(*hit))) hit = spot;
    }
    if (hit) g_ModuleTiming.Count([&] { hit->callback(*hit, at, event); });
    return hit != nullptr;
}

Size GaugeInstance::SizeOnScreen() const {
    // The first element sets the gauge's shape, so there must be one. Artwork of 800 by 600 at a
    // wanted width of 400 and height of 0 comes out 300 high.
    const BitmapInfo& artwork = m_bitmaps.Info(elements.front().resourceId);
    const double width = m_wantedSize.width > 0 ? m_wantedSize.width : artwork.width;
    return {width, m_wantedSize.height > 0 ? m_wantedSize.height : width * artwork.height / artwork.width};
}

void GaugeInstance::Call(GaugeService service) {
    if (header.callback) g_ModuleTiming.Count([&] { header.callback(header, service, 0); });
}

void GaugeInstance::Serve(GaugeService pre, ElementListRoutine routine) {
    // The outer count makes the two services and the routine one measurement.
    g_ModuleTiming.Count([&] {
        Call(pre);
        if (routine) routine(header.elements);
        // This relies on GaugeService listing each "post" right after its "pre".
        Call(static_cast<GaugeService>(Index(pre) + 1));
    });
}

} // namespace host
