#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <vector>

#include "host/panel/bitmap_store.h"
#include "host/panel/panel_config.h"
#include "platform/gauge_interface.h"

namespace host {

// One placement of a gauge, with its own copy of the header and the element chain.
class GaugeInstance {
public:
    GaugeInstance(const GaugeHeader& original, GaugePlacement placement, std::optional<uint32_t> window,
                  BitmapStore& bitmaps);
    GaugeInstance(const GaugeInstance&) = delete;
    GaugeInstance& operator=(const GaugeInstance&) = delete;

    // Each is the gauge's "pre" service, its element-list routine and its "post" service.
    void Query() { Serve(GaugeService::PreQuery, header.routines.query); }
    void Install() { Serve(GaugeService::PreInstall, header.routines.install); }
    void Initialize() { Serve(GaugeService::PreInitialize, header.routines.initialize); }
    void Update() { Serve(GaugeService::PreUpdate, header.routines.update); }
    void Generate() { Serve(GaugeService::PreGenerate, header.routines.generate); }
    void Draw() { Serve(GaugeService::PreDraw, header.routines.draw); }
    void Kill() { Serve(GaugeService::PreKill, header.routines.kill); }

    void ConnectToWindow() { Call(GaugeService::ConnectToWindow); }
    void Disconnect() { Call(GaugeService::Disconnect); }

    // Gives it a size on the screen, and its writable elements new, black pixels. A width of 0 is that of its artwork,
    // and a height of 0 keeps the artwork's shape.
    void Resize(int width, int height = 0);
    bool HasScreen() const { return !m_screens.empty(); }
    // Draws it, and returns what the simulator would then show.
    Image Picture();
    // Calls the smallest spot at that gauge pixel that wants the event. False when there is none.
    bool Click(PixelPoint at, MouseFlags event = kMousePress);

    const GaugePlacement placement;
    const std::optional<uint32_t> window; // its ident; without one the instance always runs
    GaugeHeader header;
    std::vector<Element> elements; // the header's chain, in order

private:
    struct Screen {
        Image pixels;
        ElementImage view;
    };

    Size SizeOnScreen() const;
    void Call(GaugeService service);
    void Serve(GaugeService pre, ElementListRoutine routine);

    BitmapStore& m_bitmaps;
    Size m_wantedSize;
    std::list<Screen> m_screens;
};

} // namespace host
