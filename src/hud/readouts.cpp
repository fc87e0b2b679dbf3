/*
 * Turns speeds, heights, navigation data and the angle of attack into the cells of g_HudReadouts,
 * one picture number to a cell, for the gauges to draw. UpdateHudReadouts refills that shared
 * structure in place, group by group, and no group reads what another has written. Small helpers
 * round the values, limit them to the cells at hand and place the blanks, signs and points.
 */
#include "hud/readouts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/numeric.h"
#include "hud/situation.h"
#include "hud/symbology.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/vnav.h"
#include "state/markers.h"
#include "state/panels/efis.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/irs.h"

namespace {

constexpr double kTenthsOfMilesBelowNm = 99.95;
constexpr int kVerticalSpeedStepFpm = 50;
constexpr double kFastestVerticalSpeedFpm = 9950;
constexpr double kLowestAngleOfAttackDeg = -6;
constexpr double kHighestAngleOfAttackDeg = 21;
constexpr int kLowestRadioAltitudeFt = -99;

int RoundToStep(double value, int step) { return ToInt(std::round(value / step) * step); }

// Rounded, and all nines for what has too many digits.
template <std::size_t count>
int Fitted(double value) {
    // Limited before it is rounded, and only upwards: in three cells 999.7 becomes 999, not 1000.
    return RoundToInt(std::min(value, std::pow(10, count) - 1));
}

// In large digits, with a minus right before the first of them.
template <std::size_t count>
Digits<count> SignedDigits(int number) {
    Digits<count> digits = NumberDigits<count>(std::abs(number));
    // The blanks stand in front, so their count is the index of the first digit: -20 in four cells
    // has two, and the minus goes into cell 1. With no blank left, the sign is dropped.
    const auto blanks = std::ranges::count(digits, kDigitBlank);
    if (number < 0 && blanks > 0) digits[blanks - 1] = kHudLargeMinus;
    return digits;
}

// Three digits, of which only the first makes way when it is a zero.
Digits<3> WithLeadingZeroAs(int picture, int number) {
    Digits<3> digits = PaddedDigits<3>(number);
    if (digits[0] == 0) digits[0] = picture;
    return digits;
}

Digits<3> SelectedSpeedDigits() {
    if (!HudHasSelections()) return BlankDigits<3>();
    if (g_McpSpeedIsIas) return PaddedDigits<3>(g_McpSpeed);
    // Rounded to the hundredth without adding first: a glitch of the simulator can leave the largest int here.
    const Digits<2> hundredths = PaddedDigits<2>(g_McpSpeed / 10 + (g_McpSpeed % 10 >= 5 ? 1 : 0));
    // A selected Mach number comes in thousandths: 785 gives 78, plus 1 for the 5, and shows as
    // .79.
    return {kHudPoint, hundredths[0], hundredths[1]};
}

void UpdateSpeeds(HudReadouts& shown) {
    const int knots = ToInt(HudAirspeedKt());
    const Digits<3> digits = PaddedDigits<3>(knots);
    // The hundreds are blank from 99 to 100 and the tens from 9 to 10, because a rolling drum in
    // the tape's readout shows that place meanwhile. Rounded knots would blank them too early.
    shown.speedHundreds = knots % 100 == 99 ? kDigitBlank : digits[0];
    shown.speedTens = knots % 10 == 9 ? kDigitBlank : digits[1];
    shown.digitalSpeed = NumberDigits<3>(Fitted<3>(HudAirspeedKt()));
    shown.selectedSpeed = SelectedSpeedDigits();
    shown.mach = g_HudMachShown ? PaddedDigits<3>(Fitted<3>(1000 * Mach())) : BlankDigits<3>();
    shown.groundSpeed = NumberDigits<3>(Fitted<3>(GroundSpeedKt()));
}

Digits<5> BaroSettingDigits() {
    if (g_EfisBaroSelector[Side::Left] == BaroUnit::Inches) {
        const Digits<4> inches = PaddedDigits<4>(RoundToInt(100 * g_BaroSettingInHg[Altimeter::Default]));
        return {inches[0], inches[1], kHudPoint, inches[2], inches[3]};
    }
    Digits<5> hectopascals = PaddedDigits<5>(RoundToInt(g_BaroSettingHpa[Altimeter::Default]));
    // 1013 is padded to 01013 and loses the first zero; 998 keeps one and reads 0998.
    hectopascals[0] = kDigitBlank;
    return hectopascals;
}

Digits<4> RadioAltitudeDigits() {
    const double heightFt = RadioHeightFt();
    // The steps grow with height: 1234 ft shows 1230, 37 shows 35, and from 10 ft down each foot
    // counts.
    const int shownFt = RoundToStep(heightFt, heightFt > 50 ? 10 : heightFt > 10 ? 5 : 1);
    return g_HudRadioAltShown && shownFt >= kLowestRadioAltitudeFt ? SignedDigits<4>(shownFt) : BlankDigits<4>();
}

// The digits stand close to the sign.
Digits<5> VerticalSpeedDigits() {
    // The cap leaves at most four digits, so cell 0 stays free for the sign and the rotation below
    // gets a valid middle.
    const double fpm = std::min(std::abs(VerticalSpeedFpm()), kFastestVerticalSpeedFpm);
    Digits<5> cells = NumberDigits<5>(RoundToStep(fpm, kVerticalSpeedStepFpm));
    // 700 comes as two blanks and 7 0 0. Rotating the cells after the first puts the digits in
    // cells 1 to 3 and the spare blank at the end.
    std::rotate(cells.begin() + 1, cells.begin() + std::ranges::count(cells, kDigitBlank), cells.end());
    if (VerticalSpeedFpm() < 0) cells[0] = kHudLargeMinus;
    return cells;
}

Digits<5> OffScaleDigits(double toPathFt) {
    return toPathFt > kHudPathScaleFt ? NumberDigits<5>(Fitted<5>(toPathFt)) : BlankDigits<5>();
}

void UpdateHeights(HudReadouts& shown) {
    shown.altitudeHundreds = WithLeadingZeroAs(kHudLargeHatch, ToInt(HudAltitudeFt()) / 100);
    shown.digitalAltitude = SignedDigits<5>(RoundToInt(HudAltitudeFt()));
    // Digits<3>{} is three zeros, not blanks.
    shown.selectedAltitudeHundreds = g_McpAltitude < 100 ? Digits<3>{} : NumberDigits<3>(g_McpAltitude / 100);
    shown.minimumsTens = WithLeadingZeroAs(kDigitBlank, Fitted<3>(HudMinimumsFt() / 10));
    shown.baroSetting = BaroSettingDigits();
    shown.radioAltitude = RadioAltitudeDigits();
    shown.verticalSpeed = VerticalSpeedDigits();
    shown.pathAbove = OffScaleDigits(-g_VnavPathDeviation);
    shown.pathBelow = OffScaleDigits(g_VnavPathDeviation);
}

// From 1000 nm the first cell takes the thousands. Kept blank, it would leave the hundreds cell a number of ten or
// more to show, for which there is no picture.
Digits<4> DistanceDigits(double distanceNm) {
    // From 99.95 nm the tenths would round to 1000, one digit too many for three cells, so whole
    // miles begin there.
    if (distanceNm >= kTenthsOfMilesBelowNm) return NumberDigits<4>(Fitted<4>(distanceNm));
    const Digits<3> tenths = WithLeadingZeroAs(kDigitBlank, RoundToInt(10 * distanceNm));
    return {tenths[0], tenths[1], kHudPoint, tenths[2]};
}

Digits<4> DmeDigits(Side radio) {
    if (!NavReceived(radio) || !NavHasDme(radio) || g_NavInvalid[radio] || NavDmeNm(radio) == kNoValue) {
        return {kHudLargeMinus, kHudLargeMinus, kHudLargeMinus, kHudLargeMinus};
    }
    return DistanceDigits(NavDmeNm(radio));
}

void UpdateNavigation(HudReadouts& shown) {
    // Without a heading or a valid wind, the last digits stay.
    if (g_IrsHeading != kNoHeading) shown.heading = PaddedDigits<3>(RoundToInt(g_IrsHeading));
    if (HudWindValid()) shown.windSpeed = NumberDigits<3>(Fitted<3>(WindSpeedKt()));
    shown.dme = DmeDigits(HudReceiver());
    const std::optional<double> distanceNm = HudWaypointDistanceNm();
    shown.waypointDistance = distanceNm ? DistanceDigits(*distanceNm) : Digits<4>{};
}

Digits<3> AngleOfAttackDigits() {
    const double angleDeg = HudAngleOfAttackAlive() ? -g_FlightPathAngle - IndicatorPitchDownDeg() : 0;
    // Within this range a negative angle has at most 60 tenths, so its first digit is a zero that
    // the minus can replace: -4.2 becomes 042, then minus, 4, 2.
    const int tenths = RoundToInt(10 * Clamp(angleDeg, kLowestAngleOfAttackDeg, kHighestAngleOfAttackDeg));
    return WithLeadingZeroAs(tenths < 0 ? kHudSmallMinus : kDigitBlank, std::abs(tenths));
}

} // namespace

void UpdateHudReadouts() {
    UpdateSpeeds(g_HudReadouts);
    UpdateHeights(g_HudReadouts);
    UpdateNavigation(g_HudReadouts);
    g_HudReadouts.angleOfAttackTenths = AngleOfAttackDigits();
}
