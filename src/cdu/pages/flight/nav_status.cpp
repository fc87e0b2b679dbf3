/*
 * Draws the two radio navigation pages: the status of the receivers and position sources, and the
 * options that inhibit stations or switch updating on and off. For each side, ShowReceiver takes
 * the tuned frequency, decides from it between ILS and VOR, and passes the matching validity on to
 * ShowStation. The right side mirrors the left in its columns.
 */
#include "cdu/fields.h"
#include "cdu/tables/flight_pages.h"
#include "nav/ils.h"
#include "state/pages/nav_options.h"
#include "state/perf/nav_tuning.h"
#include "state/persistence/options.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/irs.h"

using enum CduKey;

namespace {

// Manual, for a procedure, or automatic.
const char* TuningLetter(Side radio) {
    // Automatic tuning needs both the radio's own setting and the option; without either, the
    // letter is M even if a procedure tuned the radio.
    if (!g_NavAutoTune[radio] || !g_Options.autoRadioTuning) return "M";
    return g_NavProcedureTuned[radio] ? "P" : "A";
}

void ShowReceiverLabel(const PageWriter& page, Side radio, int line, const std::string& name) {
    if (radio == Side::Left) {
        page.Label(LeftKey(line), "   " + name + "-L");
    } else {
        page.Label(RightKey(line), name + "-R   ");
    }
}

void ShowStation(const PageWriter& page, Side radio, int line, bool identValid, const char* letter) {
    const int row = DataRowOf(LeftKey(line));
    const int bcd = NavFrequencyBcd(radio);
    // An invalid signal blanks only the ident; the tuned frequency stays in view.
    const CduText ident = Green(identValid ? g_NavIdent[radio] : "");
    // The BCD value leaves out the leading 1 of the frequency, and each of its digits prints as
    // one hex digit: 0x1030 becomes 110.30.
    const CduText frequency = Green(Format("1%02X.%02X", bcd >> 8 & 0xFF, bcd & 0xFF));

    if (radio == Side::Left) {
        page.Left(row, ident);
        page.Left(row, Small(letter), 4);
        page.Left(row, frequency, 5);
    } else {
        // On this side the texts are placed by where they end, so the ident stops at column 16,
        // just ahead of the letter and frequency.
        page.Right(row, Small(letter) + frequency);
        page.Right(row, ident, 16);
    }
}

void ShowReceiver(const PageWriter& page, Side radio) {
    const bool ils = IsIlsFrequency(NavFrequencyBcd(radio));
    ShowReceiverLabel(page, radio, LineOf(L1), ils ? "ILS" : "VOR");
    // The array is chosen first and then indexed by side, so an ILS is judged by its localizer and
    // a VOR by its own flag.
    ShowStation(page, radio, LineOf(L1), !(ils ? g_LocalizerInvalid : g_NavInvalid)[radio], TuningLetter(radio));
    ShowReceiverLabel(page, radio, LineOf(L2), "DME");
    // The DME label stands even without a DME; only the station below it is left out. It gets no
    // tuning letter, as the line above already has it.
    if (NavHasDme(radio)) ShowStation(page, radio, LineOf(L2), !g_NavInvalid[radio], "");
}

const char* NavigatingIrsText() {
    // An IRS counts only in the Nav state, so one in another state is treated as absent.
    const bool left = g_IrsState[Side::Left] == IrsState::Nav;
    const bool right = g_IrsState[Side::Right] == IrsState::Nav;
    if (left) return right ? "IRS (2)" : "IRS (L)";
    return right ? "IRS (R)" : "";
}

std::string InhibitedText(NavInhibitSlot slot) {
    return g_NavInhibit[slot].ident.empty() ? "----" : g_NavInhibit[slot].ident;
}

} // namespace

void BuildNavStatus(const PageWriter& page) {
    page.Title("NAV STATUS", 6);
    page.PageNumber(1, 2, kInsetPageNumberColumn);
    for (Side radio : kSides) ShowReceiver(page, radio);
    if (g_GpsUpdate) page.Left(DataRowOf(L5), Small("GPS (2)"), 3);
    page.Left(DataRowOf(R5), Small(NavigatingIrsText()), 14);
    page.Data(L6, "<INDEX");
    page.Data(R6, "POS SHIFT>");
}

void BuildNavOptions(const PageWriter& page) {
    page.Title("NAV OPTIONS", 6);
    page.PageNumber(2, 2, kInsetPageNumberColumn);
    page.Line(L1, "       DME INHIBIT", InhibitedText(NavInhibitSlot::DmeLeft));
    // The label written with L1 spans both sides, so the right slot needs only its data; the VOR
    // line below works the same way.
    page.Data(R1, InhibitedText(NavInhibitSlot::DmeRight));
    page.Line(L2, "       VOR INHIBIT", InhibitedText(NavInhibitSlot::VorLeft));
    page.Data(R2, InhibitedText(NavInhibitSlot::VorRight));
    page.Line(L3, " DME UPDATE", "<" + OnOffText(g_DmeUpdate));
    page.Line(L4, " VOR UPDATE", "<" + OnOffText(g_VorUpdate));
    page.Line(R3, "GPS UPDATE", OnOffText(g_GpsUpdate) + ">");
    page.Data(L6, "<INDEX");
}
