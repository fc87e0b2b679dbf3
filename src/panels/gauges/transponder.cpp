#include "panels/transponder.h"
#include "panels/gauges/gauges.h"
#include "panels/gauges/readouts.h"
#include "panels/panel.h"
#include "state/panels/lights.h"
#include "state/panels/transponder.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/radios.h"
#include "systems/radios/windows.h"
#include "variants/variant_profile.h"

namespace {

using enum SquawkDigit;

bool SelectedUnitShown() {
    return LightsTestSelected() ? AircraftPowered() && RadioTestBlinkOn() : !g_XpdrFailed[g_XpdrSelect];
}

Widget CodeWindow(std::array<int, 4> x, int y) {
    std::vector<Widget> parts{
        Window({x.front() - 3, y - 10, x.back() - x.front() + 18, 29}),
        Words({x.front(), y - 8, 24, 8}, "ATC 1|ATC 2", &g_XpdrSelect).When(SelectedUnitShown),
    };
    for (std::size_t digit = 0; digit < x.size(); ++digit)
        parts.push_back(Cell({{x[digit], y}, kRadioCell}, &g_XpdrCodeDigits[digit]));
    return Group(std::move(parts));
}

Widget CodeKnob(Rect box, SquawkDigit left, SquawkDigit right) {
    return DualKnob(box, {TransponderCodeStep, left}, {TransponderCodeStep, right});
}

// The airline panel's outer knob is turned from spots taller than its halves, reaching down past the knob.
Widget TallCodeKnob(Rect box, SquawkDigit left, SquawkDigit right) {
    constexpr Size kSpot{29, 34};
    constexpr Point kApart{29, 23};
    return DualKnob(box, {{box.TopLeft(), kSpot}, kApart}, {TransponderCodeStep, left}, {TransponderCodeStep, right});
}

// This selector has no TEST position.
int BusinessJetMode() { return std::max(Index(g_XpdrModeSelector.position) - Index(XpdrMode::Standby), 0); }

Gauge BusinessJetTransponder() {
    constexpr Rect kSelector = Rect::Around({209, 39}, 72, 66);
    return Panel(
        "Transponder", {255, 120},
        {
            Button({110, 72, 32, 35}, "IDENT", &g_XpdrIdentButton)
                .ClickedIn({114, 81, 24, 26})
                .Click(TransponderIdentClick),
            Toggle({14, 56, 40, 46}, "ALT\nSOURCE", "1|2", &g_XpdrAltSource, Throw::Right)
                .ClickedIn({19, 75, 30, 25})
                .Click(TransponderAltSourceToggle),
            Toggle({18, 6, 38, 38}, "XPNDR", "1|2", &g_XpdrSelect, Throw::Right)
                .ClickedIn({18, 12, 38, 30})
                .Click(TransponderAtcSelectToggle),
            Selector(kSelector, "", "STBY|ALT RPTG\nOFF|XPNDR|TA\nONLY|TA/RA", BusinessJetMode, Detents{-100, 50})
                .ClickedIn({177, 11, 63, 43})
                .StepsLeftRight(TransponderModeSelectorStep),
            KnobCap(kSelector, "TEST").ClickedIn({201, 31, 17, 17}).Click(TransponderTestClick),
            Lamp({108, 5, 34, 18}, "XPNDR\nFAIL", LampColor::Amber, &g_LampXpdrFail),
            CodeWindow({98, 112, 126, 140}, 36),
            CodeKnob({51, 56, 53, 53}, Thousands, Hundreds),
            CodeKnob({146, 56, 53, 53}, Tens, Ones),
        });
}

Gauge AirlineTransponder() {
    return Panel("Transponder", {254, 120},
                 {
                     Button({116, 67, 29, 31}, "IDENT", &g_XpdrIdentButton)
                         .ClickedIn({121, 76, 19, 22})
                         .Click(TransponderIdentClick),
                     Toggle({204, 66, 34, 39}, "ALT", "1|2", &g_XpdrAltSource, Throw::Right)
                         .ClickedIn({207, 68, 27, 37})
                         .Click(TransponderAltSourceToggle),
                     Toggle({20, 66, 34, 39}, "ATC", "1|2", &g_XpdrSelect, Throw::Right)
                         .ClickedIn({23, 68, 28, 38})
                         .Click(TransponderAtcSelectToggle),
                     Selector(Rect::Around({52, 31}, 100, 54), "", "TEST|STBY|ALT OFF|ALT ON|TA|TA/RA",
                              &g_XpdrModeSelector, Detents{-110, 44})
                         .ClickedIn({28, 8, 49, 34})
                         .StepsLeftRight(TransponderModeSelectorStep),
                     Lamp({175, 13, 34, 18}, "ATC\nFAIL", LampColor::Amber, &g_LampXpdrFail),
                     CodeWindow({105, 118, 131, 143}, 20),
                     TallCodeKnob({57, 44, 58, 49}, Thousands, Hundreds),
                     CodeKnob({147, 43, 60, 49}, Tens, Ones),
                 });
}

} // namespace

void AddTransponderGauges(std::vector<Gauge>& gauges) {
    const bool airline = Variant().radioFit == RadioFit::Airline;
    gauges.push_back(BusinessJetTransponder().When(IsLitOrFlat).FittedIf(!airline));
    gauges.push_back(AirlineTransponder().When(IsLitOrFlat).FittedIf(airline));
}
