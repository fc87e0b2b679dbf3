/*
 * Publishes the head-up display, EFIS panels, display selectors, brightness, standby instruments
 * and clocks. WriteDisplayFields calls one helper for each group, and the helpers for EFIS panels
 * and clocks run once for each side. The EFIS helper looks its offsets up by side, while the clock
 * helper is given its offset. Some fields are written only for one side or for some variants, and
 * a skipped field keeps what the block already holds.
 */
#include "common/numeric.h"
#include "external/fields/fields.h"
#include "state/hud/control_panel.h"
#include "state/hud/modes.h"
#include "state/panels/brightness.h"
#include "state/panels/clocks.h"
#include "state/panels/display_select.h"
#include "state/panels/efis.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/standby.h"
#include "state/panels/transfer.h"
#include "state/persistence/options.h"
#include "state/systems/clocks.h"
#include "state/systems/standby_instruments.h"
#include "state/vc/link.h"
#include "state/vc/text_brightness.h"
#include "variants/variant_profile.h"

namespace {

using enum Side;

void WriteHud(FieldWriter& fields) {
    fields.Ints(1828, g_HudRwyLamp, g_HudGsLamp, g_HudFaultLamp, g_HudClrLamp);
    fields.Ints(1844, g_HudActiveModeCode, g_HudStandbyModeCode, g_HudActiveMode, g_HudStandbyMode);
    fields.Ints(1860, g_HudRunwayLine, g_HudGlideslopeLine, g_HudTestLamp);
    fields.Ints(1916, g_HudAnnAiii, g_HudAnnRo, g_HudAnnTo, g_HudAnnNoAiii, g_HudAnnRoCtn);
    fields.Ints(1936, g_HudAnnToCtn, g_HudAnnFlare, g_HudAnnRoArm, g_HudAnnApch, g_HudAnnToWarn, g_HudFailLamp);
}

void WriteEfisPanel(FieldWriter& fields, Side side) {
    struct Offsets {
        int baroUnit, selectors, buttons, minimums;
    };
    // The left panel's fields lie close together, but the right panel's baro unit and minimums lie
    // far from the rest, so one offset plus a fixed stride wouldn't do. The five selectors take 20
    // bytes, from 1964 to 1984, and the ten buttons 40, from 2004 to 2044.
    constexpr PerSide<Offsets> kOffsets{{{1960, 1964, 2004, 2084}, {4348, 1984, 2044, 4232}}};
    const Offsets at = kOffsets[side];
    // Published as 1 for hectopascals and 0 otherwise, not as the selector's own number.
    fields.Ints(at.baroUnit, g_EfisBaroSelector[side] == BaroUnit::Hectopascals);
    fields.Ints(at.selectors, g_EfisMinsSelector[side], g_EfisVorAdfSwitch[side][Left], g_EfisModeKnob[side],
                g_EfisRangeKnob[side], g_EfisVorAdfSwitch[side][Right]);
    fields.Ints(at.buttons, g_EfisMeters[side], g_EfisFlightPathVector[side], g_EfisTraffic[side], g_EfisWeather[side],
                g_EfisStations[side], g_EfisWaypoints[side], g_EfisAirports[side], g_EfisData[side],
                g_EfisPosition[side], g_EfisCenter[side]);
    fields.Ints(at.minimums, g_EfisBaroMinimums[side], g_EfisRadioMinimums[side]);
    // Only the left STD button is written, at 2092, right after the left minimums.
    if (side == Left) fields.Ints(2092, g_EfisBaroStd[side]);
}

void WriteDisplaySelection(FieldWriter& fields) {
    fields.Ints(1420, g_N1SetSelector);
    fields.Reals(1424, g_N1Reference);
    // The one PFD style option fills both 1448 and 1452, and goes out again at 2104 below.
    fields.Ints(1440, g_SpdRefSelector, FuelFlowSwitchFromUsed(), g_Options.pfdStyle, g_Options.pfdStyle);
    fields.Ints(3696, LowerDuPageShownOutside());
    fields.Ints(2096, g_DisplaysSourceSelector, g_DisplayControlPanelSource, g_Options.pfdStyle);
    fields.Ints(2108, g_MainPanelDuSelector[Left], g_LowerDuKnob[Left],
                KnobPosition(Right, g_MainPanelDuSelector[Right]));
    fields.Ints(2312, g_VhfNavTransferSwitch, g_IrsTransferSelector, g_FmcTransferSwitch);
}

// Turns a fraction into whole percent, so 0.5 gives 50. The overload below does the same for text
// lights, and the enum type of the argument picks between them.
int Percent(DisplayIndex display) { return ToInt(g_DisplayBrightness[display] * 100); }
int Percent(TextLight light) { return ToInt(g_VcTextBrightness[light] * 100); }

void WriteBrightness(FieldWriter& fields) {
    using enum DisplayIndex;
    fields.Ints(2120, Percent(PfdCaptain), Percent(NdCaptain), Percent(DisplayIndex::LowerDu), Percent(UpperDu),
                Percent(NdFirstOfficer), Percent(PfdFirstOfficer));
    fields.Ints(4240, Percent(TextLight::Overhead), Percent(TextLight::CircuitBreakers));
}

void WriteStandbyInstruments(FieldWriter& fields) {
    // Stands in for the card's heading while g_RmiCardValid is false, so the block doesn't show a
    // stale card.
    constexpr double kParkedCardDeg = -15;
    fields.Ints(2144, g_StandbyBaroKnobFrame, g_RmiSelector);
    // The right pointer comes before the left, at 2168 and 2176, so the array can't be passed
    // whole.
    fields.Reals(2160, g_RmiCardValid ? g_RmiCard : kParkedCardDeg, g_RmiPointerAngle[Right], g_RmiPointerAngle[Left]);
    if (!Variant().businessJet) fields.Ints(2304, g_StandbyAttitudeIlsSelector, g_StandbyAttitudeCaged);
}

// A business jet's clock never moves the two keys or the SET selector. The second hand is where the 3D cockpit's was
// last put, 0 until the link has written it.
void WriteClock(FieldWriter& fields, int offset, Side clock) {
    // Each clock has 60 bytes, as the second starts at 2244 and the standby attitude fields at
    // 2304. A longer window or another value would run into the next fields.
    const ClockWindow& upper = g_ClockUpperWindow[clock];
    const ClockWindow& lower = g_ClockLowerWindow[clock];
    fields.Ints(offset, g_ClockChrKey[clock], g_ClockDateKey[clock], g_VcChronographSecond[clock], upper.colon,
                upper.digits, lower.colon, lower.digits, g_ClockEtState[clock], g_ClockSetSelector[clock]);
}

} // namespace

void WriteDisplayFields(FieldWriter& fields) {
    WriteHud(fields);
    for (Side side : kSides) WriteEfisPanel(fields, side);
    WriteDisplaySelection(fields);
    WriteBrightness(fields);
    WriteStandbyInstruments(fields);
    WriteClock(fields, 2184, Left);
    WriteClock(fields, 2244, Right);
}
