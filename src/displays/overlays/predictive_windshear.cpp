#include <cmath>

#include "common/numeric.h"
#include "displays/overlays/radar_steps.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "outputs/sounds.h"
#include "state/overlays/weather_radar.h"
#include "state/panels/efis.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

using enum WindshearAlert;

constexpr double kAlertsBelowFt = 1200;
constexpr double kSectorHalfAngleDeg = 25;
constexpr double kNearestNm = 0.5;
constexpr double kFarthestNm = 3;
constexpr double kApproachWarningNm = 1.5;
constexpr double kWarningHalfWidthNm = 0.25;
constexpr int kRepeatTicks = 30;

// No new alert is raised from a speed on the takeoff roll until a height after it.
struct TakeoffInhibit {
    void Update() {
        if (OnGround() && AirspeedKt() > fromKt) set = true;
        if (RadioHeightFt() > untilFt || (OnGround() && AirspeedKt() < fromKt)) set = false;
    }

    double fromKt;
    double untilFt;
    bool set = false;
};

// It is heard at once, and again a while after each time that it has ended.
struct RepeatedMessage {
    void Update(bool wanted) {
        if (!wanted) return timer.Stop();
        if (timer.Running()) {
            timer.Tick();
            if (SoundPlaying(sound)) timer.Start(kRepeatTicks);
        } else {
            timer.Start(kRepeatTicks);
            PlaySound(sound);
        }
    }

    Sound sound;
    Countdown timer{};
};

bool g_OnApproach = false; // has been above the height of the alerts since takeoff
TakeoffInhibit g_CautionInhibit{80, 400};
TakeoffInhibit g_WarningInhibit{100, 50};
bool g_WindshearCautionActive = false;
bool g_WindshearWarningActive = false;
RepeatedMessage g_TakeoffWarning{Sound::WindshearAhead};
RepeatedMessage g_ApproachWarning{Sound::GoAroundWindshearAhead};
RepeatedMessage g_CautionMessage{Sound::MonitorRadarDisplay};

void ReadPrediction(const WeatherConnector& connector) {
    const auto read = [](const float* exported, double missing) {
        return exported && std::isfinite(*exported) ? *exported : missing;
    };
    g_WindshearPosition = {read(connector.windshearLatitude, kNoPosition.lat),
                           read(connector.windshearLongitude, kNoPosition.lon)};
    g_WindshearRange = read(connector.windshearRangeM, 0);
}

double OffHeadingLineNm(LatLon position) {
    const double trueHeading = g_IrsHeading - (g_HeadingReferenceMagnetic ? MagVarAt(g_PresentPosition) : 0);
    const LatLon ahead = DestinationPoint(g_PresentPosition, trueHeading, kFarthestNm);
    return std::abs(CrossTrackDistanceNm(g_PresentPosition, ahead, position));
}

WindshearAlert Threat() {
    const LatLon shear = g_WindshearPosition;
    const bool predicted = IsValidPosition(shear) && shear != LatLon{0, 0} && g_WindshearRange > 0;
    if (!predicted || RadioHeightFt() >= kAlertsBelowFt) return None;

    const double distanceNm = GreatCircleDistanceNm(g_PresentPosition, shear);
    const double offTrackDeg = std::abs(Wrap180(MagneticCourse(g_PresentPosition, shear) - g_IrsTrack));
    if (offTrackDeg >= kSectorHalfAngleDeg || distanceNm < kNearestNm || distanceNm > kFarthestNm) return None;

    const bool close = distanceNm < (g_OnApproach ? kApproachWarningNm : kFarthestNm);
    return close && OffHeadingLineNm(shear) < kWarningHalfWidthNm ? Warning : Caution;
}

// A new alert brings up the radar on both maps. One that is already shown changes its level even when inhibited.
void Raise(WindshearAlert level, bool& active, bool& otherActive, bool inhibited) {
    if (!active && !inhibited) {
        g_WindshearAlert = level;
        active = true;
        g_EfisTerrain.Fill(false);
        g_EfisWeather.Fill(true);
    }
    if (otherActive) g_WindshearAlert = level;
    otherActive = false;
}

// The alert and the latches that hold it back go together, so that a shear still ahead is announced again once the
// radar can see it.
void EndAlert() {
    g_WindshearAlert = None;
    g_WindshearCautionActive = g_WindshearWarningActive = false;
}

} // namespace

void UpdateWindshearAlert() {
    if (!g_Options.predictiveWindshear || !g_WeatherConnectorActive) {
        g_WindshearPosition = kNoPosition;
        g_WindshearRange = 0;
        g_OnApproach = false;
        return EndAlert();
    }

    ReadPrediction(*g_WeatherConnector);
    g_OnApproach = !OnGround() && (g_OnApproach || RadioHeightFt() > kAlertsBelowFt);
    g_CautionInhibit.Update();
    g_WarningInhibit.Update();
    switch (Threat()) {
        case None: return EndAlert();
        case Caution: return Raise(Caution, g_WindshearCautionActive, g_WindshearWarningActive, g_CautionInhibit.set);
        case Warning: return Raise(Warning, g_WindshearWarningActive, g_WindshearCautionActive, g_WarningInhibit.set);
    }
}

void RepeatWindshearAurals() {
    g_TakeoffWarning.Update(g_WindshearAlert == Warning && !g_OnApproach);
    g_ApproachWarning.Update(g_WindshearAlert == Warning && g_OnApproach);
    g_CautionMessage.Update(g_WindshearAlert == Caution);
}
