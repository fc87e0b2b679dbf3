/*
 * Puts the gauge headers into the fixed order in which the simulator is to be given them. A
 * constant table of names holds that order, and the position of a header's name in it is the sort
 * key. Just the pointers move: the headers stay where they are, and the table is read without
 * being changed. Names in the table that have no header in the list cost nothing, so one table
 * serves every variant.
 */
#include "core/gauge_order.h"

#include <algorithm>
#include <string_view>

namespace {

// No variant has them all.
// clang-format off
constexpr std::string_view kGaugeOrder[] = {
    "System", "VC", "OverHead_background_AFT", "Aft_Aisle_Stand_background", "Yoke", "CDU1", "CDU2", "Electrical",
    "Air_Systems", "Equip_Cooling", "Cabin_Altitude", "Window_Heat", "Fuel", "Hydraulics", "Flight_Control",
    "Emergency_Light", "Wiper", "APU", "APU_Indicator", "Passenger_Signs", "Exterior_Door", "Navigation_Displays",
    "Light_1", "Light_2", "Engine_Start", "LE_Devices_Light", "Oxygen", "EEC", "IRS", "Display_Select_Panel_CAPT",
    "Display_Select_Panel_FO", "EFIS_CAPT", "EFIS_FO", "Engine_Controls", "PFD_CAPT", "PFD_FO", "ND_CAPT", "ND_FO",
    "UPPER_DU", "Engine_Display_Control_CAPT", "Engine_Display_Control_FO", "LOWER_DU", "Gear_CAPT", "Gear_FO",
    "Gear_Indicator_Light", "Autobrake_CAPT", "Autobrake_FO", "Captain_Brightness_Controls",
    "FO_Brightness_Controls", "Flap_Position_Indicator_CAPT", "Flap_Position_Indicator_FO", "Fire_Protection",
    "Cargo_Fire_Protection", "Stab_Trim", "Flaps", "Spoiler", "Speedbrake_Light1", "Speedbrake_Light2",
    "Trim_Controls", "Yaw_Damper_Indicator_CAPT", "Yaw_Damper_Indicator_FO", "Radio_Tuning_Panel_1",
    "Radio_Tuning_Panel_2", "Radio_Tuning_Panel_3", "VHF_1", "VHF_2", "NAV_1", "NAV_2", "ADF", "ADF_1", "ADF_2",
    "Transponder", "Audio_Control_Panel_1", "Audio_Control_Panel_2", "Audio_Control_Panel_3", "Clock_CAPT",
    "Clock_FO", "Attitude_CAPT", "Attitude_FO", "Altimeter_Airspeed_CAPT", "Altimeter_Airspeed_FO", "RMI_CAPT",
    "RMI_FO", "AP_AT_Indicators_CAPT", "AP_AT_Indicators_FO", "Warning_Light_CAPT", "Warning_Light_FO", "GPWS",
    "GPWS_Light_CAPT", "GPWS_Light_FO", "PSEU", "Hydraulic_Brake_Pressure", "Auxiliary_Fuel_CAPT",
    "Auxiliary_Fuel_FO", "Auxiliary_Fuel_Transfer", "Auxiliary_Fuel_Bleed_Air", "Landing_Gear_Warning_Cutout",
    "MCP_CAPT", "MCP_FO", "HUD", "HUD_Control", "HUD_Annunciator", "Compass_CAPT", "Compass_FO", "Panel_Selector",
    "CDU1_IFR", "CDU2_IFR", "CDU1_THR", "CDU2_THR", "Air_Systems_VC", "MCP_VC_678900", "MCP_VC_BBJBBJ2",
    "Electrical_VC", "IRS_VC", "Yoke_VC", "Window_Heat_VC", "EngineAPU_VC", "Fire_Protection_VC",
    "Flight_Control_VC", "Fuel_VC", "Hydraulics_VC", "Gear_VC", "Warning_Light_VC", "Exterior_Door_VC",
    "GPWS_Light_VC", "VC_Button", "Click", "Lights_Test_CAPT", "Lights_Test_FO", "Dome_Light",
    "VC_Text_Capt_Panel_Bright", "VC_Text_Capt_Background_Bright", "VC_Text_Capt_AFDS_Bright",
    "VC_Text_FO_Panel_Bright", "VC_Text_OVHD_Panel_Bright", "VC_Text_CB_Panel_Bright", "VC_Text_Flood_Bright",
    "VC_Text_Aft_Elec_Panel_Bright", "OVHT_Brightness_Controls", "Flood_Panel_Controls", "Weather_Radar",
    "Stabilizer_Switch_Doors", "Flight_Recorder", "Stall_Warning_Test", "Cockpit_Voice_Recorder",
    "Stabilizer_Switch_Doors_VC",
};
// clang-format on

} // namespace

// The module's start-up code adds the System gauge to the list first, sorts it here, and then
// resizes it to the number of slots in the linkage record. Whatever sorts last is therefore the
// first to be cut when there are too many gauges.
void SortGauges(std::vector<GaugeHeader*>& gauges) {
    // The key is an iterator into the table, so "System" sorts as 0, "VC" as 1 and "CDU1" as 5. A
    // name that is not in the table gives the end iterator and goes behind all the known ones;
    // being a stable sort, it leaves such gauges in the order they came in.
    std::ranges::stable_sort(gauges, {},
                             [](const GaugeHeader* gauge) { return std::ranges::find(kGaugeOrder, gauge->name); });
}
