/*
 * Takes the display from an armed AIII approach to the active one and works out what the control
 * panel and the symbology show of it. Each call of UpdateHudModes ticks the self-test, derives the
 * active line and from that the annunciation, then runs the arming logic and fills the standby
 * line, the data lines and the lamps. The tests for arming, for the switch and for availability
 * share a few common conditions.
 */
#include "hud/modes.h"

#include <cmath>

#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "hud/keypad.h"
#include "state/autoflight/modes.h"
#include "state/hud/control_panel.h"
#include "state/hud/modes.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/failures.h"
#include "state/systems/irs.h"
#include "systems/panel_lamp.h"

namespace {

constexpr double kShallowestAiiiDeg = 2.51;
constexpr double kSteepestAiiiDeg = 3.00;
constexpr double kLowestArmingHeightFt = 500;
constexpr double kTrackToleranceDeg = 15;
constexpr double kLocalizersAgreeWithin = 1; // all three in units of the needles
constexpr double kOnLocalizerWithin = 50;
constexpr double kOnGlideslopeWithin = 75;
constexpr int kEstablishedTicks = 92;

int g_EstablishedTicks = 0;

bool TogaEngaged() {
    // The comparisons rely on the order of the enumerators: Takeoff and whatever follows it count.
    return g_AutothrottleMode == AutothrottleMode::Toga || g_PitchMode >= PitchMode::Takeoff ||
           g_RollMode >= RollMode::Takeoff;
}

bool EquippedForAiii() {
    // Both ends are included: a typed 2.51 passes, since 251 / 100.0 gives the same double as the
    // constant, while 2.50 does not.
    return g_HudGlideslopeAngle >= kShallowestAiiiDeg && g_HudGlideslopeAngle <= kSteepestAiiiDeg &&
           !Any(g_FccUnavailable) && !g_AutothrottleInoperative;
}

bool MayStayArmed() {
    return !TogaEngaged() && EquippedForAiii() && IsOneOf(g_HudActiveMode, HudMode::Pri, HudMode::Imc);
}

bool TrackingBothLocalizers() {
    return NavIsLocalizer(Side::Left) && NavIsLocalizer(Side::Right) &&
           std::abs(Wrap180(NavCourseDeg(Side::Left) - g_IrsTrack)) < kTrackToleranceDeg;
}

bool AiiiAvailable() {
    // No height is asked for here, unlike for the switch, so descending below 500 ft does not by
    // itself bring up NoAiii.
    return EquippedForAiii() && TrackingBothLocalizers() &&
           std::abs(CourseNeedle(Side::Left) - CourseNeedle(Side::Right)) < kLocalizersAgreeWithin;
}

bool EstablishedOnApproach() {
    return TrackingBothLocalizers() && RadioHeightFt() >= kLowestArmingHeightFt &&
           std::abs(GlideSlopeNeedle(Side::Left)) < kOnGlideslopeWithin &&
           std::abs(CourseNeedle(Side::Left)) < kOnLocalizerWithin;
}

void UpdateAiiiArming() {
    if (!MayStayArmed()) g_HudAiiiArmed = false;
    // The count must run unbroken to 92 updates: a single one that is disarmed or off the approach
    // starts it again from 0.
    g_EstablishedTicks = g_HudAiiiArmed && EstablishedOnApproach() ? g_EstablishedTicks + 1 : 0;
    if (g_EstablishedTicks < kEstablishedTicks) return;
    g_HudStandbyMode = g_HudActiveMode;
    g_HudActiveMode = HudMode::Aiii;
    g_HudAiiiArmed = false;
    g_EstablishedTicks = 0;
}

// Both lines begin with the pictures of the four modes.
template <typename Text>
Text NameOf(HudMode mode) {
    return static_cast<Text>(Index(mode) - Index(HudMode::Pri));
}

HudActiveModeText ActiveModeText() {
    if (g_HudClear) return HudActiveModeText::Clear;
    // Only the text changes. The active mode stays Aiii, so the line recovers once the conditions
    // return.
    if (g_HudActiveMode == HudMode::Aiii && !AiiiAvailable()) return HudActiveModeText::NoAiii;
    return NameOf<HudActiveModeText>(g_HudActiveMode);
}

HudStandbyModeText StandbyModeText() {
    return g_HudAiiiArmed ? HudStandbyModeText::AiiiArm : NameOf<HudStandbyModeText>(g_HudStandbyMode);
}

HudModeAnnunciation AnnunciationOf(HudActiveModeText line) {
    switch (line) {
        case HudActiveModeText::NoAiii: return HudModeAnnunciation::NoAiii;
        case HudActiveModeText::Aiii: return HudModeAnnunciation::Aiii;
        case HudActiveModeText::Imc: return HudModeAnnunciation::Imc;
        case HudActiveModeText::Vmc: return HudModeAnnunciation::Vmc;
        // While the display is cleared, the annunciation keeps the value from the update before.
        case HudActiveModeText::Clear: return g_HudSymbologyModeCode;
        case HudActiveModeText::Pri:
        case HudActiveModeText::Blank: break;
    }
    return HudModeAnnunciation::None;
}

void UpdateDataLines(bool lit) {
    g_HudRunwayLine = HudRunwayGlyphs();
    g_HudGlideslopeLine = HudGlideslopeGlyphs();
    if (lit) return;
    g_HudRunwayLine.fill(kHudGlyphBlank);
    g_HudGlideslopeLine.fill(kHudGlyphBlank);
}

void UpdateKeyLamps() {
    const bool unpowered = !AircraftPowered();
    g_HudRwyLamp = PanelLamp(unpowered, OpenHudEntry() == HudEntry::Runway);
    g_HudGsLamp = PanelLamp(unpowered, OpenHudEntry() == HudEntry::Glideslope);
    g_HudTestLamp = PanelLamp(unpowered, !g_HudTestCountdown.Idle());
    g_HudClrLamp = PanelLamp(unpowered, g_HudClear);
    g_HudFaultLamp = PanelLamp(unpowered, IsFailed(Failure::Hud));
}

} // namespace

void UpdateHudModes() {
    g_HudTestCountdown.Tick();
    const bool lit = AircraftPowered() && g_HudTestCountdown.Idle();
    g_HudActiveModeCode = lit ? ActiveModeText() : HudActiveModeText::Blank;
    g_HudSymbologyModeCode = AnnunciationOf(g_HudActiveModeCode);
    // Runs between the two lines, so a switch to AIII reaches the standby line in this call and
    // the active line in the next.
    UpdateAiiiArming();
    g_HudStandbyModeCode = lit ? StandbyModeText() : HudStandbyModeText::Blank;
    UpdateDataLines(lit);
    UpdateKeyLamps();
}

bool CanArmHudAiii() {
    // Arming asks for a localizer on one receiver only, the one that serves the left side; the
    // later switch needs both.
    const Side radio = ReceiverOf(Side::Left);
    return MayStayArmed() && !g_LocalizerInvalid[radio] && NavIsLocalizer(radio) &&
           RadioHeightFt() >= kLowestArmingHeightFt;
}
