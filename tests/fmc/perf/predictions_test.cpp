#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "airframe/engine_model.h"
#include "cdu/exec_key.h"
#include "common/files.h"
#include "common/text.h"
#include "fmc/perf/constraint_propagation.h"
#include "fmc/perf/message_conditions.h"
#include "fmc/perf/prediction/constraints.h"
#include "fmc/perf/prediction/legs_by_tag.h"
#include "fmc/perf/prediction/route_measures.h"
#include "fmc/perf/prediction/run_state.h"
#include "fmc/perf/predictions.h"
#include "fmc/perf/rta.h"
#include "fmc/perf/uplink/wind_file.h"
#include "fmc/perf/uplinks.h"
#include "fmc/route/distances.h"
#include "fmc/route/editing.h"
#include "fmc/route/entries.h"
#include "fmc/route/route_lists.h"
#include "nav/geodesy.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/vnav.h"
#include "state/cdu/page.h"
#include "state/core/aircraft_position.h"
#include "state/nav/tuned_ils.h"
#include "state/nav/wind.h"
#include "state/overlays/weather_radar.h"
#include "state/pages/perf_factors.h"
#include "state/perf/cruise.h"
#include "state/perf/messages.h"
#include "state/perf/path_points.h"
#include "state/perf/perf_init.h"
#include "state/perf/prediction_run.h"
#include "state/perf/profile.h"
#include "state/perf/rta.h"
#include "state/route/fix_info.h"
#include "state/route/route.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/sim/radios.h"
#include "state/systems/equipment/radios.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"
#include "tests/support/cockpit.h"
#include "tests/support/fixture_files.h"
#include "tests/support/predictions.h"
#include "tests/support/routes.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

bool Posted(const std::string& text) {
    return std::ranges::all_of(g_FmcMessages, [&](const FmcMessageQueue& queue) {
        return std::ranges::any_of(queue, [&](const auto& texts) { return std::ranges::count(texts, text) > 0; });
    });
}

RouteLeg& Leg(const std::string& name, RouteList& route = g_ActiveRoute) {
    return *std::ranges::find(route, name, &RouteLeg::name);
}

class Predictions : public WithPredictions<Cockpit> {
protected:
    void Prepare(double fuelKg = 8000) { EnterPerfData({.fuelKg = fuelKg, .zeroFuelWeightKg = 52000}); }

    void PrepareUsualFlight(double fuelKg = 8000) {
        StartWithEnginesRunning();
        Prepare(fuelKg);
        LoadUsualRoute();
        Predict();
    }

    // The usual flight, 3 nm past its top of descent at that altitude, with the legs before it gone.
    void FlyPastTopOfDescent(double altitudeFt) {
        PrepareUsualFlight();
        const LatLon beyond = DestinationPoint(g_TopOfDescentPoint.position, 85, 3);
        while (g_ActiveRoute.First()->phase != LegPhase::Descent) g_ActiveRoute.Erase(*g_ActiveRoute.First());
        g_GuidanceRoute = g_ActiveRoute;
        Flight().latitude = beyond.lat;
        Flight().longitude = beyond.lon;
        Flight().altitudeFt = altitudeFt;
        Flight().airspeedKt = 260;
        Flight().onGround = false;
        RunTicks(2);
    }

    // In the cruise at FL350 on the usual route, that far along it before a point of its descent, with the legs behind
    // gone.
    void CruiseBefore(LatLon pointOfDescent, double beforeNm) {
        RouteLeg* leg = &*std::ranges::find(g_ActiveRoute, LegPhase::Descent, &RouteLeg::phase);
        LatLon place = pointOfDescent;
        double restNm = beforeNm;
        while (leg->prev && GreatCircleDistanceNm(leg->prev->fix, place) < restNm) {
            restNm -= GreatCircleDistanceNm(leg->prev->fix, place);
            place = leg->prev->fix;
            leg = leg->prev;
        }
        place = DestinationPoint(place, InitialCourse(place, leg->prev->fix), restNm);
        while (g_ActiveRoute.First() != leg) g_ActiveRoute.Erase(*g_ActiveRoute.First());
        g_GuidanceRoute = g_ActiveRoute;
        Flight().latitude = place.lat;
        Flight().longitude = place.lon;
        Flight().altitudeFt = 35000;
        Flight().airspeedKt = 260;
        Flight().onGround = false;
        RunTicks(2);
        g_FlightPhase = FlightPhase::Cruise;
    }

    // At FL350, with waypoints due north and no airport.
    void CruiseAlong(std::initializer_list<int> distancesNm) {
        StartInFlight(35000, 260);
        Prepare(15000);
        for (int nm : distancesNm) {
            g_ActiveRoute.Append(NewWaypointLeg("N" + std::to_string(nm), DestinationPoint(g_AircraftPosition, 0, nm)));
        }
        ActivateRoute();
        g_FlightPhase = FlightPhase::Cruise;
    }
};

TEST_F(Predictions, TheUsualFlightClimbsCruisesAndMeetsTheConstraintsOfItsDescent) {
    PrepareUsualFlight();
    EXPECT_GT(g_TopOfClimbPoint.distanceFlown, 50);
    EXPECT_GT(g_TopOfDescentPoint.distanceFlown, g_TopOfClimbPoint.distanceFlown);
    EXPECT_NEAR(g_EndOfDescentPoint.distanceFlown - g_TopOfDescentPoint.distanceFlown, 115, 30);
    EXPECT_NEAR(g_EndOfDescentPoint.time, 45 * 60, 10 * 60);
    EXPECT_NEAR(g_DestinationArrivalPoint.fuel, 6000, 800);
    EXPECT_EQ(g_EndOfDescentPoint.position, Leg("RW09").fix);
    EXPECT_GT(g_DescentPathPointCount, 0);

    for (const RouteLeg* leg = g_ActiveRoute.First()->next; leg->prev->kind != LegKind::ApproachEnd; leg = leg->next) {
        SCOPED_TRACE(leg->name);
        EXPECT_GT(leg->eta, leg->prev->eta);
        EXPECT_LT(leg->predFuel, leg->prev->predFuel);
        EXPECT_GE(leg->phase, leg->prev->phase);
        const auto atFix = std::ranges::find(g_PredictionTable, leg->tag, &PredictionPoint::tag);
        if (atFix == g_PredictionTable.end()) continue;
        EXPECT_LE(atFix->altitude, CeilingFt(*leg).value_or(35000) + 250);
        EXPECT_GE(atFix->altitude, FloorFt(*leg).value_or(0) - 250);
    }
    for (const PredictionPoint& step : g_PredictionTable) {
        if (step.altitude < 9500) {
            ASSERT_LE(step.targetCas, 240);
        }
    }
    EXPECT_FALSE(Posted("INSUFFICIENT FUEL") || Posted("USING RSV FUEL") || Posted("UNABLE CRZ ALT"));
}

// Close to the ground the profile flies the approach speed, or the speed that the runway's constraint asks for, and
// 20 kt more until it is stabilised.
TEST_F(Predictions, TheProfileKeepsToTheRunwaysSpeedConstraintCloseToTheGround) {
    StartWithEnginesRunning();
    Prepare();
    LoadUsualRoute();
    RouteLeg& runway = *g_ActiveRoute.Find(LegKind::ApproachEnd);
    runway.hasSpeed = true;
    runway.speedUnit = SpeedUnit::Knots;
    runway.speedKnots = 125;
    runway.speedType = SpeedType::At;
    Predict();

    ASSERT_FALSE(g_PredictionTable.empty());
    const double landingFt = g_PredictionTable.front().stepStartAltitude;
    int stabilised = 0;
    int before = 0;
    for (const PredictionPoint& step : g_PredictionTable) {
        const double heightFt = step.stepStartAltitude - landingFt;
        if (heightFt <= 1000) {
            EXPECT_LE(step.targetCas, 125) << heightFt << " ft";
            ++stabilised;
        } else if (heightFt < 2000) {
            EXPECT_LE(step.targetCas, 145) << heightFt << " ft";
            ++before;
        }
    }
    EXPECT_GT(stabilised, 0);
    EXPECT_GT(before, 0);
}

// The profile of the descent burns fuel as the same engines would in every variant, even where the forward prediction
// knows the variant's own.
TEST_F(Predictions, TheDescentProfileBurnsHalfAPoundAnHourForEachPoundOfThrust) {
    UseVariant(kVariant900ER);
    PrepareUsualFlight();
    ASSERT_GT(g_PredictionTable.size(), 100u);

    int aboveIdle = 0;
    for (std::size_t i = 1; i < g_PredictionTable.size(); ++i) {
        const PredictionPoint& step = g_PredictionTable[i];
        if (step.segment == ProfileSegment::Geometric) continue; // no longer at the altitude that burnt the fuel
        const Air stepEnd{step.altitude, step.temperature, IsaPressure(step.altitude) * 16};
        const double flowLbPerHour = std::abs(ComputeNetThrust(step.n1Percent, step.cas, stepEnd)) * 0.5;
        aboveIdle += flowLbPerHour > 900;
        const double burntKg = 2 * std::max(887.0, flowLbPerHour) * 3 / 3600 * 0.453597;
        EXPECT_NEAR(step.weight - g_PredictionTable[i - 1].weight, burntKg, burntKg * 0.01) << "step " << i;
    }
    EXPECT_GT(aboveIdle, 10);
}

// Forwards as a run goes, and backwards, which each time leads to a walk that began further on; and to points beyond
// the runway and at legs without a fix, which the walk does not reach.
TEST_F(Predictions, DistancesAlongARouteHeldStillAreThoseMeasuredAfresh) {
    StartWithEnginesRunning();
    Prepare();
    LoadUsualRoute();
    InsertDiscontinuity(g_ActiveRoute, Leg("BIRCH").prev, &Leg("BIRCH"));
    std::vector<const RouteLeg*> legs{nullptr};
    for (const RouteLeg& leg : g_ActiveRoute) legs.push_back(&leg);
    ASSERT_EQ(legs[3]->kind, LegKind::Discontinuity);
    ASSERT_FALSE(legs[3]->HasFix());

    constexpr double kToFirstNm = 7.3;
    constexpr double kIntoLegNm = 4.1;
    const auto measure = [&](const std::vector<const RouteLeg*>& order) {
        std::vector<double> distancesNm;
        for (const RouteLeg* first : order) {
            distancesNm.push_back(DistanceToDestinationNm(first, kToFirstNm));
            distancesNm.push_back(DistanceToDestinationNm(first, 0));
            if (!first) continue;
            for (const RouteLeg* leg : legs) {
                distancesNm.push_back(DistanceToPathPointNm(*first, kToFirstNm, leg, kIntoLegNm));
            }
        }
        return distancesNm;
    };
    for (const auto& order : {legs, std::vector(legs.rbegin(), legs.rend())}) {
        const std::vector<double> afreshNm = measure(order);
        const RouteHeldStill still;
        EXPECT_GT(DistanceToDestinationNm(legs[4], 0), 100);
        EXPECT_EQ(measure(order), afreshNm);
    }
}

// A hold of the route may take the lengths between fixes from the hold before, but measures again what has moved since.
TEST_F(Predictions, EachHoldOfTheRouteMeasuresAgainWhatMovedSinceTheHoldBefore) {
    StartWithEnginesRunning();
    Prepare();
    LoadUsualRoute();
    // From each leg in turn, as the ticks of a run go along the route, and then from the first again.
    const auto heldAsAfresh = [](const char* route) {
        std::vector<const RouteLeg*> firsts;
        for (const RouteLeg& leg : g_ActiveRoute) firsts.push_back(&leg);
        firsts.push_back(g_ActiveRoute.First());
        for (const RouteLeg* first : firsts) {
            const double afreshNm = DistanceToDestinationNm(first, 0);
            const RouteHeldStill still;
            EXPECT_EQ(DistanceToDestinationNm(first, 0), afreshNm) << route << " " << first->name;
        }
    };
    heldAsAfresh("usual");

    const double beforeNm = DistanceToDestinationNm(g_ActiveRoute.First(), 0);
    Leg("BIRCH").fix.lat += 0.5;
    ASSERT_NE(DistanceToDestinationNm(g_ActiveRoute.First(), 0), beforeNm);
    heldAsAfresh("with a fix moved");

    RouteLeg& arc = Leg("JUNEE");
    arc.pathType = PathType::RadiusArc;
    arc.turnDirection = TurnDirection::Right;
    arc.turnRadius = 10;
    arc.turnCentre = arc.fix;
    heldAsAfresh("with an arc");
}

// The distance that a run compares with the descent horizon at each step is the one measured afresh; it may say that it
// is beyond instead only when it is. A radius arc measured from a course of -3600 degrees is nearly 600 nm less than
// nothing, which a sum taken only part of the way would not see.
TEST_F(Predictions, ADistanceComparedWithALimitIsTheOneMeasuredAfreshOrSurelyBeyondIt) {
    StartWithEnginesRunning();
    Prepare();
    LoadUsualRoute();
    std::vector<const RouteLeg*> legs{nullptr};
    for (const RouteLeg& leg : g_ActiveRoute) legs.push_back(&leg);
    constexpr double kToLegNm = 3.7;
    const auto compare = [&](const char* route) {
        for (const RouteLeg* leg : legs) {
            const double afreshNm = kToLegNm + DistanceToDestinationNm(leg, 0);
            for (const double limitNm : {0.0, 10.0, afreshNm - 1, afreshNm, afreshNm + 1, 1000.0}) {
                for (const bool held : {false, true}) {
                    std::optional<RouteHeldStill> still;
                    if (held) still.emplace();
                    const std::optional<double> distanceNm = DistanceToDestinationWithin(leg).Nm(kToLegNm, limitNm);
                    if (distanceNm) {
                        EXPECT_EQ(*distanceNm, afreshNm) << route << " " << (leg ? leg->name : "-") << " " << limitNm;
                    } else {
                        EXPECT_GT(afreshNm, limitNm) << route << " " << (leg ? leg->name : "-") << " " << held;
                    }
                }
            }
        }
    };
    compare("usual");
    {
        const RouteHeldStill still;
        EXPECT_EQ(DistanceToDestinationWithin(legs[1]).Nm(kToLegNm, 10), std::nullopt) << "measured part of the way";
    }

    RouteLeg& arc = Leg("JUNEE");
    ASSERT_TRUE(arc.prev && arc.prev->HasFix());
    arc.prev->course = 0;
    arc.course = -3600;
    arc.pathType = PathType::RadiusArc;
    arc.turnDirection = TurnDirection::Right;
    arc.turnRadius = 10;
    arc.turnCentre = arc.fix;
    ASSERT_LT(DistanceToDestinationNm(arc.prev, 0), DistanceToDestinationNm(&arc, 0) - 500);
    compare("with an arc less than nothing");
}

// A copy of a leg keeps its tag, so a route may hold two legs with one tag: the first is the one that counts.
TEST_F(Predictions, LegsLookedUpByTagAreThoseThatTheRouteFindsFirst) {
    StartWithEnginesRunning();
    Prepare();
    LoadUsualRoute();
    RouteLeg& copy = g_ActiveRoute.Append(Leg("CEDAR"));
    LegsByTag legs;
    for (RouteLeg& leg : g_ActiveRoute) EXPECT_EQ(legs.Find(leg.tag), g_ActiveRoute.Find(leg.tag)) << leg.name;
    EXPECT_NE(legs.Find(copy.tag), &copy);
    EXPECT_EQ(legs.Find(LegTag::None), nullptr);
}

TEST_F(Predictions, TooLittleFuelIsAnnouncedOnBothCdus) {
    PrepareUsualFlight(1000);
    EXPECT_EQ(g_DestinationArrivalPoint.fuel, kNoValue);
    for (Side cdu : kSides) EXPECT_EQ(Scratchpad(cdu), "INSUFFICIENT FUEL");
    EXPECT_FALSE(Posted("USING RSV FUEL"));

    g_FmcFuel.active = 3400;
    Predict();
    EXPECT_FALSE(Posted("INSUFFICIENT FUEL"));
    EXPECT_TRUE(Posted("USING RSV FUEL"));
}

TEST_F(Predictions, ARunSurvivesAnExecAndTheLossOfItsLeg) {
    PrepareUsualFlight();
    const int arrival = g_DestinationArrivalPoint.time;
    g_PredictionStepSetting = 99; // one step a tick
    RequestNewPredictions();
    RunTicks(2);
    g_ActiveRoute.Erase(*g_ActiveRoute.First());
    RunTicks(2);
    ASSERT_TRUE(g_PredictionRunActive);

    g_PredictionStepSetting = -99;
    RouteList& modified = BeginRouteEdit(Side::Left);
    modified.Erase(Leg("MID", modified));
    ExecuteModifications(Side::Left);
    Predict();
    EXPECT_NEAR(g_DestinationArrivalPoint.time, arrival, 120);
}

TEST_F(Predictions, PassingTheTopOfDescentBeginsTheDescent) {
    FlyPastTopOfDescent(35000);
    g_FlightPhase = FlightPhase::Cruise;
    ShowPage(Side::Right, PageFamily::Crz);
    Predict();
    EXPECT_EQ(g_FlightPhase, FlightPhase::Descent);
    EXPECT_EQ(g_TopOfDescentPoint.time, kEventPassed);
    EXPECT_EQ(g_DisplayedTopOfDescentNm, kNoValue);
    EXPECT_EQ(g_CduPageFamily[Side::Right], PageFamily::Des);
}

// PERF INIT's cruise wind, entered with the first cruise altitude, has no cruise leg to go to at that EXEC: the legs
// learn their phase from the run that the EXEC asks for.
TEST_F(Predictions, ACruiseWindComesToTheCruiseLegsWithTheFirstCruiseAltitude) {
    StartWithEnginesRunning();
    EnterPerfData({.fuelKg = 8000, .zeroFuelWeightKg = 52000, .cruiseFt = kNoValue});
    LoadUsualRoute();
    Cdu("INITREF 6L 3L '250' 1R '270/50' 2R EXEC");
    Predict();

    const auto cruiseWinds = [] {
        std::vector<std::pair<int, int>> winds;
        for (const RouteLeg& leg : g_ActiveRoute) {
            if (leg.phase == LegPhase::Cruise) winds.emplace_back(leg.winds[0].direction, leg.winds[0].speed);
        }
        return winds;
    };
    ASSERT_THAT(cruiseWinds(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(cruiseWinds(), testing::Each(testing::Pair(270, 50)));
    Cdu("LEGS 6R");
    std::string rteData;
    for (int page = 0; page < 3; ++page, Cdu("NEXT")) {
        for (const std::string& row : CduScreen()) rteData += row + '\n';
    }
    EXPECT_TRUE(Contains(rteData, "270°/ 50")) << rteData;
    EXPECT_FALSE(Contains(rteData, "---°/---")) << rteData;

    // With the wind given, the runs come at their period of 200 ticks again: no run asks for another.
    int runsOrdered = 0;
    for (int tick = 0; tick < 1000; ++tick) {
        RunTicks(1);
        runsOrdered += g_PredictionTickCounter == 0;
    }
    EXPECT_LE(runsOrdered, 5);

    // The wind is from behind all the way: along the 120 nm of the cruise, some 90 s earlier than without it.
    const int withWind = g_DestinationArrivalPoint.time;
    Cdu("INITREF 6L 3L DEL 2R EXEC");
    Predict();
    EXPECT_THAT(cruiseWinds(), testing::Each(testing::Pair(kNoValue, kNoValue)));
    EXPECT_GT(g_DestinationArrivalPoint.time - withWind, 60);
}

// The ILS comes up within 50 nm of the top of descent, as the last run found it; not while each run counts down to it.
TEST_F(Predictions, TheIlsIsTunedWithinFiftyMilesOfTheTopOfDescentAndNotBefore) {
    constexpr int kIls = 0x1030;
    options.autoRadioTuning = 1;
    PrepareUsualFlight();
    ASSERT_EQ(g_TunedIlsFrequency, "110.30");
    const LatLon topOfDescent = g_TopOfDescentPoint.position;
    for (double beforeNm : {60, 40}) {
        SCOPED_TRACE(beforeNm);
        CruiseBefore(topOfDescent, beforeNm);
        Predict();
        RunTicks(2);
        EXPECT_NEAR(g_TopOfDescentPoint.distanceFlown, beforeNm, 5);
        ASSERT_GT(RouteDistanceToRunwayNm(GreatCircleDistanceNm(g_PresentPosition, g_ActiveRoute.First()->fix)), 150);
        for (Side radio : kSides) EXPECT_EQ(NavFrequencyBcd(radio) == kIls, beforeNm < 50) << Index(radio);
    }
}

// Placed past the top of descent far below the path, as after a descent by V/S or a direct to a fix low on the profile,
// or after a descent begun early, which VNAV flies down to the MCP altitude.
class BelowThePath : public Predictions {
protected:
    void DescendFrom(double altitudeFt, bool begunEarly, int mcpAltitudeFt) {
        FlyPastTopOfDescent(altitudeFt);
        g_FlightPhase = FlightPhase::Descent;
        g_VnavEarlyDescent = begunEarly;
        Send(CommandId::SetMcpAltitude, mcpAltitudeFt);
        Predict();
    }

    // Down the route to the runway, fix by fix.
    static std::vector<int> PredictedAltitudes() {
        std::vector<int> altitudesFt;
        for (const RouteLeg& leg : g_ActiveRoute) {
            if (leg.kind == LegKind::Hold || !leg.HasFix()) continue;
            altitudesFt.push_back(leg.predAltitude);
            if (leg.kind == LegKind::ApproachEnd) break;
        }
        return altitudesFt;
    }
};

TEST_F(BelowThePath, TheDescentHoldsItsAltitudeUntilThePathComesDownToIt) {
    DescendFrom(15000, /*begunEarly=*/false, 0);
    const std::vector<int> altitudesFt = PredictedAltitudes();
    ASSERT_GT(altitudesFt.size(), 3u);
    EXPECT_EQ(altitudesFt[0], 15000);
    EXPECT_TRUE(std::ranges::is_sorted(altitudesFt, std::ranges::greater())) << testing::PrintToString(altitudesFt);
}

TEST_F(BelowThePath, AnEarlyDescentGoesDownToTheMcpAltitudeAndLevelsThere) {
    DescendFrom(15000, /*begunEarly=*/true, 13000);
    const std::vector<int> altitudesFt = PredictedAltitudes();
    ASSERT_GT(altitudesFt.size(), 3u);
    EXPECT_LT(altitudesFt[0], 15000);
    EXPECT_GE(altitudesFt[0], 13000);
    EXPECT_TRUE(std::ranges::is_sorted(altitudesFt, std::ranges::greater())) << testing::PrintToString(altitudesFt);
    EXPECT_THAT(altitudesFt, testing::Contains(13000));
}

TEST_F(Predictions, AWaypointStepRaisesTheCruise) {
    CruiseAlong({100, 300, 900});
    Leg("N100").altType = AltType::Step;
    Leg("N100").altUpper = 37000;
    Predict();
    EXPECT_NEAR(g_StepClimbPoints[0].distanceFlown, 100, 1);
    EXPECT_EQ(g_CruiseClimbPoints[0].altitude, 37000);
    EXPECT_EQ(Leg("N300").predAltitude, 37000);
    EXPECT_EQ(Leg("N300").speedUnit, SpeedUnit::Mach);
}

// VNAV comes down from FL350 to FL310 at 1000 ft/min: near four minutes, where an idle descent takes less than two.
TEST_F(Predictions, ADescentToALowerCruiseLevelIsPredictedAtTheRateThatVnavFlies) {
    CruiseAlong({100, 900});
    g_CruiseAltitude.active = 31000;
    Predict();
    ASSERT_EQ(g_CruiseDescentPoints[0].altitude, 31000);
    EXPECT_NEAR(g_CruiseDescentPoints[0].time, 3800 / 1000.0 * 60 * 0.98, 15);
    EXPECT_EQ(Leg("N100").predAltitude, 31000);
}

// Such a constraint holds its altitude as the lower value, and leaves the upper one empty.
TEST_F(Predictions, TheEndOfDescentAtAnAtOrAboveConstraintIsAtThePredictedAltitude) {
    CruiseAlong({100, 300});
    Leg("N300").altType = AltType::AtOrAbove;
    Leg("N300").altLower = 20000;
    Predict();
    EXPECT_EQ(g_EndOfDescentPoint.position, Leg("N300").fix);
    EXPECT_GE(g_EndOfDescentPoint.altitude, 20000);
    EXPECT_EQ(g_EndOfDescentPoint.altitude, Leg("N300").predAltitude);
}

// Even when the run before it was cut short on its way direct to the runway.
TEST_F(Predictions, ARunBegunOnALegFliesTheRoute) {
    PrepareUsualFlight();
    g_PredDirectToDestination = true;
    RequestNewPredictions();
    RunTicks(1);
    ASSERT_TRUE(g_PredictionRunActive);
    EXPECT_FALSE(g_PredDirectToDestination);
}

TEST_F(Predictions, WaitingInAHoldDelaysWhatFollowsItButNotItsFix) {
    CruiseAlong({40, 300});
    Predict();
    const int arrivalAtFix = Leg("N40").eta;
    const int arrivalAtEnd = Leg("N300").eta;

    RouteLeg& fix = Leg("N40");
    InsertHold(Side::Left, &fix, "N40", fix.fix);
    fix.next->hold->efcTime = ZuluSecondsOfDay() + 1800;
    Predict();
    EXPECT_NEAR(fix.eta, arrivalAtFix, 5);
    EXPECT_GT(Leg("N300").eta, arrivalAtEnd + 1400);
}

TEST_F(Predictions, AFixInfoCrossingAheadIsGivenItsPredictedTimeDistanceAndAltitude) {
    CruiseAlong({100, 300, 600});
    FixInfoRecord& east = g_FixInfo[0];
    east.fixName = "EAST";
    east.position = DestinationPoint(DestinationPoint(g_AircraftPosition, 0, 200), 90, 30);
    east.entries[0].radial = 270;
    east.entries[0].radialEntered = true;
    FixInfoRecord& unused = g_FixInfo[1];
    unused.entries[0].eta = unused.abeam.eta = 100;
    unused.entries[0].distanceToGo = unused.abeam.distanceToGo = 10;
    Predict();

    for (const FixInfoRadial* crossing : {&east.entries[0], &east.abeam}) {
        EXPECT_EQ(crossing->leg, Leg("N300").tag);
        // Noted at the end of the step that passes it.
        EXPECT_GT(crossing->distanceToGo, 199);
        EXPECT_LT(crossing->distanceToGo, 205);
        EXPECT_NEAR(crossing->eta, Leg("N100").eta + (Leg("N300").eta - Leg("N100").eta) / 2, 30);
        EXPECT_NEAR(crossing->altitude, 35000, 100);
    }
    EXPECT_EQ(east.entries[1].eta, kNoValue) << "nothing entered";
    for (const FixInfoRadial* crossing : {&unused.entries[0], &unused.abeam}) {
        EXPECT_EQ(crossing->eta, kNoValue);
        EXPECT_EQ(crossing->distanceToGo, kNoValue);
        EXPECT_EQ(crossing->altitude, kNoAltitude);
    }

    // A record cleared while a run goes on loses its crossings at the next tick, still on the leg before them.
    RequestNewPredictions();
    RunTicks(1);
    ASSERT_TRUE(g_PredictionRunActive);
    ASSERT_EQ(g_PredLeg, Leg("N100").tag);
    east.fixName.clear();
    RunTicks(1);
    EXPECT_EQ(east.entries[0].eta, kNoValue);
    EXPECT_EQ(east.entries[0].distanceToGo, kNoValue);
    EXPECT_EQ(east.entries[0].altitude, kNoAltitude);
}

TEST_F(Predictions, AnRtaAfterMidnightAsksForTheSpeedThatMeetsIt) {
    CruiseAlong({100, 900});
    Predict();
    for (const auto& [token, value] :
         {std::pair{Token::ZuluHour, 23}, {Token::ZuluMinute, 50}, {Token::ZuluSecond, 30}}) {
        Hold(token, value);
    }
    RunTicks(1);
    g_RtaWaypointIdent.active = "N100";
    g_RtaTime.active = 5 * 60;
    g_RtaTimeKind.active = RtaTimeKind::At;
    Hold(Token::ZuluSecond, 0);
    RunTicks(1);
    EXPECT_NEAR(g_RtaTargetSpeed.active, 400, 0.1);
    EXPECT_EQ(g_CruiseSpeedMode.active, CruiseSpeedMode::Rta);
    EXPECT_NEAR(g_RtaEarliestTime.active, 100 / (0.82 * 576.4) * 3600, 2);

    Leg("N100").etaCorrection = (23 * 60 + 50) * 60;
    for (const auto& [eta, check] : {std::pair{930, RtaCheck::Achievable}, {931, RtaCheck::Unachievable}}) {
        Leg("N100").eta = eta;
        g_RtaCheckCountdown.Start(1);
        UpdateRta();
        EXPECT_EQ(RtaCheckOfThisTick(), check);
    }

    g_ActiveRoute.Erase(Leg("N100"));
    RunTicks(1);
    EXPECT_EQ(g_CruiseSpeedMode.active, CruiseSpeedMode::Econ);
    EXPECT_TRUE(Posted("SELECT MODE AFTER RTA"));
}

// Once the takeoff roll and the lift-off are a minute behind, a run whose top of descent comes too soon after its top
// of climb tells of it there, whatever the executive's own look at the same times has come to.
TEST_F(Predictions, TheTopOfDescentTellsOfATooShortCruiseOnceTheTakeoffIsBehind) {
    StartWithEnginesRunning();
    Prepare();
    LoadUsualRoute();
    const auto runToTheEnd = [] {
        g_DescentTableBuilt = false;
        g_PredictionRunActive = StartPredictionRun();
        while (g_PredictionRunActive) ContinuePredictionRun();
    };
    const auto toldAtTheTopOfDescent = [&] {
        g_MinCruiseTime = 60;
        g_UnableCrzAltPosted = false;
        g_UnableCrzAltHoldoff.Stop();
        for (FmcMessageQueue& queue : g_FmcMessages) queue = {};
        runToTheEnd();
        g_MinCruiseTime = 1;
        return Posted("UNABLE CRZ ALT");
    };

    Flight().airspeedKt = 70;
    RunTicks(1);
    EXPECT_EQ(g_TakeoffRollTicks, kNoTakeoffRoll);
    Flight().airspeedKt = 100;
    RunTicks(Minutes(2));
    EXPECT_NEAR(g_TakeoffRollTicks, Minutes(2), Seconds(1));
    EXPECT_FALSE(toldAtTheTopOfDescent());

    Flight().onGround = false;
    Flight().altitudeFt = 3000;
    Flight().airspeedKt = 200;
    RunTicks(Minutes(1));
    EXPECT_NEAR(g_TakeoffRollTicks, Minutes(3), Seconds(1));
    EXPECT_TRUE(toldAtTheTopOfDescent());
}

TEST_F(Predictions, MessagesWithADelayKeepToIt) {
    PrepareUsualFlight();
    const auto ticksUntil = [](const char* text) {
        int ticks = 0;
        for (; ticks < 1000 && !Posted(text); ++ticks) UpdateFmcMessageConditions();
        return ticks;
    };
    g_TopOfDescentPoint.time = g_TopOfClimbPoint.time + 60;
    EXPECT_EQ(ticksUntil("UNABLE CRZ ALT"), 272);

    Sim(Token::OnGround).value = 0;
    g_PitchMode = PitchMode::Vnav;
    g_VnavTargetSpeed = 250;
    g_SpeedTrend = -1;
    EXPECT_EQ(ticksUntil("THRUST REQUIRED"), 90);
    UpdateFmcMessageConditions();
    g_SpeedTrend = 0;
    UpdateFmcMessageConditions();
    EXPECT_TRUE(Posted("THRUST REQUIRED"));
    Sim(Token::Airspeed).value = 235;
    UpdateFmcMessageConditions();
    EXPECT_FALSE(Posted("THRUST REQUIRED"));
}

class Uplinks : public Predictions {
protected:
    static constexpr char kFile[] = R"(.\Vyrn\wx\currentflightplanwx.txt)";

    // The levels of 34000 and 39000 ft have the given groups; the others a wind of 270/40.
    static std::string Waypoint(const std::string& name, const std::string& around35000 = "270@40(-50) 270@40(-50)") {
        std::string low;
        for (int i = 0; i < 6; ++i) low += "\t270@40(-10)";
        return name + low + "\r\n    " + around35000 + " 270@40(-56) 270@40(-56)\r\n";
    }

    void UseFile() {
        options.acarsWeather = AcarsWeatherSource::FsgrwFile;
        PrepareUsualFlight();
        ASSERT_FALSE(g_AcarsFailed);
    }
};

TEST_F(Uplinks, CruiseWindsAndForecastsComeFromTheFile) {
    UseFile();
    Leg("DOVER").phase = Leg("MID").phase = LegPhase::Cruise;
    g_Reserves.active = kNoValue; // so that no prediction changes that
    ASSERT_TRUE(WriteFixture(kFile, Waypoint("DOVER", "350@50(-50) 040@100(-55)") +
                                        Waypoint("MID", "27@35(-40) 270@5(-50)") + Waypoint("TOD") + Waypoint("KBBB")));

    StartUplink(Side::Left, UplinkKind::CruiseWinds);
    EXPECT_EQ(RunUntil([] { return Posted("CRZ WIND UPLINK READY"); }), 126 + 180);
    StartUplink(Side::Right, UplinkKind::DescentForecasts);
    RunSeconds(25);
    EXPECT_FALSE(Posted("FORECASTS UPLINK READY"));

    LoadUplink(Side::Left, UplinkKind::CruiseWinds);
    EXPECT_EQ(RunUntil([] { return Posted("CRZ WIND FL350 UPLINK"); }), 90);
    EXPECT_THAT(Leg("DOVER", g_ModRoute).winds[0], FieldsAre(35000, 0, 60, testing::_, true));
    EXPECT_EQ(Leg("DOVER", g_ModRoute).temperature, -51);
    // A level whose direction could not be read is calm: a fifth of the way to 270/5.
    EXPECT_THAT(Leg("MID", g_ModRoute).winds[0], FieldsAre(35000, 342, 1, testing::_, true));

    ExecuteModifications(Side::Left);
    EXPECT_EQ(RunUntil([] { return Posted("FORECASTS UPLINK READY"); }), 17);
    LoadUplink(Side::Right, UplinkKind::DescentForecasts);
    RunTicks(5);
    EXPECT_THAT(g_DescentForecasts.mod,
                ElementsAre(FieldsAre(9000, 270, 40), FieldsAre(18000, 270, 40), FieldsAre(26000, 270, 40)));
}

TEST_F(Uplinks, AMissingFileIsInvalidAndAGarbledOneHasNoWinds) {
    UseFile();
    RemoveFile(kFile);
    StartUplink(Side::Left, UplinkKind::CruiseWinds);
    RunUntil([] { return Posted("INVALID CRZ WIND UPLINK"); });
    for (UplinkState state : g_CrzWindUplinkState) EXPECT_EQ(state, UplinkState::None);

    ASSERT_TRUE(WriteFixture(kFile, "@(\r\r\n@@" + std::string(9000, '@') + "\xff\r"));
    StartUplink(Side::Left, UplinkKind::CruiseWinds);
    RunUntil([] { return Posted("CRZ WIND UPLINK READY"); });
    LoadUplink(Side::Left, UplinkKind::CruiseWinds);
    RunSeconds(6);
    for (const RouteLeg& leg : g_ModRoute) EXPECT_FALSE(leg.winds[0].entered);

    const WindUplinkList list = ParseWindFile(Waypoint("A", "27@35(-40) 270@5(+12)") + Waypoint("B", "270@5(+12)"), 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_THAT(list[0].levels[6], FieldsAre(34000, -40, kUnreadWind, 35));
    EXPECT_THAT(list[0].levels[7], FieldsAre(39000, 12, 270, 5));
}

TEST(UplinkNotice, GivesTheCruiseLevelInThreeDigits) {
    const std::tuple<int, int, const char*> cases[] = {{35000, 18000, "FL350"},
                                                       {9000, 5000, "FL090"},
                                                       {800, 500, "FL008"},
                                                       {4000, 5000, "4000"},
                                                       {4996, 5000, "5000"}};
    for (const auto& [cruiseFt, transitionFt, text] : cases) {
        g_CruiseAltitude.active = cruiseFt;
        g_TransitionAltitude.active = transitionFt;
        EXPECT_EQ(CruiseLevelText(), text) << cruiseFt;
    }
}

TEST_F(Uplinks, TheWeatherEngineAnswersAtOnce) {
    CruiseAlong({100, 900});
    Predict();
    Host().weather.windDirectionDeg = 250;
    Host().weather.windSpeedKt = 80;
    g_WeatherConnectorActive = true;
    StartUplink(Side::Right, UplinkKind::CruiseWinds);
    EXPECT_LE(RunUntil([] { return Posted("CRZ WIND UPLINK READY"); }), 2);
    LoadUplink(Side::Right, UplinkKind::CruiseWinds);
    RunSeconds(5);
    EXPECT_THAT(Leg("N100", g_ModRoute).winds[0], FieldsAre(35000, 250, 80, testing::_, true));
}

RouteLeg& AddLeg(RouteList& route, SegmentSource segment, LegPhase phase, int knots = 0) {
    RouteLeg& leg = route.Append({});
    leg.segment = segment;
    leg.phase = phase;
    leg.hasSpeed = knots > 0;
    leg.speedKnots = knots;
    return leg;
}

TEST(ConstraintPropagation, SpeedsReachBackInTheClimbAndOnInTheDescent) {
    for (int knots : {0, 210, 0}) AddLeg(g_ActiveRoute, SegmentSource::Sid, LegPhase::Climb, knots);
    for (int knots : {180, 0, 220}) AddLeg(g_ActiveRoute, SegmentSource::Star, LegPhase::Descent, knots);
    AddLeg(g_ActiveRoute, SegmentSource::Approach, LegPhase::Descent).kind = LegKind::ApproachEnd;
    AddLeg(g_ModRoute, SegmentSource::ByHand, LegPhase::Cruise);
    PropagateSpeedConstraints();

    std::vector<double> speeds;
    for (const RouteLeg& leg : g_ActiveRoute) speeds.push_back(leg.legSpeed);
    EXPECT_THAT(speeds, ElementsAre(210, 210, 0, 180, 220, 220, 0));
    EXPECT_EQ(g_ModRoute.First()->legSpeed, 0);
}

TEST(ConstraintPropagation, TheLowestArrivalLegEndsTheDescentUnlessItIsAHold) {
    for (const LegKind lowest : {LegKind::Star, LegKind::Hold}) {
        g_ActiveRoute.Clear();
        for (int altitudeFt : {5000, 3000, 4000}) {
            RouteLeg& leg = AddLeg(g_ActiveRoute, SegmentSource::Star, LegPhase::Descent);
            leg.altType = AltType::At;
            leg.altUpper = altitudeFt;
        }
        g_ActiveRoute.First()->next->kind = lowest;
        MarkLastApproachLeg();
        EXPECT_EQ(g_ActiveRoute.Find(LegKind::ApproachEnd)->altUpper, lowest == LegKind::Hold ? 5000 : 3000);
    }
}

} // namespace
