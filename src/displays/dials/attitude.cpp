/*
 * Draws the attitude dial: the sphere with its bank marks, pitch ladder and guidance cues, and
 * around it deviations, radio altitude, minimums, flight director and approach texts. Valid
 * attitude takes the full path; a failed one leaves the aircraft symbol and flags for what
 * depended on it. The order of drawing matters, since later parts lie over the sphere. The
 * approach source is found once and handed down, so deviations, flags and texts speak of the same
 * radio.
 */
#include "displays/dials/attitude.h"

#include "displays/common/approach_texts.h"
#include "displays/common/flight_director.h"
#include "displays/common/guidance_cues.h"
#include "displays/common/heights.h"
#include "displays/common/receivers.h"
#include "displays/dials/dial_parts.h"
#include "state/autoflight/mcp.h"
#include "state/panels/efis.h"
#include "state/perf/ground_tests.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/radios.h"

namespace {

constexpr DialPlaces kPlaces{.firstOfficerShift = -180, .completeShift = {1, 37}, .completeScale = 0.7};
constexpr double kRadius = 95;
constexpr BankPointer kBankPointer{
    .tipRadius = kRadius, .baseRadius = 85, .halfWidth = 9, .brickHeight = 6, .brickTravel = 15};
constexpr BankMark kBankMarks[] = {{10, 95, 102}, {20, 95, 102}, {30, 95, 109}, {45, 95, 102}, {60, 95, 102}};
constexpr CommandBars kCommandBars{.halfLength = 51, .width = Pen::kOrdinaryWidth};
constexpr Point kFlightDirectorFlagAt{335, 95};
constexpr Point kApproachTextsAt{210, 30};

constexpr StraightLine kPitchLimitWing[] = {
    {{34, 0}, {17, 0}}, {{17, 0}, {17, 5}}, {{19, 0}, {26, -8}}, {{23, 0}, {30, -8}}, {{27, 0}, {34, -8}},
};

void DrawAircraft(const FlightDisplay& dial) {
    const Path wing = Polygon({{228, 147}, {276, 147}, {276, 167}, {270, 167}, {270, 153}, {228, 153}});
    // One wing is given and the other is its mirror image about the centre of the sphere. The
    // small centre square is added after the mirroring so that it is not doubled.
    DrawAircraftSymbol(dial, kDialSphere, WithMirrorImage(wing, kDialSphere.center.x).Add(Rect{288, 147, 7, 7}));
}

void DrawSphere(const FlightDisplay& dial) {
    dial.canvas.Stroke(Polygon({{291, 54}, {283, 43}, {299, 43}}), dial.colors.white);
    // The triangle and the bank marks lie on or outside the edge of the sphere, so they must be
    // drawn before the clip is set, or they would be cut off.
    DrawBankMarks(dial, kDialSphere, kBankMarks);

    const auto clip = dial.canvas.ClipTo(DialSphereOutline());
    DrawSkyAndGround(dial, kDialSphere);
    DrawPitchLadder(dial, kDialSphere);
    DrawBankPointer(dial, kDialSphere, kBankPointer);
    // Comes after sky, ground and ladder, which would otherwise cover the symbol.
    DrawAircraft(dial);
    if (g_EfisFlightPathVector[dial.efisSide]) DrawFlightPathVector(dial, kDialSphere);
    DrawPitchLimit(dial, kDialSphere, {.rightWing = kPitchLimitWing, .caretWhiskerLength = 7});
    DrawTcasPitchCues(dial, kDialSphere);
}

void DrawRadioFlags(const FlightDisplay& dial, Side radio) {
    // The localizer and glideslope flags follow the radio of the approach source, but the radio
    // altimeter flag follows the control panel side.
    if (LocalizerFlagged(radio)) DrawDialFlag(dial, "LOC", {277, 251});
    if (GlideslopeFlagged(radio)) {
        DrawBoxedFlag(dial.canvas, "G/S", {{380, 131, 15, 40}, {388, 142}, 12, 10}, dial.colors.amber);
    }
    if (g_RadioAltimeterInvalid[dial.efisSide]) DrawDialFlag(dial, "RA", {367, 251});
}

void DrawFlightDirectorOrFlag(const FlightDisplay& dial) {
    const FlightDirectorCues cues = FlightDirectorCuesOf(dial.side);
    DrawFlightDirector(dial, kDialSphere, kCommandBars, cues);
    // The flag needs a failure as well as missing cues, so a flight director that is merely
    // switched off shows nothing.
    if (!cues.active && FlightDirectorFailed(dial.side)) DrawDialFlag(dial, "FD", kFlightDirectorFlagAt, ByFont(1, 0));
}

void DrawValidAttitude(const FlightDisplay& dial, const ApproachSource& source, double screenLeftX) {
    // The sphere fills its background and must come first; everything below is laid over it.
    DrawSphere(dial);
    DrawDialDeviations(dial, source, screenLeftX);
    DrawRadioFlags(dial, source.radio);
    DrawDialRadioAltitude(dial);
    DrawDialMinimums(dial);
    DrawFlightDirectorOrFlag(dial);
    dial.canvas.Text(GroundProximityText(), {291, 225}, {16, dial.colors.red});
    DrawApproachTexts(dial, source, kApproachTextsAt);
}

// Whatever is switched on and needs the attitude is flagged with it.
void DrawFailedAttitude(const FlightDisplay& dial, const ApproachSource& source) {
    DrawDialFlag(dial, "ATT", {277, 121});
    if (g_EfisFlightPathVector[dial.efisSide]) DrawDialFlag(dial, "FPV", {219, 95});
    // With the attitude gone the switch alone decides, unlike in normal display, where the cues
    // and the failure are checked.
    if (g_FdSwitch[dial.efisSide]) DrawDialFlag(dial, "FD", kFlightDirectorFlagAt);
    DrawRadioFlags(dial, source.radio);
    DrawAircraft(dial);
    // The approach texts are not drawn on this path, so the DME line is drawn here by itself, for
    // an ILS whose NAV receiver has failed.
    if (source.ilsTuned && g_NavInvalid[source.radio]) DrawDmeLine(dial, source.radio, kApproachTextsAt);
}

} // namespace

Path DialSphereOutline() {
    const Rect circle = Rect::Around(kDialSphere.center, 2 * kRadius, 2 * kRadius);
    // Two arcs of 120 degrees, top and bottom, joined by straight sides. The sides stand about 82
    // from the centre, which is 95 times the cosine of 30 degrees.
    return Arc(circle, 210, 120).ArcTo(circle, 30, 120).Close();
}

void DrawAttitudeDial(Canvas& canvas, DisplayIndex display, Side efisSide, DialLayout layout) {
    const FlightDisplay dial(canvas, display, efisSide);
    // Found by dial.side, as the flight director cues are, while the switches on the control panel
    // are read by efisSide.
    const ApproachSource source = ApproachSourceOf(dial.side);
    const auto placed = PlaceDial(dial, kPlaces, layout);
    if (dial.inertial.AttitudeValid()) {
        DrawValidAttitude(dial, source, DialScreenLeftX(dial, kPlaces, layout));
    } else {
        DrawFailedAttitude(dial, source);
    }
    // Outside the choice above, so the comparison warning shows with a failed attitude too.
    if (g_AttitudeCompareFlag) {
        canvas.Text("PITCH", {253, 220}, {12, dial.colors.amber});
        canvas.Text("ROLL", {333, 220}, {12, dial.colors.amber});
    }
}
