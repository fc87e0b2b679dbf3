// The named variables from which the exterior model takes its animations and lights.

#include "vc/exterior.h"

#include <array>
#include <cstdint>

#include "common/side.h"
#include "platform/panel_services.h"
#include "state/panels/electrical.h"
#include "state/panels/lights.h"
#include "state/sim/link.h"
#include "state/sim/tokens.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/air.h"
#include "state/systems/equipment/anti_ice.h"
#include "state/systems/equipment/exterior_lights.h"
#include "state/systems/pressurisation.h"
#include "state/vc/exterior.h"
#include "variants/variant_profile.h"
#include "vc/exterior/motion.h"

namespace {

using enum Side;

ExteriorDetails g_Details;

template <std::size_t panel>
double SpoilerPanel() {
    return 2 * g_SpoilerPanelDeflection[panel];
}

double Lit(Token lightSwitch, bool supplied) { return Sim(lightSwitch).IsSet() && supplied ? 1 : 0; }

// The same for the lights whose model also shows that the whole aircraft is dead.
double Glow(Token lightSwitch, bool supplied) { return AircraftPowered() ? Lit(lightSwitch, supplied) : -1; }

template <LandingLight light>
double LandingLightLit() {
    return Lit(Token::LandingLights, g_LandingLightSwitches[light] && g_LandingLightOperative[light]);
}

bool Day() { return g_TimeOfDay == TimeOfDay::Day; }
bool NoseGearDown() { return g_GearPosition[GearLeg::Nose] >= kFullyExtended; }
bool LogoLightsSupplied() { return g_LogoLightOperative && (g_ElecCabUtilSwitch || !Variant().IsLongBodyAirliner()); }

struct ModelVariable {
    const char* name;
    double (*value)();
    bool (*moves)() = nullptr; // otherwise it is written on every tick
};

constexpr ModelVariable kVariables[] = {
    {"Animation_Spoiler_01_VAL", SpoilerPanel<0>},
    {"Animation_Spoiler_02_VAL", SpoilerPanel<1>},
    {"Animation_Spoiler_03_VAL", SpoilerPanel<2>},
    {"Animation_Spoiler_04_VAL", SpoilerPanel<3>},
    {"Animation_Spoiler_05_VAL", SpoilerPanel<4>},
    {"Animation_Spoiler_06_VAL", SpoilerPanel<5>},
    {"Animation_Spoiler_07_VAL", SpoilerPanel<6>},
    {"Animation_Spoiler_08_VAL", SpoilerPanel<7>},
    {"Animation_Spoiler_09_VAL", SpoilerPanel<8>},
    {"Animation_Spoiler_10_VAL", SpoilerPanel<9>},
    {"Animation_Spoiler_11_VAL", SpoilerPanel<10>},
    {"Animation_Spoiler_12_VAL", SpoilerPanel<11>},
    {"Animation_AileronTrim_VAL", [] { return g_AileronTrimPosition; }},
    {"Animation_Engine_1_Reverser_VAL", [] { return g_ReverserPosition[Left]; }},
    {"Animation_Engine_2_Reverser_VAL", [] { return g_ReverserPosition[Right]; }},
    {"Animation_Wing_01_VAL", [] { return g_Details.wingFlex[Left]; }},
    {"Animation_Wing_02_VAL", [] { return g_Details.wingFlex[Right]; }},
    {"Animation_Retractable_Landing_Light_VAL", [] { return g_Details.retractableLandingLight; }},
    {"Animation_TE_FLAPS_VAL", [] { return g_TeFlapPosition; }},
    {"Animation_LE_FLAPS_VAL", [] { return g_LeFlapPosition; }},
    {"Animation_LE_SLATS_VAL", [] { return g_LeSlatPosition; }},
    {"Animation_Gear_C_VAL", [] { return g_GearPosition[GearLeg::Nose]; }},
    {"Animation_Gear_L_VAL", [] { return g_GearPosition[GearLeg::Left]; }},
    {"Animation_Gear_R_VAL", [] { return g_GearPosition[GearLeg::Right]; }},
    {"Animation_Gear_C_Angle_VAL", [] { return g_Details.noseGearAngle; }},
    {"Animation_Airstair_VAL", [] { return g_AirstairPosition; }},
    {"Animation_LE_FLAPS_REV_Left_VAL", [] { return g_Details.leadingEdgeReverse[Left]; }},
    {"Animation_LE_FLAPS_REV_Right_VAL", [] { return g_Details.leadingEdgeReverse[Right]; }},
    {"Animation_Tail_Skid_VAL", [] { return g_Details.tailSkid; }},
    {"Animation_RAM_Door_VAL", [] { return g_RamDoorPosition[Left]; }, [] { return !g_RamDoorInhibit[Left]; }},
    {"Animation_RAM_Door_2_VAL", [] { return g_RamDoorPosition[Right]; }, [] { return !g_RamDoorInhibit[Right]; }},
    {"Animation_Outflow_Valve_VAL", [] { return g_OutflowValvePosition; }},
    {"Animation_Wiper_L_VAL", [] { return g_Wiper[Left].sweepPosition; }, [] { return !g_WiperInhibit[Left]; }},
    {"Animation_Wiper_R_VAL", [] { return g_Wiper[Right].sweepPosition; }, [] { return !g_WiperInhibit[Right]; }},
    {"Animation_Wiper_L_Rain_VAL", [] { return g_Details.windshieldRain[Left]; }, [] { return RainChanges(Left); }},
    {"Animation_Wiper_R_Rain_VAL", [] { return g_Details.windshieldRain[Right]; }, [] { return RainChanges(Right); }},
    {"Animation_Left_Wingfold_VAL", [] { return Sim(Token::LeftWingFold).value * 100; }},
    {"Animation_Right_Wingfold_VAL", [] { return Sim(Token::RightWingFold).value * 100; }},

    {"Landing_Light_Display_VAL", [] { return Glow(Token::LandingLights, AcPowered()); }},
    {"Taxi_Light_Display_VAL", [] { return Lit(Token::TaxiLight, g_TaxiLightOperative && NoseGearDown()); }},
    {"Logo_Light_Display_VAL", [] { return Lit(Token::LogoLights, LogoLightsSupplied()); }},
    {"Wing_Light_Display_VAL", [] { return Lit(Token::WingLights, g_WingLightOperative); }},
    {"NAV_Light_Display_VAL", [] { return Lit(Token::PositionLights, AcPowered()); }},
    {"STROBE_Light_Display_VAL", [] { return Lit(Token::StrobeLights, g_StrobeLightOperative); }},
    {"Landing_Light_Display_SP_DAY_VAL", [] { return Lit(Token::LandingLights, Day() && AcPowered()); }},
    {"Taxi_Light_Display_SP_DAY_VAL", [] { return Lit(Token::TaxiLight, Day() && AcPowered()); }},
    {"Logo_Light_Display_SP_DAY_VAL", [] { return Lit(Token::LogoLights, Day() && AcPowered()); }},
    {"Anti_Collision_Light_Display_SP_DAY_VAL", [] { return Lit(Token::AntiCollisionLight, Day() && AcPowered()); }},
    {"NAV_Light_Display_SP_DAY_VAL", [] { return Lit(Token::PositionLights, Day() && AcPowered()); }},
    {"Wing_Light_Display_SP_DAY_VAL", [] { return Lit(Token::WingLights, Day() && g_WingLightOperative); }},
    {"NAV_L_Light_Display_SP_DAY_VAL", [] { return Lit(Token::PositionLights, Day() && g_NavLightOperative[Left]); }},
    {"NAV_R_Light_Display_SP_DAY_VAL", [] { return Lit(Token::PositionLights, Day() && g_NavLightOperative[Right]); }},
    {"STROBE_Light_Display_SP_DAY_VAL", [] { return Lit(Token::StrobeLights, Day() && g_StrobeLightOperative); }},
    {"Landing_Light_Display_SP_NIGHT_VAL", [] { return Lit(Token::LandingLights, !Day() && AcPowered()); }},
    {"Taxi_Light_Display_SP_NIGHT_VAL", [] { return Lit(Token::TaxiLight, !Day() && AcPowered()); }},
    {"Logo_Light_Display_SP_NIGHT_VAL", [] { return Lit(Token::LogoLights, !Day() && AcPowered()); }},
    {"Anti_Collision_Light_Display_SP_NIGHT_VAL", [] { return Lit(Token::AntiCollisionLight, !Day() && AcPowered()); }},
    {"Wing_Light_Display_SP_NIGHT_VAL", [] { return Lit(Token::WingLights, !Day() && g_WingLightOperative); }},
    {"NAV_Light_Display_SP_NIGHT_VAL", [] { return Glow(Token::PositionLights, !Day() && AcPowered()); }},
    {"NAV_L_Light_Display_SP_NIGHT_VAL",
     [] { return Glow(Token::PositionLights, !Day() && g_NavLightOperative[Left]); }},
    {"NAV_R_Light_Display_SP_NIGHT_VAL",
     [] { return Glow(Token::PositionLights, !Day() && g_NavLightOperative[Right]); }},
    {"STROBE_Light_Display_SP_NIGHT_VAL", [] { return Glow(Token::StrobeLights, !Day() && g_StrobeLightOperative); }},
    {"Landing_Light_1_Display_VAL", LandingLightLit<LandingLight::RetractableLeft>},
    {"Landing_Light_2_Display_VAL", LandingLightLit<LandingLight::RetractableRight>},
    {"Landing_Light_3_Display_VAL", LandingLightLit<LandingLight::FixedLeft>},
    {"Landing_Light_4_Display_VAL", LandingLightLit<LandingLight::FixedRight>},

    {"Animation_APU_Inlet_Door_VAL", [] { return g_Details.apuInletDoor; }, [] { return g_Details.apuInletDoorMoved; }},
};

std::array<std::int32_t, std::size(kVariables)> g_VariableIds{};

void Write(std::size_t index) { Panels().setNamedVariable(g_VariableIds[index], kVariables[index].value()); }

} // namespace

void RegisterExteriorVars() {
    PlaceFlapsAtHandle();
    PlaceGear(g_Details);
    PlaceSmallParts(g_Details);
    for (std::size_t i = 0; i < g_VariableIds.size(); ++i) {
        g_VariableIds[i] = Panels().registerNamedVariable(kVariables[i].name);
        Write(i);
    }
}

void UpdateExteriorVars() {
    MoveSpoilers();
    for (Side engine : kSides) MoveReverser(engine);
    MoveFlaps();
    MoveGear(g_Details);
    MoveSmallParts(g_Details);
    for (Side side : kSides) MoveWiper(side, g_Details.windshieldRain[side]);
    for (std::size_t i = 0; i < g_VariableIds.size(); ++i) {
        if (!kVariables[i].moves || kVariables[i].moves()) Write(i);
    }
}
