/*
 * Exercises file access, file name checks and INI editing, partly on a real disk. The file tests
 * each work under a temporary root of their own, to which relative paths are resolved in either
 * slash style and any letter case. The INI tests mostly parse a literal, edit it and compare the
 * complete resulting text, so an unintended change to any byte shows up. The last one also goes
 * through the disk, to see that text which cannot be decoded is not saved over its source.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "common/files.h"
#include "common/ini.h"
#include "common/paths.h"
#include "tests/support/fixture_files.h"

using testing::ElementsAre;

namespace {

class Files : public testing::Test {
protected:
    Files() {
        std::filesystem::create_directory(m_root);
        // The root is set after the folder exists and before the test body runs, so each relative
        // path in a test lands inside it.
        SetRootFolder(m_root);
    }
    ~Files() override { std::filesystem::remove_all(m_root); }

private:
    // The random suffix keeps test processes running at the same time out of each other's folders,
    // which matters because the destructor deletes the whole tree.
    const std::string m_root = testing::TempDir() + "vyrn-files-" + std::to_string(std::random_device()());
};

TEST_F(Files, PathsMatchInAnyCase) {
    ASSERT_TRUE(WriteFixture(".\\Vyrn\\navdata\\wpNavAID.txt", "old"));
    ASSERT_TRUE(WriteWholeFile("VYRN/NavData/WPNAVAID.TXT", "new"));
    // A single name in its first spelling shows that the second write found the existing file and
    // did not create a twin, as a case-sensitive file system would allow.
    EXPECT_THAT(ListFiles("vyrn\\navdata\\", ".TXT"), ElementsAre("wpNavAID.txt"));
    EXPECT_EQ(ReadWholeFile("vyrn\\navdata\\wpnavaid.txt"), "new");
    EXPECT_FALSE(ReadWholeFile("vyrn\\navdata"));
}

TEST_F(Files, AFailedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(WriteWholeFile("route.RTE", "old"));
    ASSERT_TRUE(BlockWritesTo("route.RTE"));
    EXPECT_FALSE(WriteWholeFile("route.RTE", "new"));
    EXPECT_EQ(ReadWholeFile("route.RTE"), "old");
}

TEST_F(Files, AWriteMakesNoFolder) {
    EXPECT_FALSE(WriteWholeFile("Vyrn\\MyConfig\\a.ini", "[Styles]"));
    EXPECT_FALSE(FolderExists("Vyrn"));
    EXPECT_FALSE(CreateFolder("Vyrn\\MyConfig")) << "only one level";
    EXPECT_TRUE(CreateFolder("Vyrn"));
    EXPECT_TRUE(CreateFolder("vyrn")) << "it is there";
}

TEST(Paths, APlainNameStaysInItsFolder) {
    // These only resemble device names: the part before the dot must match in full, with exactly
    // one digit after COM or LPT.
    for (const char* name : {"KAAA KBBB.01", "CONSOLE", "COM", "LPT10", "NULL.ini"}) {
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    }
    // An extension, another letter case or a space before the dot does not free a reserved name.
    // Separators, colons and control characters are refused anywhere.
    for (const char* name :
         {"", "..", "a/b", "a\\b", "C:x", "a\tb", "a\x7F", "CON", "nul.ini", "Com1", "LPT9.PANEL", "aux .x"}) {
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    }
}

TEST(Ini, ReadsAsTheProfileFunctionsDo) {
    const IniFile ini(
        "\xEF\xBB\xBF[Styles]\r\n;UNIT=9\r\n Unit = 1 //lb\r\nUNIT=2\r\nName=\" A \"\r\nEmpty=\r\n[STYLES]\nX=1");
    // The first of two equal keys wins, and the number is read up to the trailing comment.
    EXPECT_EQ(ini.GetInt("styles", "UNIT", 0), 1);
    EXPECT_EQ(ini.Get("Styles", "name"), " A ");
    EXPECT_EQ(ini.GetInt("Styles", "Empty", 7), 7);
    // A repeated section is not merged into the first, so its keys are not found.
    EXPECT_FALSE(ini.Find("Styles", "X"));
}

TEST(Ini, EditsKeepEveryOtherByte) {
    IniFile ini("[fltsim.0]\ntitle=Old\n\n// mine\n[fltsim.1] ; livery\ntitle = A \nsim=\n\n[General]\nx=\"1\"");
    // Removal comes before the rename; otherwise two sections would share the name fltsim.0 and
    // the edits below could reach the wrong one.
    ini.RemoveSection("fltsim.0");
    ini.RenameSection("FLTSIM.1", "fltsim.0");
    // The value ends at the line break, so it cannot add a section of its own. The spaces around
    // the old value stay.
    ini.Set("fltsim.0", "TITLE", "B\n[Injected]");
    ini.Set("fltsim.0", "sim", "S");
    ini.Set("fltsim.0", "model", "M");
    // The quoted 1 already reads as 1, so the line is left as it is, quotes included.
    ini.SetInt("General", "x", 1);
    ini.SetInt("New", "y", 2);
    EXPECT_EQ(ini.Text(),
              "\n// mine\n[fltsim.0] ; livery\ntitle = B \nsim=S\nmodel=M\n\n[General]\nx=\"1\"\n[New]\ny=2\n");
}

TEST(Ini, AUtf16FileIsReadAndWrittenInItsOwnEncoding) {
    using namespace std::string_literals;
    // "[S]\r\nt=Ü😀\r\n" in either byte order, then the same with a new key.
    const std::string little = "\xFF\xFE[\0S\0]\0\r\0\n\0t\0=\0\xDC\0\x3D\xD8\x00\xDE\r\0\n\0"s;
    const std::string big = "\xFE\xFF\0[\0S\0]\0\r\0\n\0t\0=\0\xDC\xD8\x3D\xDE\x00\0\r\0\n"s;
    for (const std::string& text : {little, big}) {
        IniFile ini(text);
        EXPECT_EQ(ini.Get("s", "T"), "\xC3\x9C\xF0\x9F\x98\x80");
        EXPECT_EQ(ini.Text(), text);
        ini.Set("S", "k", "\xC3\xA9");
        // The new line must follow the file's byte order and its CRLF ends. The s suffix keeps the
        // embedded zero bytes in the string.
        const std::string added = text == little ? "k\0=\0\xE9\0\r\0\n\0"s : "\0k\0=\0\xE9\0\r\0\n"s;
        EXPECT_EQ(ini.Text(), text + added);
    }

    const std::string path = testing::TempDir() + "/broken-utf16.ini";
    // An odd byte count, a low surrogate alone and a high surrogate followed by an ordinary
    // letter: none can be decoded, and an edit before Save does not lift the refusal.
    for (const std::string& broken : {"\xFF\xFE[\0S"s, "\xFF\xFE\x00\xDC"s, "\xFF\xFE\x3D\xD8t\0"s}) {
        ASSERT_TRUE(WriteWholeFile(path, broken));
        IniFile ini = IniFile::Load(path);
        ini.Set("S", "k", "1");
        EXPECT_FALSE(ini.Save(path));
        EXPECT_EQ(ReadWholeFile(path), broken);
    }
}

} // namespace
