// The status of the radios, sensors, displays and computers.

#include "common/side.h"
#include "state/displays/display_index.h"
#include "state/panels/transponder.h"
#include "state/sim/tokens.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/instruments.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/equipment/unit_status.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/failures.h"
#include "state/systems/irs.h"
#include "systems/equipment/supplies.h"

namespace {

// The captain's side keeps flying on standby power.
constexpr PerSide<Supply> kRadioSupply{Supply::AcStandby, Supply::TransferBus2};
// The left side takes its supply straight from the AC standby bus, while the right side uses a
// sensed source and so reacts to a loss one tick late.
constexpr PerSide<Supply> kAvionicsSupply{Supply::AcStandby, Supply::AcSource2Sensed};
constexpr PerSide<Supply> kInstrumentSupply{Supply::DcStandby, Supply::DcBus2};
constexpr PerSide<Supply> kDisplaySupply{Supply::DcStandby, Supply::DcBus2Sensed};
// Neither flight control computer has a standby supply, unlike the captain's units above. Each
// needs both its DC bus and its AC source, so with only standby power left both go down.
constexpr PerSide<Supply> kFccDcSupply{Supply::DcBus1Sensed, Supply::DcBus2Sensed};
constexpr PerSide<Supply> kFccAcSupply{Supply::AcSource1Sensed, Supply::AcSource2Sensed};

constexpr PerSide<Failure> kOutboardDuFailure{Failure::CaptPfd, Failure::FoPfd};
constexpr PerSide<Failure> kInboardDuFailure{Failure::CaptNd, Failure::FoNd};
// The two centre displays belong to no pilot, so the side index here merely shares them out: the
// upper one goes with the left supply and the lower one with the right. Losing the right display
// supply therefore darkens the lower unit and leaves the upper one lit.
constexpr PerSide<Failure> kCentreDuFailure{Failure::UpperDu, Failure::LowerDu};
constexpr PerSide<DisplayIndex> kCentreDu{DisplayIndex::UpperDu, DisplayIndex::LowerDu};

// Lack of power outranks a failure, so a unit that is both dead and failed reads Unpowered.
UnitStatus StatusOf(bool powered, bool failed) {
    if (!powered) return UnitStatus::Unpowered;
    return failed ? UnitStatus::Failed : UnitStatus::Operating;
}

bool IrsGivesAttitude(Side side) { return IsOneOf(g_IrsState[side], IrsState::Nav, IrsState::Attitude); }

void UpdateReceivers(Side side) {
    const bool powered = Live(kRadioSupply[side]);
    // The simulator's token stands for both sides at once, while the failure is looked up by side.
    g_NavReceiverStatus[side] = StatusOf(powered, Sim(Token::NavFailed).IsSet() || IsFailed(kVhfFailure[side]));
    g_NavInvalid[side] = g_NavReceiverStatus[side] != UnitStatus::Operating;
    g_RadioAltimeterInvalid[side] = !Live(kTransferBus[side]);
    g_AdfPanelPowered[side] = powered;
    g_AdfInvalid[side] = !powered || Sim(Token::AdfFailed).IsSet();

    const bool multiModePowered = Live(kAvionicsSupply[side]);
    g_NavControlStatus[side] = StatusOf(multiModePowered, false);
    // The localizer and glideslope need the receiver and the multi-mode supply together. On the
    // right, with TransferBus2 live but AcSource2Sensed lost, g_NavInvalid is false and both of
    // these are true.
    g_LocalizerInvalid[side] = g_GlideslopeInvalid[side] = g_NavInvalid[side] || !multiModePowered;
    g_GpsInvalid[side] = IsFailed(Failure::Gps) || !multiModePowered;
}

void UpdateAdiru(Side side) {
    g_AirDataInvalid[side] = g_PitotAdmInvalid[side] = g_StaticAdmInvalid[side] = !Live(kRadioSupply[side]);
    g_AdiruPowerALost[side] = !Live(kAvionicsSupply[side]);
    g_AdiruPowerBLost[side] = !Live(Supply::BatteryBus);
    // The status comes after the source words, so it sees this tick's sources where the power words see the last.
    const bool adiruPowered = LiveThisTick(kAvionicsSupply[side]) || Live(Supply::BatteryBus);
    // Either supply is enough, so the unit reads Unpowered only when both are gone.
    g_AdiruStatus[side] = StatusOf(adiruPowered, IsFailed(kIrsFailure[side]));
    // This is judged apart from g_AdiruStatus: a powered side whose IRS is in neither Nav nor
    // Attitude counts as Failed, and g_AdiruInvalid follows from that.
    g_AdiruDisplayStatus[side] = StatusOf(Live(kInstrumentSupply[side]), !IrsGivesAttitude(side));
    g_AdiruInvalid[side] = g_AdiruDisplayStatus[side] != UnitStatus::Operating;
}

void UpdateDisplays(Side side) {
    const bool powered = Live(kDisplaySupply[side]);
    const auto inoperative = [&](const PerSide<Failure>& failure) { return !powered || IsFailed(failure[side]); };
    g_DisplayInoperative[kOutboardDu[side]] = inoperative(kOutboardDuFailure);
    g_DisplayInoperative[kInboardDu[side]] = inoperative(kInboardDuFailure);
    g_DisplayInoperative[kCentreDu[side]] = inoperative(kCentreDuFailure);
    g_DeuPowered[side] = powered;
    g_DeuInoperative[side] = inoperative(kDeuFailure);
    g_EfisPanelInoperative[side] = inoperative(kEfisFailure);
}

void UpdateTransponder(Side side) {
    g_XpdrPowered[side] = Live(kAvionicsSupply[side]);
    g_XpdrFailed[side] = !g_XpdrPowered[side] || Sim(Token::TransponderFailed).IsSet() ||
                         IsFailed(kTransponderFailure[side]) || !IrsGivesAttitude(side);
}

void UpdateFlightComputers(Side side) {
    g_FccPowered[side] = Live(kFccDcSupply[side]) && Live(kFccAcSupply[side]);
    // Loss of power and the CMD failure end in the same two flags. UpdateControlValves reads
    // g_FccUnavailable later in the tick for the channel fault.
    g_FccUnavailable[side] = g_FccFailing[side] = !g_FccPowered[side] || IsFailed(kCmdFailure[side]);
    g_FmcPowered[side] = Live(kAvionicsSupply[side]);
    g_FmcInoperative[side] = g_CduUnpowered[side] = !g_FmcPowered[side];
}

void UpdateWarningComputers() {
    const bool powered = Live(Supply::TransferBus1);
    // One lost radio altimeter is enough to stop TCAS, but it takes both DEUs. Of the transponders
    // only the selected one counts, and of the ADIRUs only the left.
    g_TcasInoperative = !powered || All(g_DeuInoperative) || Any(g_RadioAltimeterInvalid) ||
                        g_AdiruStatus[Side::Left] != UnitStatus::Operating || g_XpdrFailed[g_XpdrSelect] ||
                        IsFailed(Failure::Tcas);
    // The terrain display follows its computer a tick later.
    g_TerrainInop = !powered || g_GpwsFailed;
    // Here both altimeters must be gone, where TCAS gives up after one. This assignment has to
    // stay below g_TerrainInop, which reads the value of the tick before.
    g_GpwsFailed = !powered || IsFailed(Failure::Gpws) || All(g_RadioAltimeterInvalid) || All(g_AdiruInvalid);
}

} // namespace

void UpdateAvionicsStatus() {
    for (Side side : kSides) {
        UpdateReceivers(side);
        UpdateAdiru(side);
        UpdateDisplays(side);
        UpdateTransponder(side);
        UpdateFlightComputers(side);
    }
    // One powered computer keeps the panel alive. Both sides must have been through the loop
    // first, as must the flags that UpdateWarningComputers combines.
    g_McpPowered = Any(g_FccPowered);
    g_McpInoperative = !g_McpPowered;
    UpdateWarningComputers();
}
