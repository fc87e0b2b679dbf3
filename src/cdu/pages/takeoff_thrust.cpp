/*
 * Turns the takeoff thrust state into the texts that several pages show. A table gives the thrust
 * names of the known engine ratings; for other ratings the name is computed from the rating and
 * the derate fraction. The label adds "RED" and "N1" to that name, and the temperature texts
 * convert from Celsius to the crew's unit just before formatting.
 */
#include "cdu/pages/takeoff_thrust.h"

#include "cdu/fields.h"
#include "common/text.h"
#include "state/core/aircraft_entry.h"

namespace {

struct ListedEngine {
    int ratingLbf;
    // Indexed by TakeoffThrust, so the figures of each row follow the order of that enum: {26, 24,
    // 22, 27} starts with full thrust and ends with the bump.
    EnumArray<TakeoffThrust, int> thrustK;
};

constexpr ListedEngine kListedEngines[] = {
    {19500, {18, 16, 14, 20}}, {20600, {20, 18, 16, 22}}, {22700, {22, 20, 18, 24}},
    {24200, {24, 22, 20, 26}}, {26400, {26, 24, 22, 27}}, {27300, {27, 26, 24, 27}},
};

double FractionOfRating(TakeoffThrust thrust) {
    if (thrust == TakeoffThrust::Derate1) return g_TakeoffDerateFraction1;
    return thrust == TakeoffThrust::Derate2 ? g_TakeoffDerateFraction2 : 1;
}

double InCrewsScale(double degreesC) {
    return UsesFahrenheit() ? ToFahrenheit(degreesC, TemperatureKind::Absolute) : degreesC;
}

} // namespace

std::optional<int> ListedThrustK(TakeoffThrust thrust) {
    // The value is used as an array index below, so anything outside the range of the enum is
    // turned away first.
    if (thrust < TakeoffThrust::Full || thrust > TakeoffThrust::Bump) return std::nullopt;
    for (const ListedEngine& engine : kListedEngines) {
        // The rating must match exactly; there is no nearest engine.
        if (engine.ratingLbf == g_EngineRating) return engine.thrustK[thrust];
    }
    return std::nullopt;
}

std::string ThrustName(TakeoffThrust thrust) {
    const bool bump = thrust == TakeoffThrust::Bump;
    // A rating of 26400 is listed and gives "26K" at full thrust. For an unlisted 25000 with a
    // derate fraction of 0.92 the result is "23K", and its bump has no name.
    if (const auto listed = ListedThrustK(thrust)) return Format("%dK%s", *listed, bump ? " BUMP" : "");
    return bump ? "" : Format("%.0fK", g_EngineRating * FractionOfRating(thrust) / 1000);
}

// Both engines need a limit; with only one the N1 counts as not computed.
bool HasTakeoffN1() { return g_N1LimitEngine[Side::Left] > 0 && g_N1LimitEngine[Side::Right] > 0; }

std::string TakeoffN1Label() {
    // Until there is an N1 the rating is dashed, but "RED" already shows that an assumed
    // temperature is set.
    if (!HasTakeoffN1()) return HasAssumedTemperature() ? "RED --K N1" : " --K N1";
    const std::string name = ThrustName(g_TakeoffThrustSelection);
    if (name.empty()) return "";
    return (HasAssumedTemperature() ? "RED " : "") + name + " N1";
}

std::string N1PairText(const PerSide<double>& n1Percent) {
    // Five characters per side hold "100.3" as well as " 94.1", so the slash keeps its column.
    return Format("%5.1f/%5.1f", n1Percent[Side::Left], n1Percent[Side::Right]);
}

std::string AssumedTemperatureFigure() {
    return HasAssumedTemperature() ? FormatFigure("%.0f", InCrewsScale(g_AssumedTemperature)) : "";
}

CduText TakeoffOatText(bool small) {
    // The slash is small only when neither side of it was entered by the crew.
    const CduText slash = SmallIf(!HasAssumedTemperature() && TakeoffOatIsAutomatic(), "/");
    // Without an OAT there are boxes in place of the figure, whatever size was asked for.
    if (g_TakeoffOat <= kNoTemperature) return slash + Boxes("####") + TemperatureUnit();
    // The sign is always printed, as in "+15", and the field is padded to four characters.
    return slash + Padded(4, SmallIf(small, FormatFigure("%+.0f", InCrewsScale(g_TakeoffOat)))) + TemperatureUnit();
}

bool TakeoffOatIsAutomatic() { return g_TakeoffOatFollowsSensor && !g_Options.manualOat; }
