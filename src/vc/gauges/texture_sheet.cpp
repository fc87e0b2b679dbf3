/*
 * Puts digit and lamp widgets into successive cells of an eight-column grid and turns them into
 * one gauge. Digits and lamps are kept in separate lists but share one running count, so a cell
 * depends on all the calls made before it. Finish repeats the same widgets once per lighting or
 * lamp state and gives the copies conditions, so a change of lighting only changes which copies
 * are shown.
 */
#include "vc/gauges/texture_sheet.h"

#include <functional>
#include <span>
#include <utility>

#include "panels/panel.h"
#include "state/core/lighting.h"
#include "state/sim/link.h"

namespace {

using InTheDark = TextureSheet::InTheDark;

constexpr int kColumns = 8;

bool Unlit() { return g_PanelLightState == PanelLightState::Day; }
bool Lit() { return !Unlit(); }
bool UnlitInTheDark() { return Unlit() && g_TimeOfDay != TimeOfDay::Day; }
bool SeenIn(Lighting lighting) { return PanelLighting() == lighting && !UnlitInTheDark(); }

void PaintGlass(const Easel& easel) { easel.canvas.Fill(easel.box, easel.colors.glass); }

// Wraps the painter of each layer so that it draws with the colours of one lighting instead of
// those the easel brings. The capture copies the old painter before the assignment replaces it, so
// the wrapper does not call itself.
Widget PaintedFor(Lighting lighting, Widget widget) {
    for (Layer& layer : widget.layers) {
        layer.pictures.paint = [lighting, paint = layer.pictures.paint](const Easel& easel) {
            paint({easel.canvas, easel.box, ColorsOf(lighting), easel.frame});
        };
    }
    return widget;
}

void AddDigitBanks(std::vector<Widget>& rows, const Widget& background, const Widget& digits, InTheDark inTheDark) {
    for (Lighting lighting : kValuesOf<Lighting>) {
        // Unlit alone holds in the dark too, whereas SeenIn turns false there, so this background
        // stays while the digits over it go.
        const bool staysInTheDark = lighting == Lighting::Day && inTheDark == InTheDark::Background;
        rows.push_back(
            PaintedFor(lighting, background).When([=] { return staysInTheDark ? Unlit() : SeenIn(lighting); }));
        rows.push_back(PaintedFor(lighting, digits).When({SeenIn, lighting}));
    }
}

void AddLampBanks(std::vector<Widget>& rows, const Widget& lamps, InTheDark inTheDark) {
    Condition unlitShown{SeenIn, Lighting::Day};
    Condition litShown = Lit;
    // The two conditions are exact opposites here, so one of the banks is shown at any time. In
    // the other modes both are false while the panel is unlit in the dark.
    if (inTheDark == InTheDark::LitLamps) {
        const auto glows = [](const GaugeHeader& instance) { return Lit() || IsUnlitInVirtualCockpit(instance); };
        unlitShown = std::not_fn(glows);
        litShown = glows;
    }
    rows.push_back(PaintedFor(Lighting::Day, lamps).When(unlitShown));
    rows.push_back(PaintedFor(Lighting::Floodlit, lamps).When(litShown));
}

} // namespace

Point TextureSheet::NextPlace() const {
    // With 10 cells taken, 10 % 8 = 2 and 10 / 8 = 1, so the next one lies at 96, 24.
    const std::size_t taken = m_digits.size() + m_lamps.size();
    return {taken % kColumns * kCell.width, taken / kColumns * kCell.height};
}

void TextureSheet::Digits(std::span<const int> codes, const CellStyle& style) {
    // The loop variable must be a reference, since a copy would hand Digit the address of a local.
    for (const int& code : codes) Digit(&code, style);
}

void TextureSheet::Digit(Reading code, const CellStyle& style) {
    m_digits.push_back(Cell(kCell, std::move(code), style).Moved(NextPlace()));
}

void TextureSheet::Light(std::string legend, Reading lit, LampColor color) {
    Light(Lamp(kCell, std::move(legend), color, std::move(lit)));
}

void TextureSheet::Light(Widget icon) { m_lamps.push_back(std::move(icon).Moved(NextPlace())); }

Gauge TextureSheet::Finish(std::string name, InTheDark inTheDark) const {
    const Widget digits = Group(m_digits);
    const Widget lamps = Group(m_lamps);
    const Size size = Union(digits.box, lamps.box).Extent();
    const Widget background = StaticImage({{}, size}, PaintGlass);

    std::vector<Widget> rows;
    // Without digits there is one background with no condition, so inTheDark then affects the
    // lamps alone.
    if (m_digits.empty()) {
        rows.push_back(background);
    } else {
        AddDigitBanks(rows, background, digits, inTheDark);
    }
    AddLampBanks(rows, lamps, inTheDark);
    if (inTheDark == InTheDark::NightFace)
        rows.push_back(PaintedFor(Lighting::Backlit, background).When(UnlitInTheDark));
    return {.name = std::move(name), .size = size, .widgets = std::move(rows)};
}
