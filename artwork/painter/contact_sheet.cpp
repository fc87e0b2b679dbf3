/*
 * Paints one picture of cockpit widgets at fixed readings, laid out in rows and repeated for each
 * lighting. The functions that add specimens fill a Sheet, and AsGauge turns it into a gauge
 * description. Three such gauges, alike but for their lighting, go through GaugeSet and are drawn
 * by DrawElements, so the specimens take the path of an element chain. The images then go side by
 * side onto a page, which is rasterised at the same zoom as they were.
 */
#include "artwork/painter/contact_sheet.h"

#include "artwork/painter/paint.h"
#include "canvas/rasterizer.h"
#include "common/enum_array.h"
#include "common/numeric.h"
#include "gauge/widgets.h"

namespace {

constexpr double kSheetWidth = 480;
constexpr double kGap = 10;
constexpr int kZoom = 2;

// Lays its specimens out like words on a page.
class Sheet {
public:
    void Add(Widget widget) {
        // Starts a new row when the specimen and a gap after it no longer fit. Of specimens 38
        // wide, nine fit in a row: the tenth would start at 442 and need 490 of the 480.
        if (m_pen.x + widget.box.width + kGap > kSheetWidth) m_pen = {kGap, m_bottom + kGap};
        // Taken before the widget is moved from. Only the size of the widget's box counts, since
        // its top left corner is shifted to the pen.
        const Rect box{m_pen, widget.box.Extent()};
        m_widgets.push_back(std::move(widget).Moved(m_pen - widget.box.TopLeft()));
        m_pen.x = box.Right() + kGap;
        // The lowest edge so far, not that of the last specimen, so that the next row clears the
        // tallest one.
        m_bottom = std::max(m_bottom, box.Bottom());
    }

    // One specimen for each of the readings 0 to `count` - 1.
    void Add(int count, const std::function<Widget(Reading)>& make) {
        // The value is captured by copy, because the reading can be called after the loop has gone
        // on.
        for (int value = 0; value < count; ++value) Add(make([value] { return value; }));
    }

    // Copies the widgets, so that one sheet can give several gauges. The height is known only once
    // the last specimen is in.
    Gauge AsGauge(Lighting (*lighting)()) const {
        return {.size = {kSheetWidth, m_bottom + kGap},
                .background = PaintPanelFace,
                .widgets = m_widgets,
                .lighting = lighting};
    }

private:
    std::vector<Widget> m_widgets;
    Point m_pen{kGap, kGap};
    double m_bottom = 0;
};

void AddLampsAndKeys(Sheet& sheet) {
    using enum LampColor;
    sheet.Add(2, [](Reading r) { return Lamp({0, 0, 38, 20}, "LOW\nPRESSURE", Amber, r); });
    sheet.Add(3, [](Reading r) { return ValveLamp({0, 0, 38, 20}, "VALVE\nOPEN", r); });
    sheet.Add(3, [](Reading r) { return Lamp({0, 0, 30, 20}, "A/P\nP/RST", {Amber, Red}, r); });
    sheet.Add(2, [](Reading r) { return Lamp({0, 0, 12, 12}, "", Green, r); });
    sheet.Add(4, [](Reading r) { return SplitLamp({0, 0, 30, 30}, {{"ON", White, 0}, {"INOP", Amber, 1}}, r); });
    sheet.Add(8, [](Reading r) { return GuardedLamp({0, 0, 36, 36}, {{"ON", White, 1}, {"ALTN", Amber, 2}}, r); });
    sheet.Add(2, [](Reading r) { return Key({0, 0, 38, 24}, "INIT\nREF", r); });
    sheet.Add(Key({0, 0, 26, 26}, "A"));
    sheet.Add(2, [](Reading r) { return LitKey({0, 0, 36, 35}, "VOR LOC", r); });
    sheet.Add(2, [](Reading r) { return Button({0, 0, 38, 39}, "OVHT\nTEST", r); });
}

void AddToggles(Sheet& sheet) {
    // A plain toggle is tried with as many readings as it has labels between the bars: two for
    // OFF|ON, three for OFF|AUTO|HIGH.
    sheet.Add(2, [](Reading r) { return Toggle({0, 0, 35, 62}, "ENG 1", "OFF|ON", r); });
    sheet.Add(3, [](Reading r) { return Toggle({0, 0, 38, 71}, "L PACK", "OFF|AUTO|HIGH", r); });
    sheet.Add(2, [](Reading r) { return Toggle({0, 0, 22, 40}, "F/D", "OFF|ON", r, Throw::Up); });
    // The guarded toggles get one reading more than they have labels: three for OFF|ON, and four
    // for BAT|OFF|AUTO below.
    sheet.Add(3, [](Reading r) { return GuardedToggle({0, 0, 41, 72}, "BAT", "OFF|ON", r); });
    sheet.Add(3, [](Reading r) { return GuardedToggle({0, 0, 47, 72}, "DRIVE", "NORM|DISC", r, GuardColor::Red); });
    sheet.Add(3, [](Reading r) {
        return Toggle({0, 0, 79, 45}, "IRS", "BOTH\nON L|NORMAL|BOTH\nON R", r, Throw::Right);
    });
    sheet.Add(4, [](Reading r) {
        return GuardedToggle({0, 0, 74, 42}, "STANDBY POWER", "BAT|OFF|AUTO", r, GuardColor::Black, Throw::Right);
    });
}

void AddKnobs(Sheet& sheet) {
    constexpr char kMeters[] = "STBY\nPWR|GRD\nPWR|GEN 1|APU GEN|GEN 2|INV|TEST";
    // Seven readings for the seven names in kMeters; a name added there needs a higher count here.
    sheet.Add(7, [&](Reading r) { return Selector({0, 0, 73, 65}, "", kMeters, r); });
    sheet.Add(4, [](Reading r) { return Selector({0, 0, 63, 65}, "ENGINE START", "GRD|AUTO|CONT|FLT", r); });
    sheet.Add(2, [](Reading r) {
        return Group({Selector({0, 0, 63, 63}, "", "RADIO|BARO", r), KnobCap({0, 0, 63, 63}, "RST")});
    });
    sheet.Add(3, [](Reading r) { return Dimmer({0, 0, 36, 44}, "PANEL", 3, r); });
    sheet.Add(2, [](Reading r) { return Knob({0, 0, 44, 50}, "COURSE", 2, r); });
    sheet.Add(2, [](Reading r) { return Thumbwheel({0, 0, 16, 50}, 2, r); });
}

void AddIndicators(Sheet& sheet) {
    // Static, so that the codes still exist when the gauges are drawn, after this function has
    // returned.
    static constexpr int kCodes[] = {11, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Rect dial{0, 0, 76, 76};
    const DialScale psi = DialScale::Even(0, 80, 20, -135, 135);
    sheet.Add(Meter(dial, "FUEL\nTEMP", DialScale::Even(-40, 40, 20, -110, 110), [] { return 15; }));
    // The dial and both needles share one scale, so that the needles agree with the marks. The
    // dial comes first in the group, and the needles follow.
    sheet.Add(Group({Dial(dial, "DUCT\nPRESS", psi),
                     Needle(
                         dial, psi, [] { return 18; }, 0.85, "L"),
                     Needle(
                         dial, psi, [] { return 45; }, 0.85, "R")}));
    sheet.Add(Group({DigitWindow({2, 32, 132, 16}, kCodes), Label({68, 24}, "DC AMPS"), Bracket({0, 8}, 136, "METERS"),
                     FlowLine({{0, 56}, {0, 66}, {136, 66}})}));
    sheet.Add(Tape({0, 0, 110, 24}, 0, 400, 20, 28, [] { return 140; }));
    sheet.Add(2, [](Reading r) { return Group({Window({0, 0, 40, 14}), Words({0, 2, 40, 10}, "ATC 1|ATC 2", r)}); });
    sheet.Add(3, [](Reading r) { return Lever({0, 0, 50, 70}, "GEAR", "UP|OFF|DN", r); });
    sheet.Add(8, [](Reading r) { return FireSwitchHandle({0, 0, 48, 64}, "1", r); });
}

// A gauge takes its lighting as a plain function pointer, which cannot carry a captured value, so
// each lighting gets a function of its own.
template <Lighting kLighting>
Lighting Always() {
    return kLighting;
}

} // namespace

Image PaintContactSheet(const SharedTypeface& typeface) {
    Sheet sheet;
    AddLampsAndKeys(sheet);
    AddToggles(sheet);
    AddKnobs(sheet);
    AddIndicators(sheet);

    using enum Lighting;
    // Only the size is read from this gauge, so it needs no lighting.
    const Size size = sheet.AsGauge(nullptr).size;
    const GaugeSet gauges(
        {sheet.AsGauge(Always<Day>), sheet.AsGauge(Always<Floodlit>), sheet.AsGauge(Always<Backlit>)});
    // Three sheets of 480 make a page 1440 wide, which kZoom turns into 2880 pixels.
    Canvas page({size.width * gauges.Headers().size(), size.height});
    for (GaugeHeader* gauge : gauges.Headers()) {
        Image image(ToInt(size.width * kZoom), ToInt(size.height * kZoom), kBlack);
        // The gauge's update goes before the drawing of its elements.
        gauge->callback(*gauge, GaugeService::PreUpdate, 0);
        // Resource ids are indexes into the set's resources, and each bitmap is painted on demand,
        // without an artwork file.
        DrawElements(image, *gauge->elements, [&](int id) { return PaintBitmap(gauges.Resources()[id], typeface); });
        page.DrawImage(Share(std::move(image)), {{}, size});
        // Moves the origin one sheet to the right, so the sheets start at 0, 480 and 960.
        page.Translate({size.width, 0});
    }
    return Rasterize(page, ToInt(page.Bounds().width * kZoom), ToInt(size.height * kZoom));
}
