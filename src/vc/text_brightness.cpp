#include "vc/text_brightness.h"

#include <iterator>

#include "panels/brightness.h"
#include "state/sim/link.h"
#include "state/vc/text_brightness.h"
#include "vc/vc_panel.h"

namespace {

using enum TextLight;

constexpr EnumArray<TextLight, const char*> kNames{"Capt_Panel", "Capt_Background", "Capt_AFDS", "FO_Panel",
                                                   "OVHD_Panel", "CB_Panel",        "Flood",     "Aft_Elec_Panel"};

// A knob has eight codes: four for the mouse events on its left half, then four for its right half.
constexpr Step kStepOfCode[] = {Step::Back,    Step::Back,    Step::Forward, Step::Back,
                                Step::Forward, Step::Forward, Step::Forward, Step::Back};
constexpr int kCodesPerKnob = std::size(kStepOfCode);

// The knobs that have no 2D twin take whole steps up and go down to 0, and the overhead knob's left half takes whole
// steps both ways.
LastStep LastStepOf(TextLight light, int place) {
    if (light == Overhead) return place < kCodesPerKnob / 2 ? LastStep::Refused : LastStep::Shortened;
    if (!IsOneOf(light, CaptainBackground, Afds, AftElectronics)) return LastStep::Shortened;
    return kStepOfCode[place] == Step::Forward ? LastStep::Refused : LastStep::Floored;
}

double Percent(TextLight light) { return g_VcTextBrightness[light] * 100; }

bool LegendsGlow(TextLight light) { return Percent(light) > 1 && g_TimeOfDay != TimeOfDay::Day; }

VcPanel DescribeKnobs() {
    VcPanel panel("VC_Text_trigger_VAL");
    for (TextLight light : kValuesOf<TextLight>) {
        panel.Show(TextLightName(light) + "_SW_VAL", {Percent, light}, Push::AtOnce);
        panel.Show(TextLightName(light) + "_SW_Display_VAL", {LegendsGlow, light}, Push::Always);
        for (int place = 0; place < kCodesPerKnob; ++place) {
            panel.Click(1 + Index(light) * kCodesPerKnob + place,
                        {StepTextBrightness, light, kStepOfCode[place], LastStepOf(light, place)});
        }
    }
    return panel;
}

VcPanel& Knobs() {
    static VcPanel knobs = DescribeKnobs();
    return knobs;
}

} // namespace

std::string TextLightName(TextLight light) { return std::string("VC_Text_") + kNames[light] + "_Bright"; }

void RegisterVcTextBrightness() { Knobs().Register(); }

void PollVcTextBrightness() {
    Knobs().ServeClick();
    Knobs().Write(Push::AtOnce);
    Knobs().Write(Push::Always);
}
