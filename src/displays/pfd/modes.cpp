/*
 * Paints the strip of mode columns along the top edge and the autopilot status below it, from the
 * layout tables here. The strip's background goes first, since the texts and dividers lie on it.
 */
#include "displays/common/mode_annunciator.h"
#include "displays/pfd/areas.h"

namespace {

constexpr ModeColumns kColumns{
    .thrust = {{94, 2, 59, 13}, 124},
    .roll = {{156, 2, 74, 13}, 193, 193},
    .pitch = {{233, 2, 66, 13}, 266.5, 265},
    .cwsRoll = {{155, 33, 34, 12}, {172.5, 40}},
    .cwsPitch = {{197, 33, 33, 12}, {214.5, 40}},
};

constexpr double kStatusX = 194;
constexpr Rect kStatusBox{164, 63, 59, 20};
constexpr Rect kSingleChannelBox{160, 49, 66, 34};

// A row with a second text, such as SINGLE above CH, needs a box for two lines: it starts at y 49
// instead of 63, but both kinds end at 83.
constexpr StatusAnnunciation kStatuses[] = {
    {AfdsStatus::Cmd, "CMD", kStatusBox, kStatusX},
    {AfdsStatus::FlightDirector, "FD", kStatusBox, kStatusX},
    {AfdsStatus::SingleChannel, "CH", kSingleChannelBox, kStatusX, "SINGLE"},
    {AfdsStatus::SingleChannelIan, "CH", kSingleChannelBox, kStatusX, "SINGLE"},
    {AfdsStatus::AutopilotWarning, "AUTOPILOT", {149, 63, 87, 20}, kStatusX},
    {AfdsStatus::Land3, "LAND 3", kStatusBox, kStatusX},
    {AfdsStatus::Land2, "LAND 2", {153, 63, 81, 20}, kStatusX},
    {AfdsStatus::NoAutoland, "AUTOLAND", {152, 49, 82, 34}, kStatusX, "NO"},
    {AfdsStatus::Test, "TEST", kStatusBox, kStatusX},
};

} // namespace

void DrawPfdModes(const FlightDisplay& pfd) {
    pfd.canvas.Fill(Rect{93, 0, 207, 26}, pfd.colors.darkGrey);
    // The dividers stand in the gaps between the column boxes, which end at 153 and 230 and resume
    // at 156 and 233.
    for (int x : {154, 232}) pfd.canvas.Line({x, 0}, {x, 26}, pfd.colors.white);
    DrawModeColumns(pfd, kColumns);
    DrawAutopilotStatus(pfd, {kStatuses, 74, 16, {163, 73}, {223, 73}});
}
