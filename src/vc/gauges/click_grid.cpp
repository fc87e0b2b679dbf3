#include <iterator>
#include <utility>

#include "autoflight/mcp_knobs.h"
#include "gauge/widgets.h"
#include "panels/air_systems.h"
#include "panels/anti_ice.h"
#include "panels/audio.h"
#include "panels/brightness.h"
#include "panels/cabin.h"
#include "panels/control_stand.h"
#include "panels/display_select.h"
#include "panels/efis.h"
#include "panels/electrical.h"
#include "panels/engine_display_control.h"
#include "panels/engines.h"
#include "panels/fire.h"
#include "panels/flight_controls.h"
#include "panels/gear.h"
#include "panels/irs.h"
#include "panels/lights.h"
#include "panels/pressurisation.h"
#include "panels/radios.h"
#include "panels/standby.h"
#include "panels/transfer.h"
#include "panels/transponder.h"
#include "panels/warnings.h"
#include "panels/yoke.h"
#include "state/panels/yoke.h"
#include "variants/variant_profile.h"
#include "vc/gauges/gauges.h"

namespace {

using enum Side;

constexpr int kCellSide = 20;
constexpr int kCellsPerRow = 10;
constexpr int kRows = 29;

constexpr MouseFlags kMcpKnobEvents = kHeldOrWheeled | kMouseRightPress;

// A control has the same cells in every variant, and leaves them empty where it is not fitted. The models are built
// to these numbers. Most controls have a pair, of which the first is given.
class Grid {
public:
    void Push(int cell, Action action) { Add(cell, Cursor::Hand, std::move(action), kOnPress); }

    void LeftRight(int cell, const Stepper& step, MouseFlags events = kOnPress) {
        Add(cell, Cursor::LeftArrow, step.back, events);
        Add(cell + 1, Cursor::RightArrow, step.forward, events);
    }

    void DownUp(int cell, Action down, Action up, MouseFlags events = kOnPress) {
        Add(cell, Cursor::DownArrow, std::move(down), events);
        Add(cell + 1, Cursor::UpArrow, std::move(up), events);
    }

    // A switch, which steps forward as it goes down, and a tuning knob, which steps back.
    void Switch(int cell, const Stepper& step, MouseFlags events = kOnPress) {
        DownUp(cell, step.forward, step.back, events);
    }
    void Tuner(int cell, const Stepper& step) { DownUp(cell, step.back, step.forward, kWhileHeld); }

    void Add(int cell, Cursor cursor, Action action, MouseFlags events) {
        const Rect box{cell % kCellsPerRow * kCellSide, cell / kCellsPerRow * kCellSide, kCellSide, kCellSide};
        m_cells.spots.push_back({box, cursor, std::move(action), events});
    }

    const Widget& Cells() const { return m_cells; }

private:
    Widget m_cells;
};

void AddAirSystems(Grid& grid) {
    if (Variant().IsLongBody()) {
        grid.LeftRight(18, AirSystemsTempSourceSelectorStep);
        for (AirZone zone : kValuesOf<AirZone>)
            grid.LeftRight(20 + 2 * Index(zone), {AirSystemsTempSelectorStep, zone});
    } else {
        grid.LeftRight(0, {AirSystemsTempSelectorStep, AirZone::AftCabin});
        grid.LeftRight(2, {AirSystemsTempSelectorStep, AirZone::ControlCabin});
    }
    for (Side side : kSides) grid.Switch(4 + 2 * Index(side), {AirSystemsPackSwitchStep, side});
    grid.Switch(8, AirSystemsIsolationValveSwitchStep);
    grid.LeftRight(10, PressurisationFlightAltKnobTurn, kHeldOrWheeled);
    grid.LeftRight(12, PressurisationLandingAltKnobTurn, kHeldOrWheeled);
    grid.LeftRight(14, PressurisationOutflowSwitchHold, kWhileHeld);
    grid.LeftRight(16, PressurisationModeSelectorStep);
    grid.DownUp(26, {WindowHeatTestSwitchHold, WindowTestPosition::PowerTest},
                {WindowHeatTestSwitchHold, WindowTestPosition::Overheat}, kWhileHeld);
    for (Side side : kSides) grid.LeftRight(28 + 2 * Index(side), {WiperSelectorStep, side});
}

void AddAutoflight(Grid& grid) {
    grid.LeftRight(32, {TurnMcpCourseKnob, Left}, kMcpKnobEvents);
    grid.LeftRight(34, TurnMcpSpeedKnob, kMcpKnobEvents);
    grid.LeftRight(36, StepMcpBankAngle, kWhileHeld);
    grid.LeftRight(38, TurnMcpHeadingKnob, kMcpKnobEvents);
    grid.LeftRight(40, TurnMcpAltitudeKnob, kMcpKnobEvents);
    grid.LeftRight(42, TurnMcpVsWheel, kMcpKnobEvents);
    grid.LeftRight(44, {TurnMcpCourseKnob, Right}, kMcpKnobEvents);
    grid.Switch(46, ApAtIndicatorTestSwitchHold, kWhileHeld);
}

// The ring for the whole megahertz, and then that for the fraction.
void AddTuningKnob(Grid& grid, int cell, auto turn, auto... which) {
    for (TuningKnob knob : kValuesOf<TuningKnob>) grid.Tuner(cell + 2 * Index(knob), {turn, which..., knob});
}

void AddVhfHeads(Grid& grid) {
    for (Side head : kSides) {
        for (Side window : kSides)
            AddTuningKnob(grid, 48 + 8 * Index(head) + 4 * Index(window), VhfControlHeadKnobStep, head, window);
    }
}

void AddBusinessJetRadios(Grid& grid) {
    for (Rtp panel : kValuesOf<Rtp>) AddTuningKnob(grid, 64 + 4 * Index(panel), RadioTuningKnobStep, panel);
    grid.LeftRight(235, AdfPanelToneSwitchStep);
    for (Side radio : kSides) grid.Switch(237 + 2 * Index(radio), {AdfPanelModeStep, radio});
}

void AddRadios(Grid& grid) {
    Variant().radioFit == RadioFit::Airline ? AddVhfHeads(grid) : AddBusinessJetRadios(grid);
    for (Acp panel : kValuesOf<Acp>) {
        grid.DownUp(76 + 4 * Index(panel), {AudioPanelPushToTalk, panel, PushToTalkPosition::Interphone},
                    {AudioPanelPushToTalk, panel, PushToTalkPosition::Radio});
        grid.LeftRight(78 + 4 * Index(panel), {AudioPanelFilterStep, panel});
    }
    for (Side head : kSides) AddTuningKnob(grid, 241 + 4 * Index(head), NavControlKnobStep, head);
    grid.LeftRight(249, TransponderModeSelectorStep);
    for (SquawkDigit digit : kValuesOf<SquawkDigit>) grid.Tuner(251 + 2 * Index(digit), {TransponderCodeStep, digit});
}

void AddElectrical(Grid& grid) {
    grid.LeftRight(88, ElectricalDcMetersSelectorStep);
    grid.LeftRight(90, ElectricalAcMetersSelectorStep);
    grid.LeftRight(92, ElectricalStandbyPowerSwitchStep);
    grid.DownUp(94, ElectricalGroundPowerSwitchOn, ElectricalGroundPowerSwitchOff);
    for (Side side : kSides) {
        grid.DownUp(96 + 2 * Index(side), {ElectricalEngineGeneratorSwitchOn, side},
                    {ElectricalEngineGeneratorSwitchOff, side});
        grid.DownUp(100 + 2 * Index(side), {ElectricalApuGeneratorSwitchOn, side},
                    {ElectricalApuGeneratorSwitchOff, side});
    }
}

void AddEngines(Grid& grid) {
    grid.LeftRight(104, EngineDisplayControlN1SetSelectStep);
    grid.LeftRight(275, EngineDisplayControlN1SetKnobStep, kWhileHeld);
    grid.DownUp(106, EngineDisplayControlFuelFlowReset, EngineDisplayControlFuelFlowUsed);
    grid.LeftRight(108, EngineDisplayControlSpdRefSelectStep);
    grid.LeftRight(110, EngineDisplayControlSpdRefKnobTurn, kWhileHeld);
    grid.LeftRight(112, IgnitionSelectorStep);
    for (Side engine : kSides) grid.LeftRight(114 + 2 * Index(engine), {EngineStartSwitchStep, engine});
    grid.Add(118, Cursor::RightArrow, {ApuSwitchStep, Step::Forward}, kOnPress);
    grid.Add(119, Cursor::LeftArrow, {ApuSwitchStep, Step::Back}, kOnPress);
}

void AddFireProtection(Grid& grid) {
    for (Side engine : kSides) grid.LeftRight(120 + 2 * Index(engine), {FireOvhtDetSelectorStep, engine});
    grid.LeftRight(124, FireTestSwitchHold, kWhileHeld);
    for (FireZone zone : kValuesOf<FireZone>) {
        grid.Push(126 + 3 * Index(zone), {FireHandleClick, zone, HandleLock::Holds});
        grid.LeftRight(127 + 3 * Index(zone), {FireHandleRotate, zone});
    }
    grid.LeftRight(135, FireExtinguisherTestSwitchHold, kWhileHeld);
    for (CargoHold hold : kValuesOf<CargoHold>) grid.LeftRight(137 + 2 * Index(hold), {CargoFireDetSelectStep, hold});
}

void AddFlightControls(Grid& grid) {
    for (HydSystem system : kValuesOf<HydSystem>)
        grid.LeftRight(141 + 2 * Index(system), {FlightControlSwitchStep, system});
    grid.LeftRight(145, FlightControlAltnFlapsSwitchStep);
    grid.DownUp(147, {YokeStabTrimSwitchHold, YokeTrimPosition::NoseUp},
                {YokeStabTrimSwitchHold, YokeTrimPosition::NoseDown}, kWhileHeld);
    for (Side side : kSides) grid.LeftRight(149 + 2 * Index(side), {RudderPedalAdjustStep, side}, kWhileHeld);
    grid.LeftRight(153, AileronTrimSwitchHold, kWhileHeld);
    grid.LeftRight(155, RudderTrimKnobHold, kWhileHeld);
    grid.LeftRight(259, AutobrakeSelectorStep);
    for (int wheel = 0; wheel < std::ssize(g_YokeWheels); ++wheel) grid.Tuner(265 + 2 * wheel, {YokeWheelStep, wheel});
}

void AddEfis(Grid& grid, Side side) {
    const int first = side == Left ? 157 : 177;
    grid.Push(first, {EfisMinsSelectorSet, side, MinsReference::Radio});
    grid.Push(first + 1, {EfisMinsSelectorSet, side, MinsReference::Baro});
    grid.LeftRight(first + 2, {EfisMinsKnobStep, side}, kWhileHeld);
    grid.Push(first + 4, {EfisMinsResetButton, side});
    grid.Push(first + 5, {EfisBaroSelectorSet, side, BaroUnit::Inches});
    grid.Push(first + 6, {EfisBaroSelectorSet, side, BaroUnit::Hectopascals});
    grid.LeftRight(first + 7, {EfisBaroKnobStep, side}, kWhileHeld);
    grid.Push(first + 9, {EfisBaroStd, side});
    for (Side pointer : kSides) grid.LeftRight(first + 10 + 2 * Index(pointer), {EfisVorAdfSwitchStep, side, pointer});
    grid.LeftRight(first + 14, {EfisModeSelectorStep, side}, kWhileHeld);
    grid.Push(first + 16, {EfisCtrButton, side});
    grid.LeftRight(first + 17, {EfisRangeSelectorStep, side}, kWhileHeld);
    grid.Push(first + 19, {EfisTfcButton, side});
}

void AddDisplays(Grid& grid) {
    using enum DisplayIndex;
    for (Side side : kSides) AddEfis(grid, side);
    grid.LeftRight(197, DisplaysSourceSelectorStep);
    grid.LeftRight(199, DisplaysControlPanelSwitchStep);
    grid.LeftRight(201, {DisplaySelectMainPanelDuSelectorStep, Left});
    grid.LeftRight(203, {DisplaySelectLowerDuSelectorStep, Left});
    grid.LeftRight(205, {DisplaySelectMainPanelDuSelectorStep, Right});
    int cell = 207;
    for (DisplayIndex display :
         {PfdCaptain, NdCaptain, DisplayIndex::LowerDu, UpperDu, NdFirstOfficer, PfdFirstOfficer}) {
        grid.LeftRight(cell, {DisplayBrightnessKnobStep, display}, kWhileHeld);
        cell += 2;
    }
    grid.LeftRight(219, StandbyBaroKnobStep, kWhileHeld);
    if (!Variant().businessJet) grid.LeftRight(221, StandbyAttitudeSelectorStep);
}

void AddNavigation(Grid& grid) {
    grid.LeftRight(223, VhfNavTransferSwitchStep);
    grid.LeftRight(225, IrsTransferSwitchStep);
    if (FmcTransferSwitchFitted()) grid.LeftRight(227, FmcTransferSwitchStep);
    grid.LeftRight(229, IrsDisplaySelectorTurn);
    for (Side irs : kSides) grid.LeftRight(231 + 2 * Index(irs), {IrsModeSelectorStep, irs});
}

void AddLightsAndSigns(Grid& grid) {
    grid.LeftRight(261, EmerExitLightsSwitchStep);
    grid.LeftRight(263, PositionLightSwitchStep);
    grid.LeftRight(271, NoSmokingSelectorStep);
    grid.LeftRight(273, FastenBeltsSelectorStep);
    grid.LeftRight(277, LightsTestSwitchStep);
    grid.LeftRight(279, DomeLightSwitchStep);
}

} // namespace

Gauge ClickGridGauge() {
    Grid grid;
    for (auto add : {AddAirSystems, AddAutoflight, AddRadios, AddElectrical, AddEngines, AddFireProtection,
                     AddFlightControls, AddDisplays, AddNavigation, AddLightsAndSigns})
        add(grid);
    return {.name = "Click",
            .size = {kCellsPerRow * kCellSide, kRows * kCellSide},
            .background = [](const Easel&) {},
            .widgets = {grid.Cells()}};
}
