/*
 * Changes one navigation data file at a time in a temporary copy of the sample installation, runs
 * a short script that makes the module read it, and compares the whole error stream with the
 * expected complaint. The helpers at the top make the changed contents, ComplaintsOf does the run,
 * and Complaints wraps it for the case of one rewritten file. Since each run has its own copy,
 * cases do not affect one another. An empty string means that the data was accepted without
 * remark.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "host/installation.h"
#include "host/script/script.h"
#include "host/session.h"
#include "variants/profiles.h"

namespace {

// Binary mode keeps CR LF as it stands, which matters because the line ends themselves are tested.
// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Writes the little-endian byte-order mark and then each character followed by a zero byte, so
// "AB" becomes FF FE 41 00 42 00. This is right for ASCII text only. The braces append both bytes,
// while a C string would stop at the zero.
std::string Utf16(const std::string& text) {
    std::string wide = "\xFF\xFE";
    for (const char c : text) wide += {c, '\0'};
    return wide;
}

// As an editor of the old Macintosh would save it.
std::string CrAlone(const std::string& sample) {
    std::string text;
    for (const char c : sample) {
        // Dropping LF from CR LF leaves the CR: "a\r\nb\r\n" becomes "a\rb\r".
        if (c != '\n') text += c;
    }
    return text;
}

// Cuts up to and including the first line feed. Without one, find gives npos, the addition wraps
// to 0 and the text comes back whole.
std::string WithoutTheComment(const std::string& sample) { return sample.substr(sample.find('\n') + 1); }

// Changes the first occurrence only. If the text to change is absent, replace throws out_of_range,
// so a case cannot pass unnoticed on a sample that no longer contains it.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// A copy of the sample with its navigation data changed by the user, flown until the IDENT page and the departures of
// KAAA have been called up: what the run says on the error stream, each file named from the navigation data folder.
std::string ComplaintsOf(const std::function<void(const std::string& folder)>& change) {
    host::TemporaryInstallation installation;
    const std::string folder = installation.Root() + "/Vyrn/737VE/navdata/";
    // The change must be finished before the session starts the module, which reads these files.
    change(folder);

    host::Session session{{.variant = &kVariant800, .root = installation.Root()}};
    std::istringstream script(R"(
        command BatteryOn
        tick 36
        cdu 1 INITREF 6L 1L
        cdu 1 RTE "KAAA" 1L DEPARR
        cdu 1 DEPARR)");
    std::ostringstream output;
    // Capturing starts after the session is built, so the result holds what is said while the
    // script runs.
    testing::internal::CaptureStderr();
    RunScript(session, script, "own.flight", output);
    std::string complaints = testing::internal::GetCapturedStderr();
    // The folder is a temporary one and its name is not known beforehand. Removing it wherever it
    // occurs leaves names such as SIDS/KAAA.sid, which the cases can state.
    for (std::size_t at; (at = complaints.find(folder)) != std::string::npos;) complaints.erase(at, folder.size());
    return complaints;
}

// With one file of the user's own.
std::string Complaints(const std::string& fileName, std::string (*contentsFrom)(const std::string& sample)) {
    return ComplaintsOf([&](const std::string& folder) {
        // Read in full first, because opening the same file for writing below empties it. The
        // unnamed stream closes at the end of its statement, so the contents are on disk before
        // the session begins.
        const std::string contents = contentsFrom(ReadFile(folder + fileName));
        std::ofstream(folder + fileName, std::ios::binary | std::ios::trunc) << contents;
    });
}

TEST(OwnNavigationData, EachFileThatTheModuleCannotUseIsNamedWithTheReason) {
    // The file is written back unchanged as a control: if this run is silent, any complaint below
    // comes from the change.
    const auto same = [](const std::string& sample) { return sample; };
    EXPECT_EQ(Complaints("airports.dat", same), "");

    const auto nothing = [](const std::string&) { return std::string(); };
    const struct {
        std::string fileName;
        std::string (*contents)(const std::string& sample);
        std::string complaints;
    } kCases[] = {
        {"airports.dat", [](const std::string& sample) { return "\xEF\xBB\xBF" + sample; },
         "the navigation database is invalid from airports.dat, line 1: it begins with a byte-order mark, which is "
         "read as the first characters of line 1\n"},
        {"wpNavRTE.txt", [](const std::string& sample) { return "\xEF\xBB\xBF" + WithoutTheComment(sample); },
         "wpNavRTE.txt: it begins with a byte-order mark, which is read as the first characters of line 1\n"},
        {"airports.dat", [](const std::string& sample) { return Replaced(sample, "34.998691", "94.998691"); },
         "the navigation database is invalid from airports.dat, line 2: a latitude lies outside -90 to 90\n"},
        {"airports.dat", [](const std::string& sample) { return Replaced(sample, " -96.981758", "-196.981758"); },
         "the navigation database is invalid from airports.dat, line 2: a longitude lies outside -180 to 180\n"},
        {"wpNavFIX.txt", [](const std::string& sample) { return Replaced(sample, "BIRCH ", "BIrCH "); },
         "the navigation database is invalid from wpNavFIX.txt, line 3: an identifier has a character other than A "
         "to Z or 0 to 9 after its first\n"},
        {"wpNavAID.txt", Utf16,
         "the navigation database is invalid from wpNavAID.txt: it is UTF-16 text, not 8-bit text\n"},
        {"airports.dat", [](const std::string&) { return std::string(";only a comment\r\n"); },
         "airports.dat: it holds no record, so the database has no airports\n"},
        {"wpNavRTE.txt", nothing, "wpNavRTE.txt: it holds no record, so the database has no airways\n"},
        {"fmc_ident.txt", nothing,
         "fmc_ident.txt: it gives no NavData in [Ident], so the IDENT page's NAV DATA stays blank\n"},
        {"SIDS/KAAA.sid", [](const std::string&) { return std::string("ALDER1 09 ALDER 34.98 -96.75\r\n"); },
         "SIDS/KAAA.sid: it yields no procedure: no line of it holds the 21 fields of a leg\n"},
        {"SIDS/KAAA.sid", Utf16, "SIDS/KAAA.sid: it is UTF-16 text, not 8-bit text\n"},
        {"airports.dat", [](const std::string& sample) { return sample + "KEEE 35.000000 -95.000000\r\n;ours\r\n"; },
         "the navigation database is invalid from airports.dat, line 7: it is too short for its columns; it begins "
         "with ;, but a comment is one only above the first data line, line 2, and so it is read as data\n"},
        {"wpNavAID.txt", CrAlone,
         "the navigation database is invalid from wpNavAID.txt, line 2: it is too short for its columns; line 1 "
         "ends with CR alone, not CR LF, and the character after a CR is skipped: here the first of this line\n"},
        {"wpNavRTE.txt", CrAlone,
         "wpNavRTE.txt, line 1: it ends with CR alone, not CR LF, and the character after a CR, the first of the "
         "next line, is skipped\n"},
    };
    for (const auto& [fileName, contents, complaints] : kCases) {
        EXPECT_EQ(Complaints(fileName, contents), complaints) << fileName;
    }
}

// The module reads digits as they come and a decimal as far as it goes, and takes the line.
TEST(OwnNavigationData, ANumberThatIsNoNumberIsNamedByItsLineAndColumn) {
    // Each changed text is as long as the sample's, so the fixed columns do not move. The column
    // reported is that of the first character that does not fit, not the start of the number: in
    // "KAAA 34,998691" the number starts in column 6 and the comma stands in column 8. With
    // several bad lines in a file, the first is named and the others are counted.
    const struct {
        std::string fileName;
        std::string sample, own;
        std::string complaints;
    } kCases[] = {
        {"wpNavFIX.txt", "35.073148", "35.07x148",
         "wpNavFIX.txt, line 3, column 36: the latitude \"35.07x148\" is no number; the module takes the line all "
         "the same\n"},
        {"airports.dat", "34.998691", "34,998691",
         "airports.dat, line 2, column 8: the latitude \"34,998691\" is no number; the module takes the line all the "
         "same\n"},
        {"wpNavAPT.txt", "KAAA09 11000090", "KAAA09 11O00090",
         "wpNavAPT.txt, line 2, column 34: the length \"11O00\" is no number; the module takes the line all the "
         "same\n"},
        {"wpNavRTE.txt", "DOVER 35.300000 -95.250000", "DOVER 35.300000 -95.25o000",
         "wpNavRTE.txt, line 3, column 31: the longitude \"-95.25o000\" is no number; the module takes the line all "
         "the same\n"},
        {"wpNavFIX.txt",
         "\r\nBIRCH                   BIRCH 35.073148 -96.450645\r\nCEDAR                   CEDAR 35.108406",
         "\r\nBIRCH                   BIRCH 35.07x148 -96.450645\r\nCEDAR                   CEDAR 35.1O8406",
         "wpNavFIX.txt, line 3, column 36: the latitude \"35.07x148\" is no number; the module takes the line all "
         "the same, and 1 more with such a number\n"},
        // What the formats allow.
        {"airports.dat", "KAAA 34.998691 -96.981758", "KAAA -7.123456  -6.981758", ""},
        {"airports.dat", "KAAA 34.998691 -96.981758", "KAAA-07.123456-096.981758", ""},
        {"wpNavAPT.txt", "109.5009001200", "109.50090-0012", ""},
        {"wpNavFIX.txt", "ALDER 34.982326 -96.756826", "ALDER   +34.98  -96.756826", ""},
    };
    for (const auto& [fileName, sample, own, complaints] : kCases) {
        // Replaced changes the contents before the file is opened for writing, so a sample text
        // that is not found leaves the file intact.
        EXPECT_EQ(ComplaintsOf([&](const std::string& folder) {
                      const std::string contents = Replaced(ReadFile(folder + fileName), sample, own);
                      std::ofstream(folder + fileName, std::ios::binary | std::ios::trunc) << contents;
                  }),
                  complaints)
            << own;
    }
}

// What an editor that drops the last line end leaves, and a file cut short: the module does not read that line.
TEST(OwnNavigationData, ALastLineWithoutItsLineEndIsNamedAsNotRead) {
    const std::string notRead = "wpNavFIX.txt, line 28: it is not read, since it does not end with CR LF\n";
    // Cutting 2 characters removes the CR LF, cutting 9 also loses 7 characters of the record, and
    // cutting 1 leaves the CR, which is enough to end the line.
    EXPECT_EQ(Complaints("wpNavFIX.txt", [](const std::string& sample) { return sample.substr(0, sample.size() - 2); }),
              notRead);
    EXPECT_EQ(Complaints("wpNavFIX.txt", [](const std::string& sample) { return sample.substr(0, sample.size() - 9); }),
              notRead);
    EXPECT_EQ(Complaints("wpNavFIX.txt", [](const std::string& sample) { return sample.substr(0, sample.size() - 1); }),
              "")
        << "a CR alone ends a line";
    EXPECT_EQ(Complaints("airports.dat", [](const std::string&) { return std::string(";only a comment"); }),
              "airports.dat: it holds no record, so the database has no airports\n")
        << "a comment is not data";
}

TEST(OwnNavigationData, AMissingTableIsToldApartFromOneThatCannotBeRead) {
    const std::string path = "wpNavRTE.txt";
    EXPECT_EQ(ComplaintsOf([&](const std::string& folder) { std::filesystem::remove(folder + path); }),
              "the navigation database is invalid from wpNavRTE.txt: it is missing\n");
    EXPECT_EQ(ComplaintsOf([&](const std::string& folder) {
                  // A directory in place of the file exists under the right name but cannot be
                  // read as one.
                  std::filesystem::remove(folder + path);
                  std::filesystem::create_directory(folder + path);
              }),
              "the navigation database is invalid from wpNavRTE.txt: it is not a file that can be read\n");
}

} // namespace
