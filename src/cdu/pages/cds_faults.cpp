/*
 * Keeps a list of current faults for each display electronics unit (DEU) and draws one of them at
 * a time on the CDU. UpdateCdsFaults rebuilds a DEU's list by running through the table from
 * CdsMonitors, and DrawDeuBitePage shows the entry that g_CdsFaultShown points to. List and index
 * are kept per DEU, not per CDU, so two CDUs that look at the same DEU see the same fault. The
 * index is only valid for the list it was set for, which is why the two are reset together.
 */
#include "cdu/pages/cds_faults.h"

#include <algorithm>
#include <optional>

#include "common/text.h"
#include "state/core/pfd_alerts.h"
#include "state/core/tick.h"
#include "state/pages/bite_pages.h"
#include "state/pages/fault_lists.h"
#include "state/perf/ground_tests.h"
#include "state/persistence/options.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/equipment/warning_computers.h"

namespace {

using enum Side;
using enum DisplayIndex;

constexpr int kMonitoredFromTick = 20;
// Once a list is this long, the rest of the monitor table is passed over.
constexpr std::size_t kMostFaults = 31;

// One row of the monitor table: whether the fault is present now, what to record for it, and which
// DEU reports it.
struct CdsMonitor {
    bool faulty;
    CdsFaultEntry fault;
    // Left empty where both DEUs report the fault.
    std::optional<Side> onlyDeu = std::nullopt;
};

// Every status other than Operating counts as a fault, so a new status value would be reported
// too.
bool Down(UnitStatus status) { return status != UnitStatus::Operating; }

// With their present verdicts, in the order in which a DEU goes through them.
std::vector<CdsMonitor> CdsMonitors() {
    // The conditions are read while the vector is built, so every call gives a fresh snapshot. One
    // condition can feed several rows: with the captain's PFD out, both 31-61011 and 31-67110 are
    // raised. Row order matters, because it decides the order of the pages and which faults are
    // kept when the list is full. Rows with a side at the end go to that DEU alone, such as the
    // loss of DEU-2 data, which only DEU-1 reports.
    const auto& duDown = g_DisplayInoperative;
    return {
        {g_DeuInoperative[Left], {"31-60011", {"DEU-1 FAULT"}, {"DEU-1"}}, Left},
        {g_DeuHotBatteryLost[Left], {"31-60101", {"NO HOT BATTERY POWER"}, {"CB", "DEU-1", "WIRING"}}, Left},
        {g_DeuInoperative[Right], {"31-60012", {"DEU-2 FAULT"}, {"DEU-2"}}, Right},
        {g_DeuHotBatteryLost[Right], {"31-60102", {"NO HOT BATTERY POWER"}, {"CB", "DEU-2", "WIRING"}}, Right},
        {duDown[PfdCaptain], {"31-61011", {"DU-LOB FAIL"}, {"LOB-DU"}}},
        {duDown[NdCaptain], {"31-61012", {"DU-LIB FAIL"}, {"LIB-DU"}}},
        {duDown[UpperDu], {"31-61013", {"DU-CU FAIL"}, {"CU-DU"}}},
        {duDown[NdFirstOfficer], {"31-61014", {"DU-RIB FAIL"}, {"RIB-DU"}}},
        {duDown[PfdFirstOfficer], {"31-61015", {"DU-ROB FAIL"}, {"ROB-DU"}}},
        {duDown[LowerDu], {"31-61016", {"DU-CL FAIL"}, {"CL-DU"}}},
        {g_AttitudeCompareFlag, {"31-65010", {"PITCH DISAGREE"}, {"ADIRU-1", "ADIRU-2"}}},
        {g_AttitudeCompareFlag, {"31-65020", {"ROLL DISAGREE"}, {"ADIRU-1", "ADIRU-2"}}},
        {g_AltitudeDisagreeTicks >= kAltitudeDisagreeTicks,
         {"31-65050", {"ALTITUDE DISAGREE"}, {"AOA SENSORS", "STATIC ADMS", "PITOT ADMS", "ADIRUS"}}},
        {g_Options.acars && g_AcarsFailed, {"31-67090", {"NO ACARS/CMU DATA"}, {"ACARS/CMU", "WIRING"}}},
        {duDown[PfdCaptain], {"31-67110", {"NO DU-LOB DATA"}, {"LOB-DU", "WIRING"}}},
        {duDown[NdCaptain], {"31-67120", {"NO DU-LIB DATA"}, {"LIB-DU", "WIRING"}}},
        {duDown[UpperDu], {"31-67130", {"NO DU-CU DATA"}, {"CU-DU"}}},
        {duDown[LowerDu], {"31-67160", {"NO DU-CL DATA"}, {"CL-DU"}}},
        {duDown[NdFirstOfficer], {"31-67140", {"NO DU-RIB DATA"}, {"RIB-DU"}}},
        {duDown[PfdFirstOfficer], {"31-67150", {"NO DU-ROB DATA"}, {"ROB-DU"}}},
        {g_DeuInoperative[Right], {"31-67081", {"NO DEU-2 DATA"}, {"DEU-2", "WIRING"}}, Left},
        {g_DeuInoperative[Left], {"31-67082", {"NO DEU-1 DATA"}, {"DEU-1", "WIRING"}}, Right},
        {g_AdfInvalid[Left], {"31-67020", {"NO ADF-1 DATA"}, {"ADF-1", "WIRING"}}},
        {g_AdfInvalid[Right], {"31-67030", {"NO ADF-2 DATA"}, {"ADF-2", "WIRING"}}},
        {Down(g_AdiruStatus[Left]), {"31-67051", {"ADIRU ADIRU-1 DATA"}, {"ADIRU-1", "WIRING"}}, Left},
        {Down(g_AdiruStatus[Right]), {"31-67061", {"NO ADIRU-2 DATA"}, {"ADIRU-2", "WIRING"}}, Left},
        {Down(g_AdiruStatus[Left]), {"31-67052", {"ADIRU ADIRU-1 DATA"}, {"ADIRU-1", "WIRING"}}, Right},
        {Down(g_AdiruStatus[Right]), {"31-67062", {"NO ADIRU-2 DATA"}, {"ADIRU-2", "WIRING"}}, Right},
        {g_AutothrottleInoperative, {"31-67070", {"NO AUTO-THROTTLE DATA"}, {"FCC-A", "WIRING"}}},
        {Down(g_NavReceiverStatus[Left]), {"31-67170", {"NO DME-1 DATA"}, {"DME-1", "WIRING"}}},
        {Down(g_NavReceiverStatus[Right]), {"31-67180", {"NO DME-2 DATA"}, {"DME-2", "WIRING"}}},
        {g_FccUnavailable[Left], {"31-67330", {"NO FCC-A DATA"}, {"FCC-A", "WIRING"}}},
        {g_FccUnavailable[Right], {"31-67340", {"NO FCC-B DATA"}, {"FCC-B", "WIRING"}}},
        {g_FmcInoperative[Left], {"31-67400", {"NO FMC-1 DATA"}, {"FMC-1", "WIRING"}}},
        {g_FmcInoperative[Right], {"31-67440", {"NO FMC-2 DATA"}, {"FMC-2", "WIRING"}}},
        {g_GpwsFailed, {"31-67550", {"NO GPWC DATA"}, {"GPWC", "WIRING"}}},
        {Down(g_NavControlStatus[Left]), {"31-67560", {"NO ILS-1 DATA"}, {"MMR-1", "WIRING"}}},
        {Down(g_NavControlStatus[Right]), {"31-67570", {"NO ILS-2 DATA"}, {"MMR-2", "WIRING"}}},
        {g_McpInoperative, {"31-67600", {"NO MCP DATA"}, {"MCP", "WIRING"}}},
        {g_RadioAltimeterInvalid[Left], {"31-67700", {"NO RA-1 DATA"}, {"RA-1", "WIRING"}}},
        {g_RadioAltimeterInvalid[Right], {"31-67710", {"NO RA-2 DATA"}, {"RA-2", "WIRING"}}},
        {g_StallWarningLost[Left], {"31-67730", {"NO STALL MANAGEMENT-1", "DATA"}, {"SMYD-1", "WIRING"}}},
        {g_StallWarningLost[Right], {"31-67740", {"NO STALL MANAGEMENT-2", "DATA"}, {"SMYD-2", "WIRING"}}},
        {g_TcasInoperative, {"31-67800", {"NO TCAS DATA"}, {"TCAS", "WIRING"}}},
        {Down(g_NavReceiverStatus[Left]), {"31-67830", {"NO VOR-1 DATA"}, {"VOR-1", "WIRING"}}},
        {Down(g_NavReceiverStatus[Right]), {"31-67840", {"NO VOR-2 DATA"}, {"VOR-2", "WIRING"}}},
    };
}

void DrawFault(const PageWriter& page, const CdsFaultEntry& fault) {
    page.Left(2, Small(fault.ataCode));
    // The row moves on only for text that is drawn, so unused slots leave no gaps. A message of
    // two lines takes rows 4 and 5, the heading goes to row 6 and the units start at row 7.
    int row = 4;
    for (std::string_view line : fault.message) {
        if (!line.empty()) page.Left(row++, line);
    }
    page.Left(row++, Small("*SUSPECTED LRU(S)*"));
    for (std::string_view unit : fault.suspectedUnits) {
        if (!unit.empty()) page.Left(row++, Small(unit), 4);
    }
}

} // namespace

void UpdateCdsFaults(Side deu) {
    // Until then the list and the shown index stay untouched, so faults present only while the
    // equipment starts up are not recorded.
    if (g_TickCount < kMonitoredFromTick) return;
    std::vector<CdsFaultEntry>& faults = g_CdsFaults[deu];
    faults.clear();
    // The new list may be shorter than the old index, so the view goes back to the first entry.
    g_CdsFaultShown[deu] = 0;
    // Comes after the clearing, so that a DEU without power ends up with an empty list instead of
    // its old faults.
    if (!g_DeuPowered[deu]) return;
    for (const auto& [faulty, fault, onlyDeu] : CdsMonitors()) {
        // A row without a side falls back to the DEU being updated and so always matches. Each
        // fault goes in at the front, which shows the last matching row of the table first. The
        // size test keeps the earliest 31 matches and drops the later ones.
        if (faulty && onlyDeu.value_or(deu) == deu && faults.size() < kMostFaults) faults.insert(faults.begin(), fault);
    }
}

void DrawDeuBitePage(const PageWriter& page) {
    const Side deu = g_CdsSelectedDeu[page.cdu];
    const int count = std::ssize(g_CdsFaults[deu]);
    const int shown = g_CdsFaultShown[deu];
    page.Left(1, Small("CURRENT STATUS"), 3);
    // An empty list reads 1/1, not 1/0.
    page.Right(1, Small(Format("%d/%d", shown + 1, std::max(count, 1))), kInsetPageNumberColumn);
    // Also covers the empty list, where count and index are both 0 and there is no entry to draw.
    if (shown < count) {
        // A DEU without power has an empty list too, but it has checked nothing. Its page body
        // stays blank instead of claiming NO FAULTS.
        DrawFault(page, g_CdsFaults[deu][shown]);
    } else if (g_DeuPowered[deu]) {
        page.Left(6, "NO FAULTS", 7);
    }
}
