/*
 * Takes a wind typed as direction/speed, or DELETE, from the scratchpad and puts it on the leg of
 * the chosen line, then passes a cruise wind on to the other legs.
 */
#include "common/text.h"
#include "fmc/route/entries.h"
#include "fmc/route/modification.h"
#include "fmc/route/names.h"
#include "nav/winds.h"
#include "outputs/fmc_messages.h"
#include "state/cdu/scratchpad.h"
#include "state/route/route.h"

namespace {

bool IsWindNumber(std::string_view text) { return IsAllDigits(text) && text.size() <= 3; }

void SetWind(Side cdu, RouteLeg& leg, int direction, int speed) {
    leg.winds[0].direction = direction;
    leg.winds[0].speed = speed;
    // DELETE comes through here with kNoValue, which also takes the entered flag away.
    leg.winds[0].entered = direction != kNoValue;
    if (g_RouteActivated) leg.marks.winds[0].direction = leg.marks.winds[0].speed = true;
    g_Scratchpad[cdu].clear();
}

} // namespace

void EnterWaypointWind(Side cdu, int line) {
    // The modification has to begin before the leg is looked up, so that the pointer is to a leg
    // of the route then shown.
    if (g_RouteActivated && !g_RouteModPending) BeginModification(cdu);
    RouteLeg* const leg = LegOnLegsLine(cdu, line);
    const auto [direction, speed] = SplitAtSlash(g_Scratchpad[cdu], Side::Right);

    if (leg && g_Scratchpad[cdu] == "DELETE") {
        SetWind(cdu, *leg, kNoValue, kNoValue);
    } else if (!leg || !IsWindNumber(direction) || !IsWindNumber(speed)) {
        PostFmcMessage(cdu, MessageClass::EntryError, "INVALID ENTRY");
        g_CduShowMessage[cdu] = true;
    } else if (leg->phase == LegPhase::Cruise) {
        SetWind(cdu, *leg, LeadingInt(direction), LeadingInt(speed));
        PropagateCruiseWinds(ShownRoute());
    }
}
