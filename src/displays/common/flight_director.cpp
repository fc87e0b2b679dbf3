/*
 * Decides which flight director cues a pilot sees and draws them over the attitude sphere.
 * FlightDirectorCuesOf turns the switch state, the autoflight modes and the command bar option
 * into flags, and DrawFlightDirector draws what those flags ask for. Pitch and roll commands are
 * limited errors between the wanted and the actual attitude or path, read from shared state when
 * drawing. Failure is judged apart from the cues, so the caller has to ask for it separately.
 */
#include "displays/common/flight_director.h"

#include "common/numeric.h"
#include "displays/common/figures.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/pitch.h"
#include "state/autoflight/roll.h"
#include "state/core/aircraft_entry.h"
#include "state/persistence/options.h"
#include "state/systems/electrical.h"
#include "state/systems/failures.h"

namespace {

constexpr double kPitchCommandLimitDeg = 15;
constexpr double kRollCommandLimitDeg = 10;
// A bank error of 10 degrees moves the cue by 4, and from 25 degrees on it stays at its limit of
// 10.
constexpr double kBankErrorPerCommandDeg = 2.5;

// Only a fail-operational aircraft has guidance through the flare.
bool RetractedForFlare() {
    const bool failOperational = g_Options.failOperationalAutoland && g_Options.isfd && g_AircraftConfigLoaded;
    return g_PitchMode == PitchMode::Glideslope && g_GlideslopeState == GlideslopeState::Flare && !failOperational;
}

template <typename Mode>
bool CanCommand(Mode mode) {
    // With no channel engaged, control wheel steering gives no guidance to show; other modes do
    // not depend on a channel.
    return AnyChannelEngaged() || mode != Mode::Cws;
}

template <typename Mode>
bool BarShown(Mode mode, Side side) {
    // Takeoff/go-around guidance on this side brings a bar up even without a mode, but it cannot
    // override CanCommand: in Cws with no channel engaged the bar stays hidden.
    return CanCommand(mode) && (!IsOneOf(mode, Mode::None, Mode::Cws) || g_TogaFlightDirector[side]);
}

void DrawIntegratedCue(Canvas& canvas, Point center, double rollDeg, double rise, Color color) {
    const auto banked = canvas.Place(center, rollDeg);
    // Shifted after the frame is turned, so the cue climbs along its own tilted axis and not
    // straight up the display.
    canvas.Translate({0, -rise});
    canvas.Fill(Polygon({{0, 0}, {62, 14}, {52, 17}, {0, 0}, {-52, 17}, {-62, 14}}), color);
    canvas.Stroke(WithMirrorImage(Polygon({{52, 17}, {62, 14}, {62, 20}})), color);
}

} // namespace

FlightDirectorCues FlightDirectorCuesOf(Side side) {
    if (!g_FlightDirectorOn[side] || RetractedForFlare()) return {};
    const bool hasPitchMode = g_PitchMode != PitchMode::None;
    const bool hasRollMode = g_RollMode != RollMode::None;
    // Split bars need a mode on one axis, since each bar can stand alone. The integrated cue below
    // combines both axes and needs both modes. `active` can be true while the bars or the cue are
    // hidden.
    if (g_Options.flightDirector == CommandBarStyle::SplitAxis && (hasPitchMode || hasRollMode)) {
        return {.active = true, .pitchBar = BarShown(g_PitchMode, side), .rollBar = BarShown(g_RollMode, side)};
    }
    if (g_Options.flightDirector == CommandBarStyle::IntegratedCue && hasPitchMode && hasRollMode) {
        return {.active = true, .integratedCue = CanCommand(g_PitchMode) && CanCommand(g_RollMode)};
    }
    return {};
}

bool FlightDirectorFailed(Side side) {
    // Tests the switch and not g_FlightDirectorOn, so a flight director that is switched off is
    // not reported as failed.
    return g_FdSwitch[side] && (IsFailed(kFlightDirectorFailure[side]) || !AcPowered());
}

void DrawFlightDirector(const FlightDisplay& display, const AttitudeSphere& sphere, const CommandBars& bars,
                        const FlightDirectorCues& cues) {
    Canvas& canvas = display.canvas;
    // A command above the present flight path gives a positive rise, which is subtracted from y to
    // move the cue up.
    const double rise = ClampMagnitude(g_FdPitchBar - g_FlightPathAngle, kPitchCommandLimitDeg) * sphere.unitsPerDeg;
    const double rollDeg =
        ClampMagnitude((display.inertial.bankLeftDeg - g_FdRollBar) / kBankErrorPerCommandDeg, kRollCommandLimitDeg);
    const Pen pen{display.colors.magenta, bars.width};
    const auto drawBar = [&](Point middle, Point half) {
        canvas.Line(sphere.center + middle - half, sphere.center + middle + half, pen);
    };
    if (cues.pitchBar) drawBar({0, -rise}, {bars.halfLength, 0});
    // The roll bar moves sideways on the pitch scale's units per degree: banked 20 left against a
    // command of 10, it stands 4 degrees' worth to the right.
    if (cues.rollBar) drawBar({rollDeg * sphere.unitsPerDeg, 0}, {0, bars.halfLength});
    if (cues.integratedCue) DrawIntegratedCue(canvas, sphere.center, rollDeg, rise, pen.color);
}
