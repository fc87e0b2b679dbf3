/*
 * Checks how fleet entries are listed, edited, moved, deleted and saved, and how option files,
 * templates and pages behave. Most tests install configuration text, which reopens the
 * installation and reloads g_FleetEntries, and then act on an entry by its index in that list. An
 * edit runs from BeginEditing or BeginNewEntry through TakeIdentity into g_EditEntry, and Done
 * stores it. The tests then compare the files' text and the list in memory, with nullopt as the
 * sign of success.
 */
#include <map>

#include "Tool/fleet/wizard.h"
#include "Tool/options/option_files.h"
#include "Tool/options/option_pages.h"
#include "common/option_table.h"
#include "tests/Tool/hangar.h"

namespace rigwright {
namespace {

using enum Variant;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;
using testing::UnorderedElementsAre;

std::vector<std::string> Places() {
    std::vector<std::string> places;
    for (const FleetEntry& entry : g_FleetEntries) {
        places.push_back(Format("%s.%d", InfoOf(entry.identity.variant).namePart, entry.sectionNumber));
    }
    return places;
}

Problem Done() { return StoreEntry(g_EditEntry, g_EditIndex); }

TEST(RigwrightNames, TheRootIsFourComponentsAboveTheProgram) {
    // The program's name and three folders are dropped, here prog.exe, d, c and b. A path too
    // short for that ends at its first component.
    EXPECT_EQ(FindSimulatorRoot(R"(X:\a\b\c\d\prog.exe)"), R"(X:\a)");
    EXPECT_EQ(FindSimulatorRoot("/sim/Vyrn/737VE/Rigwright/Rigwright"), "/sim");
    EXPECT_EQ(FindSimulatorRoot(R"(X:\prog.exe)"), "X:");
}

TEST(RigwrightNames, EnginesAndModelsAreDecodedByVariant) {
    EXPECT_EQ(ThrustForSimValue(B800, "Vyrn737_800_26k"), 26400);
    EXPECT_EQ(ThrustForSimValue(B900, "Vyrn737_800_26k"), 27300);
    EXPECT_EQ(ThrustForSimValue(B600, "Vyrn737_600_24k"), 22700);
    EXPECT_EQ(SimValueForThrust(B800, 19500), std::nullopt);
    EXPECT_EQ(DecodeModel(B800, "Vyrn737_800_SW_Wing_MCP"), (ModelFlags{true, true, true}));
    EXPECT_EQ(DecodeModel(Bbj2, "Vyrn737_BBJ2_SW_Wing_MCP"), ModelFlags{});

    // A value need not survive the round trip, hence writtenBack: "sw" comes back as "Winglet",
    // and so does a Bbj's "MCP_SW". Even an empty value depends on the variant, with different
    // flags for B600 and Bbj.
    const struct {
        Variant variant;
        const char* value;
        ModelFlags flags;
        const char* writtenBack;
    } cases[] = {
        {B600, "", {false, true, false}, ""},
        {B600, "MCP", {true, true, false}, "MCP"},
        {B700, "MCP_SW_Winglet", {true, true, true}, "MCP_SW_Winglet"},
        {B700, "sw", {false, false, true}, "Winglet"},
        {Bbj, "", {true, false, false}, ""},
        {Bbj, "MCP_SW", {true, false, true}, "Winglet"},
    };
    for (const auto& [variant, value, flags, writtenBack] : cases) {
        EXPECT_EQ(FlagsForModelValue(variant, value), flags) << value;
        EXPECT_EQ(ModelValueForFlags(variant, flags), writtenBack);
    }
}

TEST_F(Hangar, DeleteClosesUpAndKeepsEveryOtherByte) {
    // The doubled percent sign leaves a literal %s in the title, and \xE9 before a line end is not
    // valid UTF-8. Either would show in the comparison if deleting changed more than section
    // numbers.
    const auto section = [](int number, char name) {
        return Format("[FLTSIM.%d] ; mine\r\nTitle = %c // %%s \xE9\r\nMyConfig=%c\r\n", number, name, name);
    };
    const std::string head = "\xEF\xBB\xBF// tuned by hand\n" + section(0, 'A') + section(1, 'B') + "\r\n; third\r\n";
    const std::string tail = "\n[General]\r\natc_type=BOEING";
    // B900 is installed first, yet its entries are listed after those of B800, so index 2 is C.
    // Then D, E and F move from 3, 4 and 5 to 2, 3 and 4.
    Install(B900, Entries(4));
    Install(B800, head + section(2, 'C') + section(3, 'D') + section(4, 'E') + section(5, 'F') + tail);
    ASSERT_EQ(DeleteEntry(2), std::nullopt);
    EXPECT_EQ(Read(ConfigPath(B800)), head + section(2, 'D') + section(3, 'E') + section(4, 'F') + tail);
    EXPECT_THAT(Places(), ElementsAre("800.0", "800.1", "800.2", "800.3", "800.4", "900.0", "900.1", "900.2", "900.3"));
}

TEST_F(Hangar, AnAircraftConfigurationInUtf16IsListedAndStaysInUtf16) {
    const auto utf16 = [](std::string_view ascii) {
        std::string bytes = "\xFF\xFE";
        // The list passes both characters to append, where a C string would end at the zero byte.
        for (char c : ascii) bytes.append({c, '\0'});
        return bytes;
    };
    Install(B800, utf16("[fltsim.0]\r\ntitle=A\r\n[fltsim.1]\r\ntitle=B\r\n[fltsim.2]\r\ntitle=C\r\n"));
    ASSERT_THAT(Places(), ElementsAre("800.0", "800.1", "800.2"));
    ASSERT_EQ(DeleteEntry(1), std::nullopt);
    EXPECT_EQ(Read(ConfigPath(B800)), utf16("[fltsim.0]\r\ntitle=A\r\n[fltsim.1]\r\ntitle=C\r\n"));
    EXPECT_EQ(g_FleetEntries[1].identity.title, "C");
}

TEST_F(Hangar, DeleteMovesAnUntitledSectionBehindTheEntries) {
    // Listing stops at the first section without a title, so C and D are not shown. The deletion
    // gives them 0 and 1, while the spare section becomes 3 and keeps its place in the text.
    Install(B800, Entries(1) + "[fltsim.1]\nspare=1\n[fltsim.2]\ntitle=C\n[fltsim.3]\ntitle=D\n");
    ASSERT_THAT(Places(), ElementsAre("800.0"));
    ASSERT_EQ(DeleteEntry(0), std::nullopt);
    EXPECT_EQ(Read(ConfigPath(B800)), "[fltsim.3]\nspare=1\n[fltsim.0]\ntitle=C\n[fltsim.1]\ntitle=D\n");
}

TEST_F(Hangar, ANewEntryGetsEveryKeyAndAnOptionFileOfItsOwn) {
    // This name differs from VyrnBBJ_1 only in case, so the new entry has to pass over that
    // number. Two entries with one option file would overwrite each other's options.
    const std::string before = "[fltsim.0]\ntitle=Old\nMyConfig=vyrnbbj_1\n";
    Install(Bbj, before);
    Install(Bbj3, Entries(1));
    ASSERT_TRUE(BeginNewEntry());
    ASSERT_EQ(
        TakeIdentity({"100%s", Bbj, "TEXTURE.klm", "wide", "7", "PH", "KLM", "Blue", EscapeDescription("A/B\nC")}),
        std::nullopt);
    TakeEngineAndModel(RatingToShow(), {true, true, false});
    ASSERT_EQ(Done(), std::nullopt);
    // The old text stays in front unchanged. TEXTURE.klm is stored as klm, and the line break in
    // the description is escaped to keep the value on one line.
    EXPECT_EQ(Read(ConfigPath(Bbj)), before + R"x([fltsim.1]
title=100%s
sim=Vyrn737_BBJ_26k
model=SW
panel=wide
sound=
texture=klm
kb_checklists=Vyrn737NG_CHECK
kb_reference=
atc_flight_number=7
atc_id=PH
atc_airline=KLM
ui_manufacturer=Vyrn
ui_type="Boeing 737-BBJ (Wide screen)"
ui_variation="Blue"
ui_createdby="Vyrn"
ui_typerole="Commercial Airliner"
description=A\/B\nC
visual_damage=1
MyConfig=VyrnBBJ_2
)x");
    EXPECT_EQ(ReadEntryOptions(OptionFilePath("VyrnBBJ_2")).enableHud, 0) << "as Styles.ini gave it";
    EXPECT_THAT(Places(), ElementsAre("BBJ.0", "BBJ.1", "BBJ3.0"));
    LoadFleet();
    EXPECT_EQ(UnescapeDescription(g_FleetEntries[1].identity.description), "A/B\nC");
    EXPECT_EQ(g_FleetEntries[1].identity.textureFolder, "Texture.klm");
}

TEST_F(Hangar, ATitleMustBeGivenAndUniqueInItsFile) {
    Install(B800, Entries(2));
    Install(B900, Entries(1));
    BeginEditing(0);
    EXPECT_THAT(TakeIdentity({" ", B800}), Optional(HasSubstr("Data is required")));
    // The space at the end does not make the title different. Titles are compared within the
    // chosen variant's file, so the next one is refused because B900 has its own Aircraft 0.
    EXPECT_THAT(TakeIdentity({"Aircraft 1 ", B800}), Optional(HasSubstr("duplicate")));
    EXPECT_THAT(TakeIdentity({"Aircraft 0", B900}), Optional(HasSubstr("duplicate")));
    EXPECT_THAT(TakeIdentity({std::string(256, 'x'), B800}), Optional(HasSubstr("255")));
    // An entry may keep its own title, and a difference in case is enough to be unique.
    for (const char* title : {"Aircraft 0", "AIRCRAFT 1"}) EXPECT_EQ(TakeIdentity({title, B800}), std::nullopt);
}

TEST_F(Hangar, OnlyAChangedEntryOrOneWithoutASafeOptionFileIsWritten) {
    // The second name leads out of the option folder, so its entry needs writing before anything
    // is changed, and storing it assigns a new name.
    Install(B800, "[fltsim.0]\ntitle=A\nMyConfig=Mine\n[fltsim.1]\ntitle=B\nMyConfig=..\\Styles\n");
    BeginEditing(0);
    EXPECT_FALSE(EntryNeedsWriting());
    g_EditEntry.options.withAoa = 1;
    EXPECT_TRUE(EntryNeedsWriting());
    ASSERT_EQ(Done(), std::nullopt);
    EXPECT_EQ(ReadEntryOptions(OptionFilePath("Mine")).withAoa, 1);

    BeginEditing(1);
    EXPECT_TRUE(EntryNeedsWriting());
    ASSERT_EQ(Done(), std::nullopt);
    EXPECT_EQ(LoadAircraftConfig(B800).Get("fltsim.1", "MyConfig"), "Vyrn738_1");
}

TEST_F(Hangar, AMovedEntryLeavesNoGapAndTakesARatingOfItsNewVariant) {
    Install(B600, Entries(2));
    Install(B800, Entries(1));
    BeginEditing(0);
    ASSERT_EQ(TakeIdentity({"Moved", B800}), std::nullopt);
    TakeEngineAndModel(RatingToShow(), {});
    ASSERT_EQ(Done(), std::nullopt);
    EXPECT_EQ(Read(ConfigPath(B600)), "[fltsim.0]\ntitle=Aircraft 1\n");
    EXPECT_EQ(LoadAircraftConfig(B800).Get("fltsim.1", "sim"), "Vyrn737_800_24k");
    // The moved entry keeps its index in the list, although it is now the last section of B800.
    EXPECT_THAT(Places(), ElementsAre("800.1", "600.0", "800.0"));
}

TEST_F(Hangar, AWriteThatFailsNamesItsFileAndChangesNothing) {
    Install(B600, Entries(2));
    Install(B800, Entries(1));
    // Only the file that the entry leaves is blocked. B800 could be written, so its unchanged text
    // shows that a failed move leaves no second copy behind.
    MakeUnwritable(ConfigPath(B600));
    BeginEditing(0);
    ASSERT_EQ(TakeIdentity({"Moved", B800}), std::nullopt);
    EXPECT_THAT(Done(), Optional(HasSubstr("Vyrn 737-600/aircraft.cfg")));
    EXPECT_THAT(DeleteEntry(0), Optional(HasSubstr("Vyrn 737-600/aircraft.cfg")));
    EXPECT_EQ(Read(ConfigPath(B600)), Entries(2));
    EXPECT_EQ(Read(ConfigPath(B800)), Entries(1));
    EXPECT_FALSE(FileExists(OptionFilePath("Vyrn738_1")));
    EXPECT_THAT(Places(), ElementsAre("600.0", "600.1", "800.0"));
}

TEST_F(Hangar, DefaultOptionsDependOnTheVariant) {
    // An empty value reads as 0, and -1x as the number it starts with.
    Write(g_ToolPaths.styles, "[Styles]\nEnableHUD=1\nIRS_Second=\nGPWS_Sensitivity=-1x\n");
    EXPECT_EQ(ReadDefaultOptions(B900ER),
              (StyleOptions{.shortFieldPerformance = 1, .irsCustomSeconds = 0, .gpwsSensitivity = -1}));
    EXPECT_EQ(ReadDefaultOptions(Bbj2), (StyleOptions{.enableHud = 1, .irsCustomSeconds = 0, .gpwsSensitivity = -1}));
    Write(g_ToolPaths.styles, "[Styles]\nHUD=1\n");
    EXPECT_EQ(ReadDefaultOptions(B800), StyleOptions{.enableHud = 1});
}

TEST_F(Hangar, ATemplateKeepsEveryOptionUnderASafeName) {
    StyleOptions options;
    // Values follow each row's blockWord, so 0 gives UNIT=2 and 89 gives PWS=91, and options that
    // were mixed up would show.
    for (const OptionRow& row : OptionTable()) row.set(options, row.blockWord + 2);
    EXPECT_THAT(SaveTemplate("Mine", options), Optional(HasSubstr("Mine.ini"))) << "there is no MyConfig folder";

    Write(OptionFilePath("Other"), "");
    for (const char* name : {"Mine.ini", ""}) EXPECT_EQ(SaveTemplate(name, options), std::nullopt);
    // A returned problem counts as true, so these names are refused: paths to another folder or
    // drive, a control character, and device names that Windows reserves in any case, even with an
    // extension.
    for (const char* name : {"../x", "a\\b", "C:x", "a\tb", "nul", "Com1.txt"})
        EXPECT_TRUE(SaveTemplate(name, options));
    EXPECT_THAT(TemplateNames(), UnorderedElementsAre("", "Mine.ini"));
    EXPECT_EQ(LoadTemplate("Mine.ini"), options);
    EXPECT_THAT(Read(g_ToolPaths.templateFolder + ".ini"),
                AllOf(StartsWith("[Styles]\r\nDefaultPanelState=\r\nUNIT=2"), HasSubstr("PWS=91\r\nCaptainSeat")));
}

void CountKeys(const std::vector<OptionGroup>& groups, std::map<std::string_view, int>& counts) {
    for (const OptionGroup& group : groups) {
        for (const OptionControl& control : group.controls) ++counts[control.key];
        CountKeys(group.innerGroups, counts);
    }
}

TEST(RigwrightOptionPages, ShowEveryOptionOnce) {
    std::map<std::string_view, int> shown, once;
    for (const OptionRow& row : OptionTable()) once[row.key] = 1;
    for (OptionTab tab : kValuesOf<OptionTab>) {
        for (const auto& groups : OptionPageOf(tab).columns) CountKeys(groups, shown);
    }
    // Comparing whole maps catches a missing key, an unknown one, and one shown twice, whose count
    // would be 2.
    EXPECT_EQ(shown, once);
}

} // namespace
} // namespace rigwright
