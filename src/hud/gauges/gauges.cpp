/*
 * Puts the groups of symbols together into the display's gauge, adds the failure flags, and
 * registers it with its control panel and annunciator. Two levels of conditions apply: HudShown
 * rules the whole group of symbols, flags included, and each widget within has its own. A failed
 * or unpowered display therefore shows no flags, just its background.
 */
#include "hud/gauges/gauges.h"

#include <functional>
#include <utility>

#include "hud/gauges/groups.h"
#include "hud/gauges/parts.h"
#include "hud/readouts.h"
#include "hud/situation.h"
#include "state/hud/control_panel.h"
#include "state/persistence/options.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/failures.h"
#include "state/vc/link.h"

namespace {

constexpr int kCombinerInViewFrom = 80; // percent of its travel

bool HudFitted() { return g_Options.enableHud != 0; }

bool HudShown(const GaugeHeader& instance) {
    // The combiner matters just for an instance with the VC parameter: at 79 percent the symbols
    // are hidden, at 80 they are shown. Other instances ignore it.
    const bool stowed = HasParameter(instance, "VC") && g_VcHudCombinerPosition < kCombinerInViewFrom;
    return HudFitted() && AircraftPowered() && !IsFailed(Failure::Hud) &&
           g_HudActiveModeCode != HudActiveModeText::Clear && !stowed;
}

bool AttitudeFlagged() { return !HudAttitudeValid(); }
// Lost attitude raises this flag even while the receiver is good.
bool DmeFlagged() { return AttitudeFlagged() || g_NavInvalid[HudReceiver()]; }
bool LocalizerFlagShown() { return HudInPri() && (AttitudeFlagged() || g_LocalizerInvalid[HudReceiver()]); }

// ATT2 is the one that reports a source, the right IRS, rather than a loss. Several texts are
// limited to the PRI mode because what they stand for is shown there.
Widget Flags() {
    return Group({
        HudFlag({948, 548}, "ALT").When(HudAltitudeFlagged),
        HudFlag({612, 424}, "ATT").When(AttitudeFlagged),
        HudFlag({933, 774}, "ATT2").When([] { return HudIrs() == Side::Right; }),
        HudFlag({471, 732}, "DME").When(DmeFlagged),
        HudFlag({608, 764}, "HDG").When(HudHeadingFlagged),
        HudFlag({616, 796}, "LOC").When(LocalizerFlagShown),
        HudFlag({280, 719}, "MACH").When([] { return HudInPri() && HudSpeedFlagged(); }),
        HudFlag({307, 550}, "SPD").When(HudSpeedFlagged),
        HudFlag({358, 464}, "NO VSPD").When(HudTakeoffSpeedsMissing),
        HudFlag({618, 456}, "RA").When(AttitudeFlagged),
        HudFlag({924, 443}, "SEL ALT").When([] { return HudInPri() && !HudHasSelections(); }),
        HudFlag({815, 721}, "VS").When(std::not_fn(HudVerticalSpeedValid)),
    });
}

Gauge HudGauge() {
    // The order follows the layout's groups, with two additions at the end: a digital speed for
    // the modes other than PRI, and an AOA flag that takes the dial's place when no air data is
    // valid.
    Widget symbols = Group({
        HudAttitudeSymbols(),
        HudSpeedSymbols(),
        HudAltitudeSymbols(),
        HudModeAnnunciations(),
        HudRollScale(),
        HudHeadingSymbols(),
        HudNavigationReadouts(),
        HudDeviationScales(),
        HudLandingSymbols(),
        HudAngleOfAttackDial(),
        Flags(),
        HudDigits(HudDigitSize::Large, {482, 554}, g_HudReadouts.digitalSpeed, kHudLargeMinus)
            .When(std::not_fn(HudInPri)),
        HudFlag({847, 407}, "AOA").When([] { return HudShowsFlightSymbols() && !AnyAirDataValid(); }),
    });
    // The black background is never hidden. It spans the whole layout, whose symbols reach x 1000 and y 900, so no
    // background smaller than that could hold them; as large as a screen, the gauge needs no finer bitmaps.
    return {.name = "HUD",
            .size = {1280, 1024},
            .background = [](const Easel& easel) { easel.canvas.Fill(easel.box, kBlack); },
            .widgets = {std::move(symbols).When(HudShown)},
            .density = 1};
}

} // namespace

void AddHudGauges(std::vector<Gauge>& gauges) {
    // Added without the HudFitted condition of the other two: HudShown tests it for the symbols,
    // and the background stays.
    gauges.push_back(HudGauge());
    gauges.push_back(HudControlGauge().When(HudFitted));
    gauges.push_back(HudAnnunciatorGauge().When(HudFitted));
}
