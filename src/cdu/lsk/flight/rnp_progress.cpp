/*
 * Passes 2L to EnterRnp and reads 2R as the vertical RNP, whose flag tells a typed value from the
 * initial one.
 */
#include "cdu/entries.h"
#include "cdu/tables/flight_pages.h"
#include "cdu/tables/preflight_pages.h"
#include "state/perf/rnp.h"

namespace {

// The slash is required: "400/" is taken, "400" is not.
void EnterVerticalRnp(const LineSelect& select) {
    if (select.TakeDelete()) {
        g_VerticalRnp = kInitialVerticalRnpFt;
        g_VerticalRnpEntered = false;
    } else if (const auto rnpFt = select.Take(ParseNumber(select.Entry(), "d/|dd/|ddd/", {.min = 1}))) {
        g_VerticalRnp = *rnpFt;
        g_VerticalRnpEntered = true;
    }
}

} // namespace

void OnRnpProgressKey(const LineSelect& select) {
    if (select.key == CduKey::L2) EnterRnp(select);
    if (select.key == CduKey::R2) EnterVerticalRnp(select);
}
