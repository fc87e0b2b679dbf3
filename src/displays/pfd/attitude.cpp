/*
 * Paints the middle of the display: the sphere, the fixed symbols, guidance, approach deviations
 * and the flags that belong to them. DrawPfdAttitude reads the approach source once and hands it
 * to one of two painters, chosen by whether the inertial attitude is valid. Both share the fixed
 * symbols and the flags, but the failed one leaves out the sphere and the guidance and deviations
 * drawn over it. Later calls paint over earlier ones, so their order matters.
 */
#include "displays/common/approach_texts.h"
#include "displays/common/flight_director.h"
#include "displays/common/guidance_cues.h"
#include "displays/common/heights.h"
#include "displays/common/receivers.h"
#include "displays/pfd/areas.h"
#include "state/panels/efis.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/autoflight.h"
#include "variants/variant_profile.h"

namespace {

constexpr AttitudeSphere kSphere{.center = {193, 204}, .unitsPerDeg = 4.6};
constexpr BankPointer kBankPointer{
    .tipRadius = 108, .baseRadius = 96, .halfWidth = 6, .brickHeight = 4, .brickTravel = 10};
constexpr CommandBars kCommandBars{.halfLength = 49, .width = 2};
constexpr Point kApproachTextsAt{97, 36};
constexpr double kFlagTextSize = 14;

constexpr BankMark kBankMarks[] = {{10, 108, 116}, {20, 108, 116}, {30, 108, 124}, {45, 108, 116}, {60, 107, 114}};
// Differs from the set above in two ways: there is no 60 degree mark, and the 45 degree mark is as
// long as the 30 degree one.
constexpr BankMark kBankMarksWithoutSphere[] = {{10, 108, 116}, {20, 108, 116}, {30, 108, 124}, {45, 108, 124}};

constexpr StraightLine kPitchLimitWing[] = {
    {{45, 0}, {28, 0}}, {{28, 0}, {28, 6}}, {{29, 0}, {32, -6}}, {{33, 0}, {36, -6}}, {{37, 0}, {40, -6}},
};

Path SphereOutline() { return RoundedRect({94, 87, 198, 225}, 20); }

// The same, but round at the top, where it keeps clear of the bank scale.
Path LadderOutline() {
    // The radius of 108 is where most bank marks begin, so the ladder stops short of them: the
    // arc's top is at 204 - 108 = 96, against 87 for the sphere. The sides at 94 and 292 and the
    // foot at 312 coincide with the sphere's.
    return Arc(kSphere.center, 108, 210, 120)
        .LineTo({292, 155})
        .ArcTo({252, 272, 40, 40}, 0, 90)
        .ArcTo({94, 272, 40, 40}, 90, 90)
        .LineTo({94, 155})
        .Close();
}

bool FlightPathVectorSelected(const FlightDisplay& pfd) { return g_EfisFlightPathVector[pfd.efisSide]; }

void DrawSphere(const FlightDisplay& pfd) {
    const auto clip = pfd.canvas.ClipTo(SphereOutline());
    DrawSkyAndGround(pfd, kSphere);
    // Sky and ground fill the larger outline first; what follows is held to the ladder's outline,
    // the bank pointer included.
    pfd.canvas.SetClip(LadderOutline());
    DrawPitchLadder(pfd, kSphere);
    DrawBankPointer(pfd, kSphere, kBankPointer);
    // The same two conditions, with the second reversed, bring up the FPV flag in
    // DrawGuidanceFlags, so the symbol and its flag exclude each other.
    if (FlightPathVectorSelected(pfd) && !All(g_FccUnavailable)) DrawFlightPathVector(pfd, kSphere);
    DrawPitchLimit(pfd, kSphere, {.rightWing = kPitchLimitWing, .caretWhiskerLength = 6});
}

void DrawFixedSymbols(const FlightDisplay& pfd, std::span<const BankMark> bankMarks) {
    DrawBankMarks(pfd, kSphere, bankMarks);
    // The tip at y 96 is 108 above the sphere's centre, the radius that the bank pointer's own tip
    // runs on.
    pfd.canvas.Stroke(Polygon({{188, 89}, {198, 89}, {193, 96}}), pfd.colors.white);

    Path wings = Polygon({{116, 201}, {161, 201}, {161, 221}, {155, 221}, {155, 207}, {116, 207}});
    wings.Add(Polygon({{270, 201}, {226, 201}, {226, 221}, {233, 221}, {233, 207}, {270, 207}}));
    DrawAircraftSymbol(pfd, kSphere, wings.Add(Rect{190, 201, 6, 6}));
}

void DrawFlag(const FlightDisplay& pfd, std::string_view text, Rect box, Point textAt, double letterSpacing = 0) {
    // The G/S flag alone passes a spacing: steps of 13 from y 191 put its three characters at 191,
    // 204 and 217, down a box 17 wide and 45 high.
    DrawBoxedFlag(pfd.canvas, text, {box, textAt, kFlagTextSize, letterSpacing}, pfd.colors.amber);
}

void DrawGuidanceFlags(const FlightDisplay& pfd, bool flightDirectorInView, double top, double width) {
    if (!flightDirectorInView && FlightDirectorFailed(pfd.side)) DrawFlag(pfd, "FD", {243, top, width, 18}, {265, 130});
    if (FlightPathVectorSelected(pfd) && All(g_FccUnavailable)) DrawFlag(pfd, "FPV", {103, top, width, 18}, {125, 130});
}

void DrawReceiverFlags(const FlightDisplay& pfd, Side radio) {
    if (LocalizerFlagged(radio)) DrawFlag(pfd, "LOC", {173, 315, 42, 18}, {195, 325});
    if (GlideslopeFlagged(radio)) DrawFlag(pfd, "G/S", {295.5, ByFont(180, 181), 17, 45}, {304.5, 191}, 13);
}

void DrawRadioAltimeterFlag(const FlightDisplay& pfd) {
    if (!g_RadioAltimeterInvalid[pfd.efisSide]) return;
    if (Variant().radioFit == RadioFit::Airline) return DrawFlag(pfd, "RA", {240, 60, 42, 18}, {262, 70});

    constexpr Rect kBox{173, 292, 42, 18};
    // The box lies over the sphere, whose foot is at 312, so it needs a black ground. With the
    // attitude failed there is no sphere behind it.
    if (pfd.inertial.AttitudeValid()) pfd.canvas.Fill(kBox, kBlack);
    DrawFlag(pfd, "RA", kBox, {195, 302});
}

void DrawGuidance(const FlightDisplay& pfd) {
    {
        // The braces end this clip before the command bars and flags are drawn, which are not held
        // to the sphere.
        const auto clip = pfd.canvas.ClipTo(SphereOutline());
        DrawTcasPitchCues(pfd, kSphere);
    }
    const FlightDirectorCues cues = FlightDirectorCuesOf(pfd.side);
    DrawFlightDirector(pfd, kSphere, kCommandBars, cues);
    DrawGuidanceFlags(pfd, cues.AnyShown(), ByFont(119, 120), 42);
}

void DrawApproach(const FlightDisplay& pfd, const ApproachSource& source) {
    DrawPfdDeviations(pfd, source);
    DrawApproachTexts(pfd, source, kApproachTextsAt);
    // The runway's stem reaches down to y 315, past the outline's foot at 312, and is cut there.
    // The deviation scales lie outside the outline and must be drawn before this clip.
    const auto clip = pfd.canvas.ClipTo(LadderOutline());
    DrawPfdRisingRunway(pfd, source);
}

void DrawValidAttitude(const FlightDisplay& pfd, const ApproachSource& source) {
    DrawSphere(pfd);
    DrawFixedSymbols(pfd, kBankMarks);
    DrawPfdAngleOfAttack(pfd);
    DrawGuidance(pfd);
    DrawApproach(pfd, source);
    DrawReceiverFlags(pfd, source.radio);
    pfd.canvas.Text(GroundProximityText(), {193, 333}, {16, pfd.colors.red});
    DrawPfdRadioAltitude(pfd);
    // Comes after the radio altitude, because outside the airline fit both can use the box below
    // the aircraft symbol and the flag has to cover the readout.
    DrawRadioAltimeterFlag(pfd);
    DrawPfdMinimums(pfd);
}

void DrawFailedAttitude(const FlightDisplay& pfd, const ApproachSource& source) {
    DrawFixedSymbols(pfd, kBankMarksWithoutSphere);
    DrawFlag(pfd, "ATT", {173, 144, 42, 18}, {195, 154});
    // Passing false makes the FD flag depend on the flight director's failure alone, as no cues
    // are drawn here.
    DrawGuidanceFlags(pfd, false, 120, ByFont(41, 42));
    DrawReceiverFlags(pfd, source.radio);
    DrawRadioAltimeterFlag(pfd);
    DrawDmeLine(pfd, source.ilsTuned ? source.radio : Side::Right, kApproachTextsAt);
}

} // namespace

void DrawPfdAttitude(const FlightDisplay& pfd) {
    const ApproachSource source = ApproachSourceOf(pfd.side);
    if (pfd.inertial.AttitudeValid()) {
        DrawValidAttitude(pfd, source);
    } else {
        DrawFailedAttitude(pfd, source);
    }
}
