#include <cstdlib>

#include "common/numeric.h"
#include "common/text.h"
#include "panels/gauges/gauges.h"
#include "panels/gauges/readouts.h"
#include "panels/gauges/standby_parts.h"
#include "panels/panel.h"
#include "panels/standby.h"
#include "state/panels/standby.h"
#include "state/sim/radios.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/failures.h"
#include "variants/variant_profile.h"

namespace {

constexpr int kHelpId = 43789;
constexpr Color kSky = Rgb(0x2F7FC4);
constexpr Color kGround = Rgb(0x6B4423);
constexpr Color kSymbol = Rgb(0xFF8C1A);

// Both horizons show NAV 1.
constexpr Side kReceiver = Side::Left;

// The first variant of the failure strikes the main displays alone.
bool GyroFailed() { return IsFailed(Failure::Attitude) && FailureVariant(Failure::Attitude) > 1; }

double Attitude(Token angle) { return GyroFailed() || g_StandbyAttitudeCaged ? 0 : Sim(angle).value; }

bool GyroFlagShown() {
    return GyroFailed() || Sim(Token::AttitudeFailed).IsSet() || Sim(Token::VacuumFailed).IsSet() ||
           Sim(Token::PitotFailed).IsSet();
}

bool LocalizerValid() { return NavIsLocalizer(kReceiver) && !g_LocalizerInvalid[kReceiver]; }
bool GlideSlopeValid() { return GlideSlopeReceived(kReceiver) && !g_GlideslopeInvalid[kReceiver]; }

double LocalizerBar(double limit) {
    const double sense = g_StandbyAttitudeIlsSelector == StandbyApproachMode::BackCourse ? -1 : 1;
    return LocalizerValid() ? sense * ClampMagnitude(CourseNeedle(kReceiver), limit) : 0;
}

double GlideSlopeBar(Side pilot) {
    if (pilot == Side::Right) return GlideSlopeNeedle(kReceiver);
    return GlideSlopeReceived(kReceiver) ? ClampMagnitude(GlideSlopeNeedle(kReceiver), 128.0) : 0;
}

// The round window, and the card behind it.
struct Ball {
    Point center;
    double radius;
    Size card;
    double pixelsPerDeg;

    Rect Box() const { return Rect::Around(center, 2 * radius, 2 * radius); }
};

void PaintCard(const Ball& ball, const Easel& easel) {
    const Point middle = easel.box.Center();
    const Pen line{easel.colors.legend, 1};
    easel.canvas.Fill(easel.box, easel.colors.Lit(kSky));
    easel.canvas.Fill(Rect{0, middle.y, easel.box.width, middle.y}, easel.colors.Lit(kGround));
    easel.canvas.Line({0, middle.y}, {easel.box.width, middle.y}, line);
    for (int pitch : {-40, -30, -20, -10, 10, 20, 30, 40}) {
        const Point rung = middle - Point{0, pitch * ball.pixelsPerDeg};
        const Point half{ball.radius * (pitch % 20 == 0 ? 0.25 : 0.13), 0};
        easel.canvas.Line(rung - half, rung + half, line);
        if (pitch % 20 != 0) continue;
        for (Point end : {rung - half - Point{8, 0}, rung + half + Point{8, 0}})
            easel.Write(Format("%d", std::abs(pitch)), Rect::Around(end, 13, 10), easel.colors.legend, ball.radius / 5);
    }
}

void PaintSymbolAndBankScale(const Easel& easel) {
    const double radius = easel.box.width / 2;
    const auto centred = easel.canvas.Place(easel.box.Center());
    for (int bank : {-60, -30, -20, -10, 0, 10, 20, 30, 60})
        easel.canvas.Stroke(Spoke({}, radius * (bank % 30 == 0 ? 0.84 : 0.9), radius, bank),
                            {easel.colors.legend, radius / 45});

    const Pen wing{easel.colors.Lit(kSymbol), radius / 20};
    for (double side : {-radius, radius})
        easel.canvas.Stroke(Polyline({{side * 0.58, 0}, {side * 0.2, 0}, {side * 0.2, radius * 0.1}}), wing);
    easel.canvas.Fill(Circle({}, radius / 22), easel.colors.Lit(kSymbol));
}

void PaintBankPointer(const Easel& easel) {
    const double width = easel.box.width;
    easel.canvas.Fill(Polygon({{width / 2, 0}, {width, width}, {0, width}}), easel.colors.legend);
}

void PaintBar(const Easel& easel) { easel.canvas.Fill(easel.box, easel.colors.Lit(Rgb(0xFFE94A))); }

// Its picture spans the instrument; the bar is the part that crosses the window.
void PaintGlideSlopeBar(const Easel& easel) {
    constexpr double kBarLength = 120;
    PaintBar({easel.canvas, Rect::Around(easel.box.Center(), kBarLength, easel.box.height), easel.colors});
}

Widget Bezel(const Ball& ball) { return Dial(ball.Box().Inset(-5), "", {}); }

Widget Gyro(const Ball& ball) {
    const auto paintWindow = [](const Easel& easel) { easel.canvas.Fill(Ellipse(easel.box), kBlack); };
    const Size pointer{2 * RoundToInt(ball.radius / 14), RoundToInt(ball.radius * 0.82)};
    return Group({
        Sprite(ball.Box(), ball.center, {ball.card, std::bind_front(PaintCard, ball)}, {},
               {{Attitude, Token::IndicatorPitch}, ball.pixelsPerDeg}, {{Attitude, Token::IndicatorBank}, -1},
               paintWindow),
        StaticImage(ball.Box(), PaintSymbolAndBankScale),
        Rotor(ball.center, {pointer, PaintBankPointer}, {pointer.width / 2, pointer.height},
              {Attitude, Token::IndicatorBank}),
    });
}

Gauge BusinessJetHorizon(Side pilot) {
    constexpr Size kSize{128, 120};
    constexpr Ball kBall{{62, 59}, 44, {136, 220}, 1.245};
    constexpr PerSide<double> kGlideSlopeScale{0.1, 0.13};
    return Panel(PilotsGaugeName("Attitude", pilot), kSize,
                 {
                     Bezel(kBall),
                     Group({
                               Gyro(kBall),
                               Slider({43, 60, 42, 2}, PaintBar, {}, {{GlideSlopeBar, pilot}, kGlideSlopeScale[pilot]})
                                   .When(GlideSlopeValid),
                               Slider({63, 40, 2, 42}, PaintBar, {{LocalizerBar, 128}, 0.2}, {}).When(LocalizerValid),
                           })
                         .When([] { return AircraftPowered() && !IsfdFitted(); }),
                     DarkFaceInVirtualCockpit(kSize).FittedIf(pilot == Side::Left),
                     CoverPlate(kSize).When(IsfdFitted).Spot({22, 14, 86, 87}, Cursor::None, StandbyAttitudeFaceClick),
                 });
}

Widget CageKnob() {
    const auto paint = [](const Easel& easel) {
        const Path knob = Ellipse(easel.box.Inset(easel.frame == 1 ? 8 : 14));
        easel.canvas.FillAndStroke(knob, easel.frame == 1 ? easel.colors.knob : easel.colors.key,
                                   {easel.colors.edge, 2});
        easel.Write("PULL TO\nCAGE", easel.box.Inset(20), easel.colors.legend, 9);
    };
    return Icon({174, 172, 74, 74}, 2, paint, &g_StandbyAttitudeCaged)
        .ClickedIn({176, 170, 72, 74})
        .Click(StandbyAttitudeCageToggle);
}

Gauge AirlineHorizon(Side pilot) {
    using enum StandbyApproachMode;
    constexpr Ball kBall{{128, 122}, 84, {180, 400}, 1.22};
    constexpr PerSide<double> kGlideSlopeScale{0.1, 0.15};
    constexpr PerSide<double> kLocalizerScale{0.2, 0.4};
    return Panel(
        PilotsGaugeName("Attitude", pilot), kStandbySize,
        {
            Bezel(kBall),
            Gyro(kBall),
            Slider({0, 122, kStandbySize.width, 3}, PaintGlideSlopeBar, {},
                   {{GlideSlopeBar, pilot}, kGlideSlopeScale[pilot]})
                .When([] { return GlideSlopeValid() && g_StandbyAttitudeIlsSelector == Approach; }),
            Slider({126 + 2 * Index(pilot), 46, 3, 152}, PaintBar, {{LocalizerBar, 64}, kLocalizerScale[pilot]}, {})
                .When([] { return LocalizerValid() && g_StandbyAttitudeIlsSelector != Off; }),
            WarningFlag({96, 44, 44, 17}, "GYRO").When(GyroFlagShown),
            Selector({28, 196, 58, 56}, "", "OFF|APP|B/CRS", &g_StandbyAttitudeIlsSelector)
                .StepsLeftRight({30, 189 - Index(pilot), 28, 56}, {56, 189 - Index(pilot), 28, 56},
                                StandbyAttitudeSelectorStep),
            CageKnob(),
            CoverPlate(kStandbySize).When(IsfdFitted).Spot({24, 20, 210, 144}, Cursor::None, StandbyAttitudeFaceClick),
        });
}

} // namespace

void AddStandbyHorizonGauges(std::vector<Gauge>& gauges) {
    for (Side pilot : kSides) {
        gauges.push_back(BusinessJetHorizon(pilot).HelpId(kHelpId).FittedIf(Variant().businessJet));
        gauges.push_back(AirlineHorizon(pilot).HelpId(kHelpId).FittedIf(!Variant().businessJet));
    }
}
