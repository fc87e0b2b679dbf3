/*
 * Builds the tables for the cockpit switches and selectors, a StateSection for each bracketed
 * marker. A row ties a live variable to the numbers it accepts and to its start-up values, and may
 * add an action that passes the loaded position on to the variable that depends on it. Where a
 * section names an update function, that runs after its rows are loaded, so the systems follow the
 * complete set of switches and not a half-loaded one. AvionicsSections hands the tables over as
 * one list.
 */
#include "persistence/items/sections.h"
#include "persistence/items/switch_items.h"
#include "state/panels/display_select.h"
#include "state/panels/efis.h"
#include "state/panels/engines.h"
#include "state/panels/fuel.h"
#include "state/panels/irs.h"
#include "state/panels/standby.h"
#include "state/panels/transfer.h"
#include "state/panels/warnings.h"
#include "state/systems/engine_start.h"
#include "state/systems/irs.h"
#include "systems/engine_control.h"
#include "systems/engine_start.h"
#include "systems/equipment_status.h"
#include "systems/instrument_transfer.h"
#include "systems/irs.h"

using enum Side;

namespace {

constexpr int kGroundStartHoldTicks = 9;
constexpr int kEecGuardTicks = 9;
constexpr int kStartBaroMinimumsFt = 500;
constexpr int kStartRadioMinimumsFt = 200;

StateSection TransferSection() {
    return {"[Navigation_Displays]",
            {
                Choice(g_VhfNavTransferSwitch, Transfer::Normal),
                Choice(g_IrsTransferSelector, Transfer::Normal),
                Choice(g_DisplaysSourceSelector, Transfer::Normal),
                Choice(g_DisplayControlPanelSource, Transfer::Normal),
                Choice(g_FmcTransferSwitch, Transfer::Normal),
            },
            UpdateDisplaySwitching};
}

NumberItem StartSwitchItem(Side engine) {
    using enum EngineStartPosition;
    // The action runs after a load only. It captures the side by value, because the row outlives
    // this call.
    return Choice(g_EngineStartSwitch[engine], Off).AfterLoad([engine] {
        // The timer has no row of its own, so a switch that comes back in Ground gets a fresh hold
        // here, before UpdateEngineStart runs for the section.
        if (g_EngineStartSwitch[engine] == Ground) g_GroundStartHoldTimer[engine].Start(kGroundStartHoldTicks);
    });
}

StateSection EngineStartSection() {
    return {"[Engine_Start]",
            {Choice(g_IgnitionSelector, IgnitionPosition::Both), StartSwitchItem(Left), StartSwitchItem(Right)},
            UpdateEngineStart};
}

// One number carries three flags. 2 is on with the guard closed, 3 adds the open guard and 6 is on
// with the ALTN light. The accepted range is 0 to 7, and anything outside it loads as 2.
NumberItem EecItem(EecSwitch& eec) {
    constexpr int kGuardOpenBit = 1;
    constexpr int kOnBit = 2;
    constexpr int kAltnBit = 4;
    // Serves loads and presets alike, since the row has no separate LoadedBy. The start value 2
    // therefore also closes the guard and puts out the ALTN light.
    const auto show = [&eec](double shown) {
        eec.guardOpen = ToInt(shown) & kGuardOpenBit;
        eec.on = ToInt(shown) & kOnBit;
        eec.altnLight = ToInt(shown) & kAltnBit;
        // A guard that is restored open needs its timer started, as the file holds only the flag.
        if (eec.guardOpen) eec.guardTimer.Start(kEecGuardTicks);
    };
    return NumberItem([&eec] { return eec.Shown(); }, show)
        .Within(0, kGuardOpenBit | kOnBit | kAltnBit, kOnBit)
        .Starts(kOnBit);
}

StateSection EecSection() {
    return {"[EEC]", {EecItem(g_EecSwitch[Left]), EecItem(g_EecSwitch[Right])}, UpdateEngineEec};
}

// In NAV the unit is aligned at once; in any other position it begins anew.
NumberItem IrsModeItem(Side irs) {
    using enum IrsModePosition;
    // A number out of range loads as Nav, while the cold and dark state has Off. The action does
    // not run after a preset, which moves the selector and leaves g_IrsState alone here.
    return Choice(g_IrsModeSelector[irs], Nav, Off, Nav).AfterLoad([irs] {
        g_IrsState[irs] = g_IrsModeSelector[irs] == Nav ? IrsState::Nav : IrsState::Off;
    });
}

// The units must first learn of the power that has just been loaded, or they would lose their alignment at once.
void ResumeIrs() {
    UpdateEquipmentStatus();
    UpdateIrs();
}

StateSection IrsSection() {
    using enum IrsDisplayPosition;
    return {"[IRS]",
            {
                Choice(g_IrsDisplaySelector.position, TrackAndSpeed, Position, Position),
                Choice(g_IrsSysDisplay, Left),
                IrsModeItem(Left),
                IrsModeItem(Right),
            },
            ResumeIrs};
}

// The file holds the position of the knob, not the number of the selection. KnobPosition and
// KnobSelection convert between the two for the given side, which is why the normal position is
// worked out for each side too.
NumberItem MainPanelDuItem(Side side) {
    const auto position = [side] { return KnobPosition(side, g_MainPanelDuSelector[side]); };
    const auto turn = [side](double to) { g_MainPanelDuSelector[side] = KnobSelection<MainPanelDu>(side, ToInt(to)); };
    const int normal = KnobPosition(side, MainPanelDu::Normal);
    return NumberItem(position, turn).Within(0, MainPanelDu::Mfd, normal).Starts(normal);
}

StateSection DisplaySelectSection() {
    // The lower selector uses Driving, not AfterLoad, so g_LowerDuKnob is refilled after a preset
    // as well as after a load.
    return {"[Display_Select_Panel]",
            {
                Choice(g_LowerDuSelector, LowerDu::Normal).Driving([] { g_LowerDuKnob.Fill(g_LowerDuSelector); }),
                MainPanelDuItem(Left),
                MainPanelDuItem(Right),
            }};
}

// A load hands the knob's position on to the displays. After a preset they wait for the knob's next movement.
template <typename T>
NumberItem::Action Selecting(const T& knob, T& selection) {
    // The captures refer to the variables passed in, which must outlive the table. The knob is
    // read when the action runs, not when the row is built.
    return [&] { selection = knob; };
}

template <typename T>
NumberItem EfisKnobItem(T& knob, T& selection, T usual) {
    // The selection has no row of its own; a load rebuilds it from the knob.
    return Choice(knob, usual).AfterLoad(Selecting(knob, selection));
}

NumberItem BearingPointerItem(Side panel, Side pointer) {
    return EfisKnobItem(g_EfisVorAdfSwitch[panel][pointer], g_EfisBearingPointer[panel][pointer], BearingSource::Vor);
}

// The number is an index into the ranges, not a distance.
NumberItem RangeItem(Side side) {
    return NumberItem(g_EfisRangeKnob[side])
        .Within(0, kMaxEfisRangeIndex, 0)
        .Starts(0)
        .AfterLoad(Selecting(g_EfisRangeKnob[side], g_EfisRangeIndex[side]));
}

// The files have no value of the first officer's own for such a setting.
template <typename T>
NumberItem::Action CopyToFirstOfficer(PerSide<T>& setting) {
    return Selecting(setting[Left], setting[Right]);
}

// A number below the lowest loads as 0, not as the start value: a radio minimum of -50 becomes 0,
// not 200. There is no upper limit. Driving gives the first officer the same minimum after a
// preset too.
NumberItem MinimumsItem(PerSide<int>& minimums, int lowestFt, int startFt) {
    return NumberItem(minimums[Left])
        .Within(lowestFt, kNoLimit, 0)
        .Starts(startFt)
        .Driving(CopyToFirstOfficer(minimums));
}

NumberItem CentreItem(Side side) {
    constexpr int kExpanded = 0;
    constexpr int kCentredWithVsd = 1;
    constexpr int kCentred = 2;
    const auto shown = [side] {
        // An expanded display is written as 0 whether or not its VSD flag is set.
        return !g_EfisCenter[side] ? kExpanded : g_EfisVsd[side] ? kCentredWithVsd : kCentred;
    };
    // 1 sets both flags, 2 sets the centre flag alone and 0 clears both. Any other number, such as
    // 7, clears the centre flag and leaves the VSD flag as it was. Only a load comes this way: a
    // preset uses the plain setter and changes g_EfisCenter alone.
    const auto show = [=](double code) {
        g_EfisCenter[side] = IsOneOf(code, kCentredWithVsd, kCentred);
        if (IsOneOf(code, kExpanded, kCentredWithVsd, kCentred)) g_EfisVsd[side] = code == kCentredWithVsd;
    };
    return NumberItem(g_EfisCenter[side]).Starts(kExpanded).WrittenAs(shown).LoadedBy(show);
}

StateSection EfisSection() {
    // For the baro unit, the copy to the right selector comes first, because Load runs Driving
    // before AfterLoad. Both sides of g_EfisBaroUnit then receive the captain's choice. In the
    // other order the right side would get the selector's old position.
    return {"[EFIS]",
            {
                Choice(g_EfisBaroSelector[Left], BaroUnit::Inches)
                    .Driving(CopyToFirstOfficer(g_EfisBaroSelector))
                    .AfterLoad(Selecting(g_EfisBaroSelector, g_EfisBaroUnit)),
                EfisKnobItem(g_EfisMinsSelector[Left], g_EfisMinsReference[Left], MinsReference::Radio),
                EfisKnobItem(g_EfisMinsSelector[Right], g_EfisMinsReference[Right], MinsReference::Radio),
                EfisKnobItem(g_EfisModeKnob[Left], g_EfisMode[Left], EfisMode::Map),
                EfisKnobItem(g_EfisModeKnob[Right], g_EfisMode[Right], EfisMode::Map),
                BearingPointerItem(Left, Left),
                BearingPointerItem(Right, Left),
                BearingPointerItem(Left, Right),
                BearingPointerItem(Right, Right),
                RangeItem(Left),
                RangeItem(Right),
                Choice(g_EfisMeters[Left], kOff),
                Choice(g_EfisMeters[Right], kOff),
                Choice(g_EfisFlightPathVector[Left], kOff),
                Choice(g_EfisFlightPathVector[Right], kOff),
                Choice(g_EfisTraffic[Left], kOn, kOff, kOn),
                Choice(g_EfisTraffic[Right], kOn, kOff, kOn),
                Choice(g_EfisWeather[Left], kOff),
                Choice(g_EfisWeather[Right], kOff),
                Choice(g_EfisStations[Left], kOff),
                Choice(g_EfisStations[Right], kOff),
                Choice(g_EfisWaypoints[Left], kOff),
                Choice(g_EfisWaypoints[Right], kOff),
                Choice(g_EfisAirports[Left], kOff),
                Choice(g_EfisAirports[Right], kOff),
                Choice(g_EfisData[Left], kOff),
                Choice(g_EfisData[Right], kOff),
                Choice(g_EfisPosition[Left], kOff),
                Choice(g_EfisPosition[Right], kOff),
                MinimumsItem(g_EfisBaroMinimums, kNoBaroMinimums, kStartBaroMinimumsFt),
                MinimumsItem(g_EfisRadioMinimums, 0, kStartRadioMinimumsFt),
                CentreItem(Left),
                CentreItem(Right),
                Choice(g_EfisBaroStd[Left], kOff).Driving(CopyToFirstOfficer(g_EfisBaroStd)),
            }};
}

StateSection RmiSection() {
    // The right selector comes first, unlike the left-first pairs of the EFIS section. Swapping
    // the rows would exchange the two values in files already saved.
    return {"[RMI]", {Choice(g_RmiSelector[Right], RmiSource::Vor), Choice(g_RmiSelector[Left], RmiSource::Vor)}};
}

StateSection GpwsSection() {
    StateSection section{"[GPWS]", {}};
    // The number and order of these rows come from the array, so a change to g_GpwsInhibitSwitch
    // changes the file format.
    for (auto& inhibit : g_GpwsInhibitSwitch)
        section.items.push_back(UntimedGuardedItem(inhibit, InhibitPosition::Normal));
    return section;
}

StateSection AuxFuelTransferSection() {
    StateSection section{"[Auxiliary_Fuel_Transfer]", {}};
    for (auto& switchesOfTank : g_AuxFuelTransferSwitch) {
        // An automatic save holds On for both start-up states and a bad number loads as On, but
        // the cold and dark preset switches the transfer off.
        for (bool& transfer : switchesOfTank) section.items.push_back(Choice(transfer, kOn).ButPresets(kOff, kOn));
    }
    return section;
}

StateSection AuxFuelBleedAirSection() {
    // Both presets turn the bleed switches off, although an automatic save holds On for them. The
    // ground transfer switch stays where it is when a preset is applied.
    return {"[Auxiliary_Fuel_Bleed_Air]",
            {
                Choice(g_AuxFuelBleedAirSwitch[AuxTank::Forward], kOn).ButPresets(kOff, kOff),
                Choice(g_AuxFuelBleedAirSwitch[AuxTank::Aft], kOn).ButPresets(kOff, kOff),
                UntimedGuardedItem(g_AuxFuelGroundTransfer, GroundTransferPosition::On).ButNotPreset(),
            }};
}

} // namespace

// The place of a section matters where its update function builds on values loaded earlier, as
// ResumeIrs does with the electrical power.
StateSections AvionicsSections() {
    return {TransferSection(),        EngineStartSection(),    EecSection(), IrsSection(),
            DisplaySelectSection(),   EfisSection(),           RmiSection(), GpwsSection(),
            AuxFuelTransferSection(), AuxFuelBleedAirSection()};
}
