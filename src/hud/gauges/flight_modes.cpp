/*
 * Shows the autoflight modes as words, each picked by a code from a fixed list, with boxes drawn
 * while a countdown since the last change runs. The widgets hold references to the shared mode
 * state, so nothing here has to be called when a mode changes.
 */
#include <string>
#include <utility>
#include <vector>

#include "displays/common/mode_texts.h"
#include "hud/gauges/groups.h"
#include "hud/gauges/parts.h"
#include "state/autoflight/fma.h"
#include "state/core/pfd_alerts.h"

namespace {

constexpr int kWarningDarkFromPhase = 9;

// The order must match the list of words in HudModeAnnunciations, which is picked from by this
// value.
enum class StatusText { Blank, Cmd, FlightDirector, SingleChannel, Autopilot, Land3, Land2, NoAutoland };

template <typename Mode>
Widget ModeWords(Rect box, const Mode& shown, Mode last = kValuesOf<Mode>.back()) {
    std::vector<std::string> words;
    for (Mode mode : kValuesOf<Mode>) {
        // Words are added in the order of the modes, so a mode's value finds its word. Modes after
        // `last` get none, as with those after AtFma::Arm.
        if (mode <= last) words.emplace_back(ModeText(mode));
    }
    return HudWords(box, std::move(words), &shown);
}

Widget ChangeBox(Rect box, const Countdown& sinceChange) {
    // Caught by reference, so the countdown must outlive the widget.
    return HudOutline(box).When([&sinceChange] { return sinceChange.Running(); });
}

bool StatusFlashedOn() {
    // Any status but the autopilot warning counts as lit. The warning is dark up to phase 9 and
    // lit above it.
    return g_AfdsStatusShown.code != AfdsStatus::AutopilotWarning || g_AutopilotWarningFlash > kWarningDarkFromPhase;
}

StatusText ShownStatus() {
    switch (g_AfdsStatusShown.code) {
        case AfdsStatus::Cmd: return StatusText::Cmd;
        case AfdsStatus::FlightDirector: return StatusText::FlightDirector;
        case AfdsStatus::SingleChannel:
        case AfdsStatus::SingleChannelIan: return StatusText::SingleChannel;
        // Its box tests StatusFlashedOn as well, so the word and the box flash together.
        case AfdsStatus::AutopilotWarning: return StatusFlashedOn() ? StatusText::Autopilot : StatusText::Blank;
        case AfdsStatus::Land3: return StatusText::Land3;
        case AfdsStatus::Land2: return StatusText::Land2;
        case AfdsStatus::NoAutoland: return StatusText::NoAutoland;
        case AfdsStatus::Blank:
        case AfdsStatus::Test: break;
    }
    return StatusText::Blank;
}

} // namespace

Widget HudModeAnnunciations() {
    return Group({
        ModeWords({339, 322, 80, 13}, g_AtFmaShown.code, AtFma::Arm),
        ChangeBox({335, 318, 88, 21}, g_AtFmaShown.changeBox),
        ModeWords({441, 322, 85, 13}, g_RollFmaShown.code),
        ChangeBox({437, 318, 93, 21}, g_RollFmaShown.changeBox),
        ModeWords({753, 322, 86, 13}, g_PitchFmaShown.code),
        ChangeBox({749, 318, 94, 21}, g_PitchFmaShown.changeBox),
        HudWords({878, 322, 126, 13}, {"", "CMD", "FD", "1 CH", "AUTOPILOT", "LAND 3", "LAND 2", "NO AUTOLAND"},
                 ShownStatus),
        ChangeBox({875, 318, 134, 21}, g_AfdsStatusShown.changeBox).When(StatusFlashedOn),
        ModeWords({454, 340, 58, 9}, g_ArmedRollFmaCode),
        ModeWords({772, 340, 46, 9}, g_ArmedPitchFmaCode),
        HudWords({869, 340, 57, 13}, {"", "CWS P"}, &g_CwsPitchShown.code),
        ChangeBox({866, 337, 65, 21}, g_CwsPitchShown.changeBox),
        HudWords({869, 358, 59, 13}, {"", "CWS R"}, &g_CwsRollShown.code),
        ChangeBox({866, 355, 67, 21}, g_CwsRollShown.changeBox),
    });
}
