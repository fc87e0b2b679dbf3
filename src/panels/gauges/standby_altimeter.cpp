/*
 * Builds one standby altimeter and airspeed gauge per pilot, holding two layouts: mechanical
 * dials, and an integrated display with its keys. The dial layout shows altitude with a needle and
 * two rolling digit drums, and airspeed with a sliding tape; DrumTravel turns altitude into a
 * strip position, and DrumWindow paints numerals to match. The integrated layout presents the
 * standby display, whose palette is built when the gauge gets its PreInitialize call.
 */
#include <cmath>

#include "common/numeric.h"
#include "common/text.h"
#include "displays/display_gauges.h"
#include "displays/palettes.h"
#include "panels/gauges/gauges.h"
#include "panels/gauges/standby_parts.h"
#include "panels/panel.h"
#include "panels/standby.h"
#include "state/panels/standby.h"
#include "state/sim/flight.h"
#include "state/systems/standby_instruments.h"

namespace {

constexpr int kHelpId = 43783;

// One digit of the altitude counter. Its travel runs from `zeroAt` for a 0 to as far below for the next 0.
struct Drum {
    Rect window;
    double feetPerDigit;
    double zeroAt;
    // Bounds the numerals' places and the reading alike. On the thousands drum a 0 belongs at 84
    // but is held at 77 in both, so it still lines up with the window.
    double limit;

    // Linear and not clamped: digit 0 gives `zeroAt`, 5 gives 0, and 10 gives `zeroAt` negated.
    double At(double digit) const { return (5 - digit) / 5 * zeroAt; }
};

constexpr Drum kThousands{{102, 56, 14, 28}, 1000, 84, 77};
constexpr Drum kTenThousands{{88, 62, 14, 16}, 10000, 78, 78};

// It rolls on to the next digit in the last ten feet.
double DrumTravel(Drum drum) {
    constexpr double kRollFt = 10;
    constexpr double kRollTravel = 14;
    // The sign is dropped, so an altitude below zero shows as its magnitude. The remainder keeps
    // the digit within 0 to 9: at 13500 ft the thousands drum works with 3500 and shows a 3.
    const double altitudeFt = std::fmod(std::abs(IndicatedAltitudeFt(Altimeter::Standby)), 10 * drum.feetPerDigit);
    const double digit = std::floor(altitudeFt / drum.feetPerDigit);
    const double toGoFt = (digit + 1) * drum.feetPerDigit - altitudeFt;
    // On the thousands drum 4980 ft rests at 16.8, 4995 ft is at 0 + 5 / 10 * 14 = 7, and 5000 ft
    // rests at 0. After a 9 the roll ends on digit 10, the second 0 of the strip, and the drum
    // then restarts from the first, which looks the same.
    return toGoFt >= kRollFt ? drum.At(digit) : drum.At(digit + 1) + toGoFt / kRollFt * kRollTravel;
}

Widget DrumWindow(const Drum& drum) {
    constexpr double kPixelsPerUnit = 2;
    const auto paint = [drum](const Easel& easel) {
        easel.canvas.Fill(easel.box, easel.colors.key);
        for (int digit = 0; digit <= 10; ++digit) {
            // Adding the limit makes strip positions start from 0. For a thousands digit of 5 the
            // travel is 77, so the numeral is centred at 14 + 77 * 2 = 168, the middle of a strip
            // 28 + 308 = 336 long.
            const double travel = ClampMagnitude(drum.At(digit), drum.limit) + drum.limit;
            const Point center{easel.box.Center().x, drum.window.height / 2 + travel * kPixelsPerUnit};
            easel.Write(Format("%d", digit % 10), Rect::Around(center, 12, 15), easel.colors.legend, 15);
        }
    };
    const Size strip{drum.window.width, drum.window.height + 2 * drum.limit * kPixelsPerUnit};
    return MovingImage(drum.window, {strip, paint}, {},
                       {.reading = {DrumTravel, drum}, .minimum = -drum.limit, .maximum = drum.limit});
}

Widget AirspeedTape() {
    static constexpr Rect kWindow{68, 168, 120, 32};
    constexpr double kTravel = 746;
    const auto paint = [](const Easel& easel) {
        easel.canvas.Fill(easel.box, easel.colors.glass);
        for (int knots = 0; knots <= 400; knots += knots == 0 ? 60 : 10) {
            // The half window added in front lets the mark for zero travel stand in the middle of
            // the window. The table's travel has to be in the same units as g_StbyIasNeedle.
            const double x = kWindow.width / 2 + Interpolate(kStbyIasTravelByAirspeed, knots);
            const bool numbered = knots % 20 == 0;
            easel.canvas.Line({x, 0}, {x, numbered ? 12 : 7}, {easel.colors.legend, 1.2});
            if (numbered) easel.Write(Format("%d", knots), Rect::Around({x, 22}, 26, 14), easel.colors.legend, 13);
        }
    };
    return Group({
        MovingImage(kWindow, {{kWindow.width + kTravel, kWindow.height}, paint},
                    {.reading = &g_StbyIasNeedle, .maximum = kTravel}, {}),
        StaticImage(kWindow, PaintTapeIndex),
        Label({128, 210}, "IAS  KNOTS", 9),
    });
}

Widget BaroWindow(int x, std::string unit, const Digits<4>& digits) {
    return Group(
        {DigitWindow({x, 126, 48, 15}, digits, {.color = LampColor::White}), Label({x + 16, 150}, std::move(unit), 9)});
}

Widget Dials() {
    constexpr Rect kAltimeter = Rect::Around({128, 86}, 144, 144);
    const DialScale hundreds = DialScale::Even(0, 360, 36, 0, 360, 36);
    // The drum windows follow the dial face and precede the needle, so the needle passes over
    // them. Its angle is wrapped to fit the scale's 0 to 360.
    return Group({
        Dial(kAltimeter, "ALT\n100 FEET", hundreds),
        BaroWindow(36, "MB", g_StbyBaroHpaDigits),
        BaroWindow(176, "IN HG", g_StbyBaroInHgDigits),
        AirspeedTape(),
        DrumWindow(kThousands),
        DrumWindow(kTenThousands),
        Needle(kAltimeter, hundreds, [] { return Wrap360(g_StbyAltNeedle); }),
        Knob({24, 196, 54, 54}, "BARO", kBaroKnobPictures, &g_StandbyBaroKnobFrame)
            .StepsLeftRight({16, 192, 36, 56}, {50, 192, 36, 56}, StandbyAltimeterBaroKnobStep, kWhileHeld),
    });
}

Widget BrightnessKey(int y, std::string legend, Cursor cursor, Step step) {
    // The spot that answers is 32 by 62, larger than the 24 by 30 key drawn at its centre.
    const Rect spot{4, y, 32, 62};
    return Key(Rect::Around(spot.Center(), 24, 30), std::move(legend))
        .Spot(spot, cursor, {StandbyIsfdBrightnessStep, step}, kWhileHeld);
}

Widget IntegratedDisplay() {
    constexpr Rect kScreen{38, 32, 172, 172};
    constexpr Rect kKnob = Rect::Around({225, 215}, 42, 42);
    return Group({
        Window(kScreen.Inset(-2)),
        Screen(kScreen, std::bind_front(PresentDisplay, DisplayIndex::Standby))
            .Spot({52, 38, 158, 134}, Cursor::None, StandbyIsfdFaceClick),
        Knob(kKnob, "").StepsLeftRight({188, 182, 38, 66}, {224, 182, 38, 66}, StandbyIsfdBaroKnobStep, kWhileHeld),
        Label({225, 215}, "STD").ClickedIn({212, 200, 24, 26}).Click(StandbyIsfdBaroStdClick, kWhileHeld),
        Label({222, 240}, "BARO", 10),
        Key({60, 0, 60, 24}, "APP").Click(StandbyIsfdApproachModeClick, kWhileHeld),
        Key({146, 0, 60, 24}, "HP/IN").Click(StandbyIsfdBaroUnitToggle, kWhileHeld),
        Key({60, 216, 60, 24}, "ATT RST").Click(StandbyIsfdAttitudeResetClick, kWhileHeld),
        BrightnessKey(50, "+", Cursor::RightArrow, Step::Forward),
        BrightnessKey(130, "-", Cursor::LeftArrow, Step::Back),
    });
}

Gauge AltimeterAirspeed(Side pilot) {
    // Both layouts are built in, and opposite conditions choose between them. They are passed as
    // functions, so the choice is not fixed at this point.
    Gauge gauge = Panel(PilotsGaugeName("Altimeter_Airspeed", pilot), kStandbySize,
                        {Dials().FittedWhen([] { return !IsfdFitted(); }), IntegratedDisplay().FittedWhen(IsfdFitted)});
    gauge.onService = [](GaugeHeader&, GaugeService service) {
        // Either pilot's gauge prepares the standby palette, whichever layout is fitted.
        if (service == GaugeService::PreInitialize) BuildPalette(DisplayIndex::Standby);
    };
    return gauge;
}

} // namespace

void AddStandbyAltimeterGauges(std::vector<Gauge>& gauges) {
    for (Side pilot : kSides) gauges.push_back(AltimeterAirspeed(pilot).HelpId(kHelpId));
}
