/*
 * Tests the reading of wave files, the loading and playing of cockpit sounds, and the warnings
 * that request them. Wave files are built in memory, the sound bank loads through simulated ticks,
 * and the warning tests load by direct calls. Warning requests are counted by kind; a request
 * raises the count, a release lowers it, and lights and horns follow from the counts.
 */
#include "outputs/sounds.h"

#include "outputs/sound_bank.h"
#include "outputs/sound_files.h"
#include "outputs/warnings.h"
#include "outputs/wave_file.h"
#include "state/systems/electrical.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/warning_computers.h"
#include "tests/support/cockpit.h"

namespace {

using namespace std::string_literals;

// The size takes four bytes, low byte first, and just the first is filled, so contents must stay
// under 256 bytes. It does not count the zero that pads odd contents. The s suffix keeps the zero
// bytes, which would otherwise end the literal.
std::string Chunk(const std::string& id, const std::string& contents) {
    return id + static_cast<char>(contents.size()) + "\0\0\0"s + contents + (contents.size() % 2 ? "\0"s : "");
}

TEST(WaveFile, IsReadByItsChunksAndRefusedWhenAnyIsShort) {
    const std::string afterTag = "\1\0\x40\x1F\0\0\x80\x3E\0\0\2\0\x10\0"s; // mono, 8000 Hz, 16 bits
    const std::string pcm = Chunk("fmt ", "\1\0"s + afterTag);
    const std::string data = Chunk("data", "abcd");
    const auto parse = [](const std::string& chunks) { return ParseWave(Chunk("RIFF", "WAVE" + chunks)); };

    // The reader has to pass over a chunk it does not use, and over the padding byte after its
    // three bytes, to find the format.
    const std::optional<Wave> wave = parse(Chunk("LIST", "odd") + pcm + data);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->samplesPerSecond, 8000u);
    EXPECT_EQ(wave->samples, "abcd");
    EXPECT_EQ(parse(Chunk("fmt ", "\2\0"s + afterTag + "\2\0xy"s) + data).value().formatExtra, "xy");

    // In turn: no data, no format, two of four data bytes, a format lacking its two-byte tag, and
    // an extra length of 4 with two bytes behind it.
    for (const std::string& chunks : {pcm, data, pcm + data.substr(0, 10), Chunk("fmt ", afterTag) + data,
                                      Chunk("fmt ", "\2\0"s + afterTag + "\4\0xy"s) + data}) {
        EXPECT_FALSE(parse(chunks));
    }
    EXPECT_FALSE(ParseWave("RIFF"));
}

class SoundBank : public Cockpit {
protected:
    int PassesUntilLoadingEnds() {
        Load();
        return RunUntil([] { return !SoundLoadingDue(); });
    }
};

TEST_F(SoundBank, LoadsEverySoundInOnePassAtItsVolume) {
    EXPECT_EQ(PassesUntilLoadingEnds(), 1);
    for (Sound sound : kValuesOf<Sound>) EXPECT_TRUE(SoundLoaded(sound)) << Index(sound);
    EXPECT_EQ(Host().sound.TrackOf("Vyrn737NG-selector.wav").volume, -1300);
}

TEST_F(SoundBank, TriesOneMissingFileTwiceAndKeepsItSilent) {
    RemoveFromInstallation(kSoundFolder + "Vyrn737NG-click.wav"s);
    // The first pass loads the rest, and the second tries the missing file once more before
    // loading ends.
    EXPECT_EQ(PassesUntilLoadingEnds(), 2);
    PlaySound(Sound::Click);
    EXPECT_EQ(TimesPlayed(Sound::Click), 0);
}

TEST_F(SoundBank, GivesUpOnAnEmptyFolderAfterFivePasses) {
    RemoveFromInstallation(R"(.\Vyrn\737VE\Sound)");
    EXPECT_EQ(PassesUntilLoadingEnds(), 5);
}

TEST_F(SoundBank, StartsNothingWhileTheSimulatorsSoundIsOff) {
    Host().simConnect.SetSystemState("Sound", 0);
    Start();
    PlaySound(Sound::Guard);
    EXPECT_EQ(TimesPlayed(Sound::Guard), 0);
}

TEST_F(SoundBank, CalloutsWaitOnlyForTheUrgentVoices) {
    Start();
    PlaySound(Sound::BankAngle);
    RunTicks(1);
    EXPECT_TRUE(GpwsVoicePlaying());
    EXPECT_FALSE(UrgentGpwsVoicePlaying());
    // Left playing, the bank angle voice could satisfy the first check below without the new
    // sound.
    StopSound(Sound::BankAngle);
    PlaySound(Sound::TerrainPullUp);
    RunTicks(1);
    EXPECT_TRUE(GpwsVoicePlaying());
    EXPECT_TRUE(UrgentGpwsVoicePlaying());
}

// No tick runs, so the systems make no requests of their own.
class Warnings : public Cockpit {
protected:
    // Power is on and both failures are cleared, so a request can light and sound; a test then
    // takes away the one condition it is about.
    void SetUp() override {
        Cockpit::SetUp();
        Load();
        LoadMissingSounds();
        g_ElectricalPowerState = ElectricalPower::Ac;
        g_AuralWarningFail = false;
        g_AirGroundSensingLost = false;
    }
};

using enum WarningKind;

TEST_F(Warnings, ALightStaysUntilItsLastRequestAndMasterCautionUntilTheLastLight) {
    for (WarningKind kind : {Engine, Engine, Fuel}) RequestWarningSound(kind);
    // Two requests need two releases: this one leaves a count of 1, and the light stays on.
    ReleaseWarningSound(Engine);
    EXPECT_TRUE(g_AnnunciatorGroupLights[Engine]);
    ReleaseWarningSound(Engine);
    EXPECT_FALSE(g_AnnunciatorGroupLights[Engine]);
    EXPECT_TRUE(g_MasterCautionLight);
    ReleaseWarningSound(Fuel);
    EXPECT_FALSE(g_MasterCautionLight);

    // The count stops at 0. At -1, the next request would bring it to 0 and light nothing.
    ReleaseWarningSound(Fuel);
    EXPECT_EQ(g_WarningRequestCounts[Fuel], 0) << "a spare release is not owed";
}

TEST_F(Warnings, WithoutPowerARequestIsOnlyCounted) {
    g_ElectricalPowerState = ElectricalPower::None;
    RequestWarningSound(Doors);
    RequestWarningSound(FireBell);
    EXPECT_EQ(g_WarningRequestCounts[Doors], 1);
    EXPECT_FALSE(g_AnnunciatorGroupLights[Doors] || g_MasterCautionLight || g_FireWarningLatch);
    EXPECT_FALSE(IsPlaying(Sound::FireBell));
}

TEST_F(Warnings, AFireLightsItsWarningEvenWithoutTheBell) {
    g_AuralWarningFail = true;
    RequestWarningSound(FireBell);
    EXPECT_TRUE(g_FireWarningLatch && g_MasterCautionLight);
    EXPECT_FALSE(IsPlaying(Sound::FireBell));
    ReleaseWarningSound(FireBell);
    EXPECT_FALSE(g_FireWarningLatch || g_MasterCautionLight);
}

TEST_F(Warnings, AHornStopsExactlyWhenNoKindNeedsIt) {
    for (WarningKind kind : {TakeoffConfigHorn, TakeoffConfigHorn}) RequestWarningSound(kind);
    EXPECT_EQ(TimesPlayed(Sound::IntermittentHorn), 1);
    // The cabin altitude warning shares the intermittent horn with the takeoff configuration
    // warning. Releasing both takeoff requests therefore leaves that horn sounding, while the gear
    // horn, with its single request gone, stops.
    for (WarningKind kind : {CabinAltitudeHorn, GearHorn}) RequestWarningSound(kind);
    EXPECT_FALSE(g_MasterCautionLight);

    for (WarningKind kind : {TakeoffConfigHorn, TakeoffConfigHorn, GearHorn}) ReleaseWarningSound(kind);
    EXPECT_TRUE(IsPlaying(Sound::IntermittentHorn));
    EXPECT_FALSE(IsPlaying(Sound::GearHorn));

    RequestWarningSound(GearHorn);
    ReleaseWarningSound(CabinAltitudeHorn);
    EXPECT_FALSE(IsPlaying(Sound::IntermittentHorn));
    EXPECT_TRUE(IsPlaying(Sound::GearHorn));
}

TEST_F(Warnings, WithoutAirGroundSensingOnlyTheCabinAltitudeHornSounds) {
    g_AirGroundSensingLost = true;
    for (WarningKind kind : {TakeoffConfigHorn, GearHorn}) RequestWarningSound(kind);
    EXPECT_FALSE(IsPlaying(Sound::IntermittentHorn) || IsPlaying(Sound::GearHorn));
    RequestWarningSound(CabinAltitudeHorn);
    EXPECT_TRUE(IsPlaying(Sound::IntermittentHorn));
}

} // namespace
