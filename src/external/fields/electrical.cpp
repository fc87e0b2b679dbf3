/*
 * Publishes the electrical panel: meter digits, lights, switches and the two ground services. Most
 * values go straight to the writer, and ServiceOf first folds a connection flag and the parking
 * state into one number.
 */
#include "state/panels/electrical.h"
#include "external/fields/fields.h"
#include "state/systems/electrical.h"
#include "state/systems/ground_support.h"
#include "variants/variant_profile.h"

namespace {

// The numbers 0, 1 and 2 go into the block as they are, so the order is part of the published
// format.
enum class GroundService { OutOfReach, Offered, Connected };

GroundService ServiceOf(bool connected) {
    // Asked first, so a service away from the stand is 0 even if its flag is still set. On the
    // stand, false gives 1 and true gives 2.
    if (!ParkedOnStand()) return GroundService::OutOfReach;
    return connected ? GroundService::Connected : GroundService::Offered;
}

} // namespace

void WriteElectricalFields(FieldWriter& fields) {
    const ElectricalMeterDigits& meter = g_ElectricalMeterDigits;
    fields.Ints(1240, meter.dcAmps, meter.acFrequency, meter.dcVolts, meter.acAmps, meter.acVolts);
    fields.Ints(1296, g_BatDischargeLight, g_TrUnitLight, g_ElecLight);
    fields.Ints(1308, g_ElecDcMetersSelector, g_ElecAcMetersSelector, g_ElecBatterySwitch, g_ElecCabUtilSwitch);
    fields.Ints(1324, g_StandbyPowerOffLight, g_DriveLight, g_ElecStandbyPowerSwitch, g_ElecDriveDisconnectSwitch);
    fields.Ints(1348, g_GroundPowerAvailableLight, g_ElecGroundPowerSwitch, g_ElecBusTransferSwitch);
    fields.Ints(1360, g_TransferBusOffLight, g_SourceOffLight, g_GenOffBusLight, g_ApuGenOffBusLight);
    // The APU generator switches lie between the two engine generator switches, so g_ElecGenSwitch
    // is split.
    fields.Ints(1388, g_ElecGenSwitch[Side::Left], g_ElecApuGenSwitch, g_ElecGenSwitch[Side::Right]);
    // Without the switch, 1404 isn't written and keeps its content.
    if (Variant().HasIfeSwitch()) fields.Ints(1404, g_ElecIfePassSeatSwitch);
    fields.Ints(1408, g_ElecBatterySwitch.position, g_ElecStandbyPowerSwitch.position,
                g_ElecBusTransferSwitch.position);
    fields.Ints(4264, ServiceOf(g_GroundPowerAvailable), ServiceOf(g_GroundAirAvailable));
}
