#include "external/key_repeat.h"

#include "external/command_table.h"
#include "variants/variant_profile.h"

namespace {

using enum CommandId;

constexpr CommandRange kKnobs[] = {
    {FlightAltitudeIncrease, LandingAltitudeDecrease},
    {McpCourse1Increase, McpCourse2Decrease},
    {McpSpeedIncrease, McpSpeedDecrease},
    {McpAltitudeIncrease, McpAltitudeDecrease},
    {McpVsWheelUp, McpVsWheelDown},
    {McpHeadingIncrease, McpBankAngleDecrease},
    {CaptEfisMinsDecrease, CaptEfisMinsIncrease},
    {CaptEfisBaroDecrease, CaptEfisBaroIncrease},
    {FoEfisMinsDecrease, FoEfisMinsIncrease},
    {FoEfisBaroDecrease, FoEfisBaroIncrease},
    {SpdRefDecrease, LowerDuBrighter},
    {StandbyBaroDecrease, StandbyBaroIncrease},
    {Adf1LeftHundredsIncrease, Adf1RightTenthsDecrease},
    {Nav1WholeIncrease, Nav1FractionDecrease},
    {Nav2WholeIncrease, Nav2FractionDecrease},
    {TransponderThousandsIncrease, TransponderUnitsDecrease},
    {Cdu1Dimmer, Cdu1Brighter},
    {Cdu2Dimmer, Cdu2Brighter},
    {IsfdBaroIncrease, IsfdBaroDecrease},
    {IsfdBrighter, IsfdDimmer},
    {RadarGainDecrease, RadarGainIncrease},
    {RadarModeLeft, RadarModeRight},
    {RadarTiltDecrease, RadarTiltIncrease},
};

constexpr CommandRange kAirlineKnobs[] = {
    {Vhf1LeftWholeIncrease, Vhf1RightFractionDecrease},
    {Vhf2LeftWholeIncrease, Vhf2RightFractionDecrease},
    {Adf2LeftHundredsIncrease, Adf2RightTenthsDecrease},
};

constexpr CommandRange kBusinessJetKnobs[] = {
    {CaptBbjClockIncrease, CaptBbjClockDecrease},
    {FoBbjClockIncrease, FoBbjClockDecrease},
};

constexpr CommandRange kTuningPanelKnobs[] = {
    {Rtp1WholeIncrease, Rtp1FractionDecrease},
    {Rtp2WholeIncrease, Rtp2FractionDecrease},
};

} // namespace

KeyRepeat KeyRepeatOf(CommandId id) {
    if (IsOneOf(id, Cdu1Clr, Cdu2Clr)) return KeyRepeat::WithRelease;
    if (Variant().businessJet && InRanges(kTuningPanelKnobs, id)) return KeyRepeat::OneTickLate;
    const bool variantKnob = Variant().businessJet ? InRanges(kBusinessJetKnobs, id) : InRanges(kAirlineKnobs, id);
    return variantKnob || InRanges(kKnobs, id) ? KeyRepeat::Always : KeyRepeat::Never;
}
