/*
 * Builds three test panels: the flight recorder with the overspeed test keys, the stall warning
 * test, and the voice recorder with its meter. Switches, lamps and the meter value are read from
 * shared state, and presses go to handlers, with the channel bound in where there are two.
 * MonitorMeter turns measured pixel positions into needle angles once, while the gauge is built.
 */
#include "panels/recorders.h"
#include "common/numeric.h"
#include "common/text.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/panels/recorders.h"
#include "state/panels/warnings.h"
#include "state/systems/cabin_calls.h"

namespace {

Widget OverspeedTestKey(Side channel, int x) {
    return Group({
        Label({x + 13.5, 55}, Format("NO %d", Number(channel))),
        Button({x, 60, 27, 27}, "", &g_OverspeedTest[channel]).Click({OverspeedTestPress, channel}, kUntilReleased),
    });
}

Gauge FlightRecorder() {
    return Panel(
        "Flight_Recorder", {230, 100},
        {
            Label({76, 24}, "FLIGHT RECORDER"),
            GuardedToggle({18, 46, 83, 42}, "", "NORMAL|TEST", &g_FlightRecorderSwitch, GuardColor::Black, Throw::Left)
                .ClickedIn({18, 55, 83, 32})
                .Click(FlightRecorderTestSwitchClick),
            Lamp({103, 63, 38, 20}, "OFF", LampColor::Amber, &g_FlightRecorderLight),
            Label({177, 28}, "MACH AIRSPEED\nWARNING TEST"),
            OverspeedTestKey(Side::Left, 148),
            OverspeedTestKey(Side::Right, 178),
        });
}

Widget StallTestKey(Side channel, int x) {
    return Button({x, 35, 38, 34}, Format("NO. %d", Number(channel)), &g_StallTest[channel])
        .Click({StallTestPress, channel}, kWhileHeld);
}

Gauge StallWarningTest() {
    return Panel(
        "Stall_Warning_Test", {230, 80},
        {Label({121, 20}, "STALL WARNING TEST"), StallTestKey(Side::Left, 60), StallTestKey(Side::Right, 145)});
}

// The needle points at one of these for each whole number from 0 to 10.
constexpr Point kMeterPivot{112, 33};
// A point's place in the array is its value, so the order matters: the first is 0 and the eleventh
// is 10.
constexpr Point kMeterMarks[] = {{97, 26},  {99, 23},  {101, 20}, {104, 18}, {108, 19}, {111, 18},
                                 {115, 18}, {118, 20}, {121, 21}, {123, 24}, {125, 26}};

Widget MonitorMeter() {
    DialScale scale;
    for (Point mark : kMeterMarks) {
        // Screen y grows downwards, so it is negated to give angles clockwise from straight up.
        // The first mark lies at (-15, -7) from the pivot, about -65 degrees, and the last at (13,
        // -7), about 62.
        const Point towards = mark - kMeterPivot;
        // The size before the push numbers the mark, starting from 0.
        scale.marks.push_back(
            {static_cast<double>(scale.marks.size()), Degrees(std::atan2(towards.x, -towards.y)), ""});
    }
    // The dial spans y 7 to 59, and the cover starts at y 32, a pixel above the pivot. The cover
    // must follow the meter in the group to hide its lower part.
    const Rect dial = Rect::Around(kMeterPivot, 52, 52);
    const auto paintCover = [](const Easel& easel) { easel.canvas.Fill(easel.box, easel.colors.panel); };
    // Only the top of the dial is open.
    return Group({Meter(dial, "", scale, &g_VoiceRecorderMeter), StaticImage({85, 32, 54, 29}, paintCover)});
}

Gauge VoiceRecorder() {
    return Panel("Cockpit_Voice_Recorder", {230, 64},
                 {
                     Label({44, 32}, "COCKPIT\nVOICE\nRECORDER"),
                     MonitorMeter(),
                     Button({142, 5, 31, 29}, "", &g_VoiceRecorderTestKey).Click(VoiceRecorderTestPress, kWhileHeld),
                     Label({157, 40}, "TEST"),
                     Button({183, 5, 31, 29}, "", &g_VoiceRecorderEraseKey).Click(VoiceRecorderEraseClick),
                     Label({198, 40}, "ERASE"),
                 });
}

} // namespace

void AddRecorderGauges(std::vector<Gauge>& gauges) {
    gauges.insert(gauges.end(), {FlightRecorder(), StallWarningTest(), VoiceRecorder()});
}
