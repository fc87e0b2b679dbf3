/*
 * Draws the descent forecast page: transition level, estimated cabin rate, anti-ice altitudes, ISA
 * deviation and a short table of winds by altitude. BuildDescentForecasts picks one Copy from
 * g_DesModPending and hands it to the helpers, which show that copy and reverse whatever differs
 * from the active one. The cabin rate is not stored anywhere but worked out from thrust and drag
 * at each drawing. The uplink state of the CDU being drawn decides the request line and the last
 * prompt.
 */
#include <algorithm>
#include <cmath>

#include "airframe/engine_model.h"
#include "airframe/flight_mechanics.h"
#include "cdu/fields.h"
#include "cdu/pages/flight/speed_lines.h"
#include "cdu/tables/flight_pages.h"
#include "fmc/perf/drag.h"
#include "state/nav/wind.h"
#include "state/perf/perf_init.h"
#include "state/perf/uplinks.h"
#include "state/route/route.h"
#include "state/sim/flight.h"

using enum CduKey;

namespace {

std::string LevelText(int altitudeFt) {
    return altitudeFt == kNoAltitude ? "-----" : AltitudeText(altitudeFt, Transition::Level, LevelDigits::OfAltitude);
}

// Two values with a slash between them, which is marked only when both are.
CduText MarkedPair(const CduText& left, bool leftChanged, const CduText& right, bool rightChanged, int rightWidth) {
    // The right value is padded before it is joined, so the slash keeps its column when the pair
    // is set against the right edge.
    return ReverseIf(leftChanged, left) + ReverseIf(leftChanged && rightChanged, "/") +
           Padded(rightWidth, ReverseIf(rightChanged, right));
}

// With idle thrust at the present speed.
double IdleDescentRateFpm() {
    // The rate is true airspeed times excess thrust over weight, corrected for the acceleration
    // that a climb or descent at this speed brings. At 300 kt, about 30,400 fpm, an excess of
    // -6,000 lbf on 120,000 lb gives roughly -1,520 fpm before that correction.
    const Air air = AmbientAir();
    const double casKt = AirspeedKt();
    // The stored weight is in kilograms; pounds are needed so that it cancels against thrust and
    // drag in pounds-force.
    const double weightLb = g_GrossWeight.active / kKgPerLb;
    const double idleN1 = ComputeN1(0, casKt, {air.altitudeFt, air.temperatureC});
    const double excessLbf = 2 * ComputeNetThrust(idleN1, casKt, air) - DragTable(air.altitudeFt, casKt, weightLb);
    return KnotsToFpm(CasToTas(casKt, air)) * excessLbf / weightLb /
           ClimbAccelerationFactor(Mach() * IsaSpeedOfSoundKt(air.altitudeFt), air, TropopauseBoundary::AtOrBelow);
}

CduText CabinRateText() {
    constexpr double kCabinShareOfDescent = 0.2;

    // At a Mach of 0 the rate's compressibility quotient is 0/0, and there is no rate to show.
    if (g_GrossWeight.active <= 0 || OnGround() || Mach() == 0) return {};
    // The sign is dropped before a fifth is taken, so a descent of 1500 fpm shows 300.
    const double rateFpm = std::abs(IdleDescentRateFpm()) * kCabinShareOfDescent;
    // A result that is not finite leaves the field blank, and the cap keeps the figure within its
    // three digits.
    return std::isfinite(rateFpm) ? Format("%3.0f", std::min(rateFpm, 999.0)) + Small("FPM") : CduText();
}

CduText AntiIceText(Copy copy) {
    return MarkedPair(LevelText(g_TaiOnAltitude[copy]), IsChanged(copy, g_TaiOnAltitude),
                      LevelText(g_TaiOffAltitude[copy]), IsChanged(copy, g_TaiOffAltitude), 5);
}

CduText IsaDeviationText(Copy copy) {
    // The missing value is looked for in the stored Celsius figure, since a converted one would no
    // longer equal kNoTemperature. As a deviation it is scaled without the 32 degree offset: 10 C
    // is 18 F.
    const double deviationC = g_DescentIsaDeviation[copy];
    const double shown = UsesFahrenheit() ? ToFahrenheit(deviationC, TemperatureKind::Deviation) : deviationC;
    const std::string figure = deviationC == kNoTemperature ? "---" : FormatFigure("%.0f", shown);
    return ReverseIf(IsChanged(copy, g_DescentIsaDeviation), figure) + TemperatureUnit();
}

void ShowLevel(const PageWriter& page, int line, const ForecastLevel& level, const ForecastLevel& active) {
    // A wind needs both parts; with only one of them, both are shown as dashes.
    const bool hasWind = level.direction >= 0 && level.speed >= 0;
    const CduText direction = hasWind ? CourseText(level.direction) : "---" + DegreeSign();
    const CduText speed = hasWind ? KnotsText(level.speed) : "---";

    page.Data(LeftKey(line), ReverseIf(level.altitude != active.altitude, LevelText(level.altitude)));
    page.Data(RightKey(line),
              MarkedPair(direction, level.direction != active.direction, speed, level.speed != active.speed, 3) +
                  Small("KT"));
}

// The highest comes first.
void ShowLevels(const PageWriter& page, Copy copy) {
    const DescentForecastTable& levels = g_DescentForecasts[copy];

    page.Label(L3, " ALT-----WIND----DIR/SPD");
    int line = LineOf(L3);
    // The index is signed because the loop ends by passing below zero. Slots with a negative
    // altitude are skipped without using up a line, so the filled ones close up from L3, and the
    // lines left over down to L5 get empty levels. Each slot is compared with the active slot of
    // the same index, not with the one on the same line.
    for (int i = std::ssize(levels) - 1; i >= 0; --i) {
        if (levels[i].altitude >= 0) ShowLevel(page, line++, levels[i], g_DescentForecasts.active[i]);
    }
    while (line <= LineOf(L5)) ShowLevel(page, line++, {}, {});
}

void ShowRequest(const PageWriter& page) {
    const UplinkState state = g_ForecastUplinkState[page.cdu];
    page.Label(L6, " DES WINDS");
    // This is a range test, so it depends on the order in which UplinkState declares its values.
    if (state >= UplinkState::Requested && state <= UplinkState::Ready) {
        page.Data(L6, " " + Reverse("REQUEST"));
    } else if (g_RouteActivated && !g_ActiveRoute.Empty()) {
        page.Data(L6, "<REQUEST");
    }
}

const char* LastPrompt(Side cdu) {
    // A forecast waiting to be loaded takes precedence over a pending modification, so ERASE is
    // not offered while LOAD is.
    if (IsOneOf(g_ForecastUplinkState[cdu], UplinkState::Ready, UplinkState::Loading)) return "LOAD>";
    return g_DesModPending ? "ERASE>" : "DES>";
}

} // namespace

void BuildDescentForecasts(const PageWriter& page) {
    const Copy copy = CopyInUse(g_DesModPending);

    page.Title("DES FORECASTS", StatusOf(g_DesModPending, false));
    page.PageNumber(1, 1, kInsetPageNumberColumn);
    page.Line(L1, " TRANS LVL", LevelText(g_TransitionLevel));
    page.Line(L2, " CABIN RATE", CabinRateText());
    page.Line(R1, "TAI ON/OFF", AntiIceText(copy));
    page.Line(R2, "ISA DEV", IsaDeviationText(copy));
    ShowLevels(page, copy);
    if (g_Options.acars) ShowRequest(page);
    page.Right(LabelRowOf(R6), Dashes(10));
    page.Data(R6, LastPrompt(page.cdu));
}
