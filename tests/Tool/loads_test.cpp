/*
 * Checks how loads are planned and written: seats, holds and tanks for each variant in g_LoadPlan,
 * the weight and balance computed from them, random payloads, and the update of the simulator's
 * files. Most tests show a variant in a LoadPlanner, change its load by clicks, percentages or
 * payload commands, and read the result from the planner or g_LoadPlan. WriteSimulatorFiles then
 * carries changed loads into the files. Random loads rest on fixed seeds, so the number and order
 * of draws are part of what is checked.
 */
#include "Tool/loads/load_planner.h"
#include "Tool/loads/seat_map.h"
#include "Tool/loads/stations.h"
#include "tests/Tool/hangar.h"

namespace rigwright {
namespace {

using enum Store;
using enum Variant;
using Payload = LoadPlanner::Payload;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LoadPlanning : public Hangar {
protected:
    // Leaving the edit is needed, because entering text alone does not yet put fuel in a tank.
    void Type(Store store, const char* text) {
        planner.EnterPercentage(store, text);
        planner.LeavePercentage(store);
    }

    LoadPlanner planner{1234}; // draws 4068, 213, 12761, 8758
};

TEST_F(LoadPlanning, AnEmptyAircraftCarriesItsCrew) {
    planner.ShowVariantLoads(Bbj3);
    const LoadTexts texts = planner.Texts();
    // The kilograms are reckoned at 0.4536 to the pound: 95480 × 0.4536 = 43309.7, shown as 43310.
    EXPECT_THAT(texts.pounds.items, ElementsAre("94580 lbs", "900 lbs", "0 lbs", "95480 lbs", "0 lbs", "95480 lbs"));
    EXPECT_EQ(texts.kilograms[WeightRow::Gross], "43310 kgs");
    EXPECT_EQ(texts.centreOfGravity, "23.4%");
    EXPECT_EQ(texts.warning, "");
    EXPECT_NEAR(ComputeCgPercentMac(B600, {}), 23.96, 0.005);
    VariantLoad fuelled;
    fuelled.kg[FuelLeft] = 1000;
    EXPECT_NEAR(ComputeCgPercentMac(B600, fuelled), 23.96 + 0.35, 0.01);
}

TEST_F(LoadPlanning, AFullAircraftIsWarnedOfAndWritten) {
    Install(B800, "[weight_and_balance]\n// pounds\nempty_weight = 1\n\n[Engine]\n");
    planner.ShowVariantLoads(B800);
    planner.LoadPayload(Payload::Full);
    for (Store tank : kTanks) Type(tank, "100");
    EXPECT_EQ(planner.Texts().centreOfGravity, "38.3%");
    EXPECT_EQ(planner.Texts().warning,
              "Warning:\n13867 lbs (6290 kgs) over max gross weight ! \nThe CG should between 13% and 33% ! "
              "\n6700 lbs (3039 kgs) over max zero fuel weight !");

    const UpdateResult result = WriteSimulatorFiles(Fs2CrewMode::Off);
    EXPECT_TRUE(result.anythingNew);
    EXPECT_THAT(result.problems, IsEmpty());
    // The file's comment and its other section must survive. empty_weight is replaced where it
    // stands, and the stations, numbered 0 to 7, go in before the blank line that ends the
    // section.
    EXPECT_THAT(
        Read(ConfigPath(B800)),
        HasSubstr("// pounds\nempty_weight = 91300.00\nstation_load.0=\"150.00,\t49.00,\t-1.50,\t0.00,\tPilot\""));
    EXPECT_THAT(
        Read(ConfigPath(B800)),
        EndsWith("7=\"10700.00,\t-24.00,\t0.00,\t-4.00,\tAft Baggage\"\nmax_number_of_stations=8\n\n[Engine]\n"));
    EXPECT_THAT(Read(g_ToolPaths.loadFile),
                EndsWith("Seat27=111111\r\nCargoFWD=3538\r\nCargoAFT=4854\r\nFuelLeft=3915\r\nFuelCenter=13066\r\n"
                         "FuelRight=3915\r\nLoadFuel=1\r\n[FS2Crew]\r\nEnable=0\r\n"));
    EXPECT_FALSE(WriteSimulatorFiles(Fs2CrewMode::Off).anythingNew);
}

TEST_F(LoadPlanning, TheTwoSidesOfTheAisleAreAveragedApart) {
    const LoadStation firstClass = ComputeStations(B600, {.seats = 0b111})[3];
    EXPECT_DOUBLE_EQ(firstClass.weight, 600);
    EXPECT_DOUBLE_EQ(firstClass.longitudinal, 21);
    EXPECT_NEAR(firstClass.lateral, 0.375, 1e-9);
    EXPECT_DOUBLE_EQ(ComputeStations(Bbj2, {})[6].lateral, -1);
}

TEST_F(LoadPlanning, EverySeatIsUnderThePointerWhereItIsDrawnAndCarriesWeight) {
    // Drawn seats and seats that carry weight are counted apart, since they can differ: B900 draws
    // 177, but 180 weigh something once every bit is set.
    const EnumArray<Variant, int> onMap{{108, 126, 0, 38, 160, 177, 174, 43, 15, 32}};
    const EnumArray<Variant, int> weighed{{108, 126, 0, 40, 160, 180, 180, 56, 21, 44}};
    const EnumArray<Variant, int> stations{{8, 8, 12, 7, 8, 8, 8, 9, 9, 10}};
    for (Variant variant : kValuesOf<Variant>) {
        SCOPED_TRACE(ModelName(variant));
        VariantLoad& load = g_LoadPlan[variant];
        const auto seatsWeighed = [&] {
            return ToPounds(CrewPassengerWeightKg(variant, load) - CrewPassengerWeightKg(variant, {})) / 200;
        };
        planner.ShowVariantLoads(variant);
        for (const MapSeat& seat : SeatMapOf(variant)) {
            // Each marker's centre is clicked once. If two seats answered to the same point, the
            // second click would empty the first seat again and the count would be wrong.
            const double x = kCabinPicture.x + seat.marker.x + seat.marker.width / 2.0;
            planner.Click(x * 807 / 922, kCabinPicture.y + seat.marker.y + seat.marker.height / 2.0);
            EXPECT_TRUE(load.seats[seat.position]) << seat.position;
        }
        EXPECT_EQ(CountPassengers(load), onMap[variant]);
        EXPECT_NEAR(seatsWeighed(), onMap[variant], 1e-6);
        load.seats.set();
        EXPECT_NEAR(seatsWeighed(), weighed[variant], 1e-6);
        EXPECT_EQ(std::ssize(ComputeStations(variant, load)), stations[variant]);
    }
}

TEST_F(LoadPlanning, AClickOnASharedEdgeOrAboveTheCabinFindsTheSeatThatAnswersIt) {
    struct Case {
        Variant variant;
        double x, y;
        int position; // -1: nobody is seated
    };
    for (const Case& c : std::initializer_list<Case>{{B600, 120, 240, 2}, // the upper seat wins the edge
                                                     {B800, 70, 90, 6},   // row 1 answers from well above the picture
                                                     {B800, 130, 160, 19},
                                                     {B800, 775, 140, 162},
                                                     {B800, 775.5, 140, -1}, // the last row stops short of its pitch
                                                     {B900ER, 765, 140, 29 * 6},
                                                     {B900ER, 766, 140, -1},
                                                     {B700, 163, 150, -1}, // between two rows
                                                     {B700ER, 680, 240, 36},
                                                     {Bbj3, 700, 160, 43}}) {
        SCOPED_TRACE(Format("%s at %.1f, %.1f", ModelName(c.variant).c_str(), c.x, c.y));
        VariantLoad& load = g_LoadPlan[c.variant];
        planner.ShowVariantLoads(c.variant);
        // Showing a variant can itself mark its load as changed, so the flag is cleared to see
        // only what the click does.
        load.changed = false;
        planner.Click(c.x, c.y);
        EXPECT_EQ(load.seats.count(), c.position < 0 ? 0u : 1u);
        if (c.position >= 0) {
            EXPECT_TRUE(load.seats[c.position]);
        }
        EXPECT_EQ(load.changed, c.position >= 0);
        planner.Click(c.x, c.y);
        EXPECT_TRUE(load.seats.none()) << "a second click empties the seat again";
    }
}

TEST_F(LoadPlanning, AClickFillsACompartmentToItsHeight) {
    const VariantLoad& load = g_LoadPlan[B700C];
    planner.ShowVariantLoads(B700C);
    planner.Click(400, 380);
    planner.Click(450.1, 362);
    planner.Click(100, 380.5);
    planner.Click(156, 200.5);
    EXPECT_DOUBLE_EQ(load.kg[CargoAft], 3341.5);
    EXPECT_DOUBLE_EQ(load.kg[CargoFwd], 0.49 * 3538.08);
    // This text counts the main deck without the holds. One click there loaded two neighbouring
    // positions with about 2515 kg each, some 52% of 4853.52.
    EXPECT_EQ(planner.Texts().passengers, "Cargo: 11088 lbs (5029 kgs)") << "the edge belongs to both neighbours";
    EXPECT_EQ(HoldBar(B600, CargoAft, 1000), (Box{375, 57, 107, 7}));
    EXPECT_EQ(MainDeckBar(3, 1000), (Box{367, 123, 98, 28}));
}

TEST_F(LoadPlanning, ASeedAlwaysGivesTheSameRandomLoad) {
    planner.ShowVariantLoads(B700C);
    planner.LoadPayload(Payload::Random);
    // The second draw, 213, gives 0.213 of a full position. The third, 12761, gives 0.761 for the
    // holds, which the planner cuts to a whole percentage, hence 0.76.
    EXPECT_DOUBLE_EQ(g_LoadPlan[B700C].mainDeckCargo[7], 0.213 * 4853.52);
    EXPECT_DOUBLE_EQ(g_LoadPlan[B700C].kg[CargoAft], 0.76 * 6683);

    RandomDraws draws(1234);
    VariantLoad load;
    LoadFull(B600, load);
    LoadRandom(B600, load, draws);
    // 4068 % 108 makes 72 passengers. The first one gets row 213 % 19 = 4 and seat 12761 % 6 = 5,
    // which is position 4 × 6 + 5 = 29.
    EXPECT_EQ(CountPassengers(load), 4068 % 108);
    EXPECT_TRUE(load.seats[213 % 19 * 6 + 12761 % 6]);
}

// The position of a row's nth seat on the map.
int MapSeatPosition(Variant variant, int row, int seat) {
    // Relies on a row's seats standing together on the map. The row must exist and have more than
    // "seat" seats, as neither is checked.
    const SeatMapLayout& seats = SeatMapOf(variant);
    return (std::ranges::find(seats, row, &MapSeat::row) + seat)->position;
}

// How far a generator seeded with 12345 has gone.
int DrawsMade(const RandomDraws& draws) {
    RandomDraws fresh(12345);
    for (int made = 0;; ++made, fresh.Next()) {
        // Copies are compared, so looking ahead moves neither generator. Three equal draws in a
        // row count as the same state; without a match the loop does not end.
        RandomDraws ours = fresh, theirs = draws;
        if (ours.Next() == theirs.Next() && ours.Next() == theirs.Next() && ours.Next() == theirs.Next()) return made;
    }
}

TEST(RigwrightPayloads, RandomDrawsInTheirOrder) {
    RandomDraws first(12345);
    EXPECT_EQ(first.Next(), 7584);
    EXPECT_EQ(first.Next(), 19164);
    EXPECT_EQ(first.Next(), 25795);

    // The first draw sets the number of passengers: 7584 % 108 = 24 and 7584 % 38 = 22. Each
    // passenger takes one draw for the row and one for the seat, and one more draw follows: 1 + 24
    // × 2 + 1 = 50 and 1 + 22 × 2 + 1 = 46.
    const struct {
        Variant variant;
        int passengers, row, seat, draws;
    } cases[] = {{B600, 24, 12, 1, 50}, {B700ER, 22, 4, 3, 46}};
    for (const auto& c : cases) {
        RandomDraws draws(12345);
        VariantLoad load;
        load.seats.set();
        LoadRandom(c.variant, load, draws);
        EXPECT_EQ(CountPassengers(load), c.passengers) << "the cabin is cleared first";
        EXPECT_TRUE(load.seats[MapSeatPosition(c.variant, c.row, c.seat)]);
        EXPECT_EQ(DrawsMade(draws), c.draws);
    }

    RandomDraws draws(12345);
    VariantLoad freighter;
    LoadRandom(B700C, freighter, draws);
    // The second draw, 19164, gives 0.164 for every position, and the third, 25795, gives 0.795
    // for both holds. Without the planner nothing is cut to whole percentages.
    EXPECT_THAT(freighter.mainDeckCargo, testing::Each(testing::DoubleEq(0.164 * 4853.52)));
    EXPECT_DOUBLE_EQ(freighter.kg[CargoFwd], 0.795 * 3538.08);
    EXPECT_DOUBLE_EQ(freighter.kg[CargoAft], 0.795 * 6683);
    EXPECT_EQ(DrawsMade(draws), 3);
}

TEST(RigwrightPayloads, EveryRandomPassengerFindsASeatOnTheMap) {
    for (Variant variant : {B600, B700, B700ER, B800, B900, B900ER}) {
        const SeatMapLayout& seats = SeatMapOf(variant);
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            RandomDraws draws(seed);
            VariantLoad load;
            LoadRandom(variant, load, draws);
            // The same seed repeats the first draw, from which the expected number follows. Two
            // passengers on one seat would make the count too small.
            RandomDraws again(seed);
            EXPECT_EQ(CountPassengers(load), again.Next() % static_cast<int>(seats.size())) << ModelName(variant);
            for (const MapSeat& seat : seats) load.seats.reset(seat.position);
            EXPECT_EQ(CountPassengers(load), 0) << ModelName(variant) << " has a passenger off the map";
        }
    }

    VariantLoad load;
    // The seat asked for is taken, so the passenger gets the next one on the map. The place beside
    // it in row 30 is not drawn and must stay empty.
    load.seats.set(MapSeatPosition(B900, 30, 2));
    PlaceRandomPassenger(B900, load, 30, 2);
    EXPECT_TRUE(load.seats[MapSeatPosition(B900, 0, 0)]) << "past the last row it goes on from the front";
    EXPECT_FALSE(load.seats[SeatPosition(B900, 30, 3)]);
    load = {};
    load.seats.set(MapSeatPosition(B900ER, 22, 4));
    PlaceRandomPassenger(B900ER, load, 22, 4);
    EXPECT_TRUE(load.seats[MapSeatPosition(B900ER, 23, 0)]);
    EXPECT_EQ(CountPassengers(load), 2);
}

TEST_F(LoadPlanning, EmptyClearsEveryPlaceAndFullOrRandomOnlyThoseOnTheMap) {
    const int offTheMap = SeatPosition(B900, 30, 3);
    VariantLoad load;
    load.seats.set(offTheMap);
    // The 177 drawn seats are filled and the undrawn one is left as it was. LoadEmpty clears that
    // one too.
    LoadFull(B900, load);
    EXPECT_EQ(CountPassengers(load), 177 + 1);
    LoadEmpty(B900, load);
    EXPECT_EQ(CountPassengers(load), 0);

    RandomDraws draws(12345);
    VariantLoad jet;
    jet.seats.set();
    LoadRandom(Bbj, jet, draws);
    for (const MapSeat& seat : SeatMapOf(Bbj)) jet.seats.reset(seat.position);
    EXPECT_EQ(CountPassengers(jet), kMaxSeats - 43) << "places off the map keep their passengers";
    // Bbj takes one draw for each seat on the map, not two for each passenger, and then one more.
    EXPECT_EQ(DrawsMade(draws), 43 + 1);

    g_LoadPlan[B800].kg[CargoFwd] = 1000;
    // With no variant shown, the payload commands must leave the loads alone.
    planner.ShowVariantLoads(std::nullopt);
    g_LoadPlan[B800].changed = false;
    for (Payload payload : {Payload::Empty, Payload::Random, Payload::Full}) planner.LoadPayload(payload);
    EXPECT_EQ(planner.Percentage(CargoFwd), "0");
    EXPECT_EQ(planner.Percentage(CargoAft), "0");
    EXPECT_DOUBLE_EQ(g_LoadPlan[B800].kg[CargoFwd], 1000);
    EXPECT_FALSE(g_LoadPlan[B800].changed);
}

TEST_F(LoadPlanning, TheLoadFileIsShownInWholePercentages) {
    // This has to be written before Install, which reads it. The last six digits count from the
    // left: 7101001 fills places 0, 2 and 5 of row 0, and a lone 1 is read as 000001, place 5 of
    // row 1.
    Write(g_ToolPaths.loadFile, "[737-900ER]\nSeat0=7101001\nSeat1=1\nCargoFWD=1000\nFuelCenter=6533kg\nFuelFWD=790\n");
    Install(B900ER, "");
    const VariantLoad& load = g_LoadPlan[B900ER];
    EXPECT_EQ(load.seats, 0b100000'100101);
    planner.ShowVariantLoads(B900ER);
    EXPECT_EQ(planner.Percentage(FuelCenter), "50");
    EXPECT_EQ(planner.Percentage(FuelFwd), "50");
    // 1000 kg is 28.26% of 3538.08. It is shown as 28, and the load follows: 0.28 × 3538.08 =
    // 990.6624. That differs from the file, so the load counts as changed.
    EXPECT_DOUBLE_EQ(load.kg[CargoFwd], 990.6624);
    EXPECT_TRUE(load.changed);
}

TEST_F(LoadPlanning, APercentageStaysWithinAHundredAndBecomesFuelWhenItsEditIsLeft) {
    planner.ShowVariantLoads(B800);
    // 0015 is taken as 15, but 00150 would be 150 and leaves the 15 in place. The tank then gets
    // 0.15 × 3915 = 587.25 kg.
    for (const char* text : {"0015", "00150"}) planner.EnterPercentage(FuelLeft, text);
    EXPECT_EQ(FuelKg(g_LoadPlan[B800]), 0);
    planner.LeavePercentage(FuelLeft);
    EXPECT_EQ(planner.Percentage(FuelLeft), "15");
    EXPECT_DOUBLE_EQ(FuelKg(g_LoadPlan[B800]), 587.25);
    // Steps wrap around: below 0 comes 100, and above 100 comes 0.
    planner.StepPercentage(CargoAft, -1);
    EXPECT_DOUBLE_EQ(g_LoadPlan[B800].kg[CargoAft], 4853.52);
    planner.StepPercentage(CargoAft, 1);
    EXPECT_EQ(planner.Percentage(CargoAft), "0");
}

TEST_F(LoadPlanning, WhatCouldNotBeWrittenWaitsForTheNextUpdate) {
    Install(B600, Entries(1));
    Install(B800, Entries(1));
    const std::vector<std::string>& panels = g_VariantStates[B800].panelConfigs;
    MakeUnwritable(ConfigPath(B600));
    // Half a UTF-16 character after the byte order mark makes this panel fail, while the second
    // panel must still be updated.
    Write(panels[0], "\xFF\xFE[");
    for (Variant variant : {B600, B800}) planner.ShowVariantLoads(variant);
    g_HighResolutionDisplays = g_HighResolutionPending = true;
    EXPECT_THAT(WriteSimulatorFiles(Fs2CrewMode::Off).problems,
                ElementsAre(HasSubstr("737-600/aircraft.cfg"), HasSubstr("737-800/panel.normal/panel.cfg")));
    // A load stays marked until its own aircraft.cfg is written. The failed panel holds back only
    // the display setting.
    EXPECT_TRUE(g_LoadPlan[B600].changed);
    EXPECT_FALSE(g_LoadPlan[B800].changed);
    EXPECT_TRUE(g_HighResolutionPending);
    EXPECT_EQ(IniFile::Load(panels[1]).Get("VCockpit02", "pixel_size"), "2048,2048");
}

TEST(RigwrightFs2Crew, ItsWindowsComeAndGoWithoutHarmingOthers) {
    // A title alone takes number 21 and a section alone takes 22. Both count as used, so the new
    // windows start at 23.
    const std::string original = "[Window Titles]\nWindow21=Mine\n[Window22]\nident=1\n[Window50]\nident=2\n";
    IniFile panel(original);
    PlaceFs2CrewWindows(panel, Fs2CrewMode::VoiceControl);
    EXPECT_EQ(panel.Get("Window23", "gauge01"), "FS2CrewVyrn737Voice!FS2Crew_VoiceMain, 10,10,5,5");
    EXPECT_EQ(panel.Get("Window Titles", "Window28"), "FS2Crew Briefing Panel");

    panel.RemoveKey("Window Titles", "Window21");
    // Changing the mode replaces the voice windows instead of adding to them, and the new ones
    // start at 23 again although 21 has lost its title.
    PlaceFs2CrewWindows(panel, Fs2CrewMode::ButtonControl);
    EXPECT_THAT(panel.Text(), Not(HasSubstr("Window21")));
    EXPECT_THAT(panel.Text(),
                HasSubstr("[Window23]\nsize_mm=1196, 56\npixel_size=1196, 56\nposition=3\nvisible=0\nident=1000\n"
                          "zorder=100\nSizeable=0\ngauge00=FS2CrewVyrn737!FS2Crew_MainPanel, 0,0,1196,56\n"
                          "gauge01=FS2CrewVyrn737!FS2Crew_Audio, 20,20,5,5\n[Window24]"));

    // The title removed above is put back, so that turning the windows off must restore the
    // original text exactly.
    panel.Set("Window Titles", "Window21", "Mine");
    PlaceFs2CrewWindows(panel, Fs2CrewMode::Off);
    EXPECT_EQ(panel.Text(), original);
}

} // namespace
} // namespace rigwright
