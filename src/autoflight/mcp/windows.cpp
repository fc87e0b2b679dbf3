/*
 * Rebuilds the panel's windows from the selected values on each call of UpdateMcpWindows. Every
 * cell is blanked first, so a step that returns early leaves its window dark. Without power the
 * selections are reset as well, and a lights test replaces the values with a blinking test
 * pattern. The flags for an open speed or V/S window are set here too, and the knobs and buttons
 * read them to decide whether a turn or press counts.
 */
#include "autoflight/mcp/windows.h"

#include <algorithm>
#include <span>

#include "autoflight/mcp_values.h"
#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/toga.h"
#include "state/core/lighting.h"
#include "state/panels/lights.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/autoflight.h"

namespace {

constexpr int kTestDigit = 8;
constexpr int kTestDarkTicks = 19;
constexpr int kLimitSymbolDarkTicks = 9;

// Fills the cells from the right and pads with zeros; digits that do not fit are lost. In three
// cells 85 becomes 085 and 1234 becomes 234. A negative number shows as zero.
void ShowNumber(std::span<int> cells, int number) {
    number = std::max(number, 0);
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell, number /= 10) *cell = number % 10;
}

void FillWindows(int digit, int sign) {
    for (auto& course : g_McpCourseDigits) course.fill(digit);
    g_McpSpeedLimitSymbol = digit;
    g_McpSpeedDigits.fill(digit);
    g_McpHeadingDigits.fill(digit);
    g_McpAltitudeDigits.fill(digit);
    g_McpVsSign = sign;
    g_McpVsDigits.fill(digit);
}

void BlankWindows() { FillWindows(kMcpDigitBlank, kMcpDigitBlank); }

void ForgetSelections() {
    g_McpSpeedWindowOpen = g_McpVsWindowOpen = g_SpeedIntervention = false;
    // Runs on each call while power is off, so the speed is set only when it differs.
    if (!g_McpSpeedIsIas || g_McpSpeed != kMinMcpIasKt) SelectMcpIas(kMinMcpIasKt);
    g_McpHeading = 0;
    // Our own heading has just been zeroed, so the simulator's value is what tells whether a
    // command is still needed.
    if (Sim(Token::ApHeading).IsSet()) SetMcpHeading(0);
    g_McpVerticalSpeed = 0;
    if (ToInt(Sim(Token::ApVerticalSpeed).value) != 0) SetMcpVerticalSpeed(0);
}

// It is blank while the speed is not the pilot's to choose.
void OpenOrCloseSpeedWindow() {
    const bool inVnav = g_PitchMode == PitchMode::Vnav || g_AutothrottleMode == AutothrottleMode::Vnav;
    const bool fmcSpeed = inVnav && !g_SpeedIntervention && RadioHeightFt() > kLowestModeChangeHeightFt;
    const bool goAroundSpeed = g_AutothrottleMode == AutothrottleMode::Toga && g_TogaIsGoAround && BothEnginesRunning();
    g_McpSpeedWindowOpen = !fmcSpeed && !goAroundSpeed;
    // Cleared after use, so an intervention still counts on the call that finds the pitch mode no
    // longer VNAV.
    if (g_PitchMode != PitchMode::Vnav) g_SpeedIntervention = false;
}

void ShowSpeedLimitSymbol() {
    // The symbol shows only in the part of the flash cycle with more than kLimitSymbolDarkTicks
    // left, which makes it blink.
    if (OnGround() || g_SpeedLimitFlashCounter.TicksLeft() <= kLimitSymbolDarkTicks) return;
    if (g_SpeedLimitState == SpeedLimitState::BelowMinimum) g_McpSpeedLimitSymbol = kMcpDigitUnderspeed;
    if (g_SpeedLimitState == SpeedLimitState::AboveMaximum) g_McpSpeedLimitSymbol = kMcpDigitOverspeed;
}

void ShowSpeed() {
    if (!g_McpSpeedWindowOpen) return;
    ShowNumber(g_McpSpeedDigits, g_McpSpeedIsIas ? g_McpSpeed : McpMachHundredths());
    // The hundredths leave the first of the three cells at zero, and the point takes its place: 78
    // is written as 078 and shown as .78.
    if (!g_McpSpeedIsIas) g_McpSpeedDigits.front() = kMcpDigitPoint;
}

void ShowAltitude() {
    ShowNumber(g_McpAltitudeDigits, g_McpAltitude);
    // Only the first cell is blanked: in five cells 900 ft keeps its second zero and reads 0900.
    if (g_McpAltitudeDigits.front() == 0) g_McpAltitudeDigits.front() = kMcpDigitBlank;
}

void ShowVerticalSpeed() {
    // A request is enough to open the window, so the vertical speed can be set before the mode
    // engages.
    g_McpVsWindowOpen = g_PitchMode == PitchMode::VerticalSpeed || g_RequestedPitchMode == PitchMode::VerticalSpeed;
    if (!g_McpVsWindowOpen) return;
    g_McpVsSign = g_McpVerticalSpeed >= 0 ? kMcpDigitPlus : kMcpDigitMinus;
    ShowNumber(g_McpVsDigits, ToInt(std::abs(g_McpVerticalSpeed)));
}

} // namespace

void UpdateMcpWindows() {
    BlankWindows();
    if (!g_McpPowered) return ForgetSelections();
    // Done ahead of the lights test, so that the flag stays current for the speed knob while the
    // test covers the digits.
    OpenOrCloseSpeedWindow();
    if (LightsTestSelected()) {
        if (g_LightsTestBlink >= kTestDarkTicks) FillWindows(kTestDigit, kMcpDigitPlus);
        return;
    }
    for (Side side : kSides) ShowNumber(g_McpCourseDigits[side], ToInt(NavCourseDeg(ReceiverOf(side))));
    ShowSpeedLimitSymbol();
    ShowSpeed();
    ShowNumber(g_McpHeadingDigits, g_McpHeading);
    ShowAltitude();
    ShowVerticalSpeed();
}
