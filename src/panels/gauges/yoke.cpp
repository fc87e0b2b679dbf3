#include "panels/yoke.h"
#include "autoflight/engage_controls.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"

namespace {

constexpr Rect kChecklist{278, 130, 160, 190};

void PaintWheel(const Easel& easel) {
    Path wheel = Polyline({{20, 40}});
    wheel.CurveTo({20, 0}, {120, 0}, {120, 40}).LineTo({120, 150}).LineTo({196, 160}).LineTo({196, 250});
    wheel.LineTo({520, 250}).LineTo({520, 160}).LineTo({596, 150}).LineTo({596, 40});
    wheel.CurveTo({596, 0}, {696, 0}, {696, 40}).LineTo({696, 250}).CurveTo({696, 330}, {640, 350}, {560, 350});
    wheel.LineTo({410, 350}).LineTo({410, 400}).LineTo({306, 400}).LineTo({306, 350}).LineTo({156, 350});
    wheel.CurveTo({76, 350}, {20, 330}, {20, 250}).Close();
    easel.canvas.FillAndStroke(wheel, Mix(easel.colors.key, easel.colors.panel, 0.4), {easel.colors.edge, 2});
}

void PaintChecklist(const Easel& easel) {
    easel.canvas.FillAndStroke(RoundedRect(easel.box, 4), easel.colors.Lit(Rgb(0xEDEAE0)), {easel.colors.edge, 2});
    easel.Write(
        "BEFORE TAKEOFF\nFlaps . . . . Green light\nStabilizer trim . . . Set\n\n"
        "AFTER TAKEOFF\nEngine bleeds . . . . . On\nPacks . . . . . . . . AUTO\nLanding gear . UP and OFF\n"
        "Flaps . . . UP, no lights\n\n"
        "LANDING\nStart switches . . . CONT\nSpeedbrake . . . . ARMED\nLanding gear . . . . Down\n"
        "Flaps . . . . Green light",
        easel.box.Inset(8), kBlack, 11);
}

Widget MemoryWheel(int wheel, int x, int width) {
    return Cell({x, 103, width, 19}, &g_YokeWheels[wheel], {"0123456789", LampColor::White})
        .ClickedIn({x, 91, width, 43})
        .UpDown({YokeWheelStep, wheel, Step::Forward}, {YokeWheelStep, wheel, Step::Back}, kWhileHeld);
}

} // namespace

void AddYokeGauge(std::vector<Gauge>& gauges) {
    Gauge yoke =
        Panel("Yoke", {716, 400},
              {
                  Painted(kChecklist, PaintChecklist),
                  Label({71, 44}, "STAB TRIM"),
                  Toggle({35, 23, 73, 143}, "", "NOSE\nDOWN||NOSE\nUP", &g_YokeStabTrimSwitch)
                      .UpDown({YokeStabTrimSwitchHold, YokeTrimPosition::NoseDown},
                              {YokeStabTrimSwitchHold, YokeTrimPosition::NoseUp}, kWhileHeld),
                  Button({128, 168, 60, 61}, "A/P\nDISENGAGE").Click({YokeAutopilotDisconnectButton, Side::Left}),
                  Window({634, 91, 41, 43}),
                  MemoryWheel(0, 636, 12),
                  MemoryWheel(1, 648, 13),
                  MemoryWheel(2, 661, 12),
              })
            .Tooltip("Yoke");
    yoke.background = PaintWheel;
    gauges.push_back(std::move(yoke));
}
