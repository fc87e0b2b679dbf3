#include "Tool/loads/fs2crew.h"

#include <optional>
#include <string>
#include <vector>

#include "Tool/app/installation.h"
#include "common/files.h"
#include "common/text.h"

namespace rigwright {
namespace {

constexpr char kModeSection[] = "FS2Crew";
constexpr char kModeKey[] = "Enable";
constexpr char kTitlesSection[] = "Window Titles";
constexpr int kFirstSlot = 21; // those below are the aircraft's own

struct CrewWindow {
    const char* title;
    const char* size;
    int position;
    int ident;
    int zorder;
    std::vector<std::string> gauges;
};

std::string GaugeFileStem(Fs2CrewMode edition) {
    return edition == Fs2CrewMode::VoiceControl ? "FS2CrewVyrn737Voice" : "FS2CrewVyrn737";
}

std::vector<CrewWindow> WindowsOf(Fs2CrewMode edition) {
    const auto gauge = [&](const char* entry) { return GaugeFileStem(edition) + "!FS2Crew_" + entry; };
    const bool voice = edition == Fs2CrewMode::VoiceControl;
    std::vector<std::string> mainGauges{gauge(voice ? "MainPanel, 0,0,972,56" : "MainPanel, 0,0,1196,56")};
    if (voice) mainGauges.push_back(gauge("VoiceMain, 10,10,5,5"));
    mainGauges.push_back(gauge("Audio, 20,20,5,5"));
    const std::vector<std::string> setupGauges{gauge("AudioSetup, 0,0,866,66"), gauge("PreFlight, 0,66,866,62"),
                                               gauge("Pushback, 0,128,866,84")};
    return {
        {"FS2Crew Main Panel", voice ? "972, 56" : "1196, 56", 3, 1000, 100, mainGauges},
        {"FS2Crew Configuration Panel", "866, 212", 4, 1001, 101, setupGauges},
        {"FS2Crew Marshaller Panel", "681, 110", 6, 2777, 102, {"FSVM!Marshaller, 0,0,681,110"}},
        {"FS2Crew PA Panel", "284, 500", 6, 1003, 103, {gauge("PAPanel, 0,0,284,500")}},
        {"FS2Crew FA Panel", "309, 162", 6, 1004, 104, {gauge("FADialog, 0,0,309,162")}},
        {"FS2Crew Briefing Panel", "330, 681", 6, 1005, 104, {gauge("BriefPanel, 0,0,330,681")}},
    };
}

// A slot is a key among the titles, and the section of the same name. A window of ours is found by its title wherever
// it is, so that a gap that opens below it never leads to a second copy; a new one takes only a slot that has neither
// a title nor a section, and removing ours touches only slots that carry one of our titles. So a section that another
// maker left without a title is never deleted.
std::optional<std::string> FindSlot(const IniFile& panel, std::string_view title) {
    for (const std::string& slot : panel.Keys(kTitlesSection)) {
        if (panel.Get(kTitlesSection, slot) == title) return slot;
    }
    return std::nullopt;
}

std::string FreeSlot(const IniFile& panel) {
    for (int number = kFirstSlot;; ++number) {
        const std::string slot = Format("Window%d", number);
        if (panel.Get(kTitlesSection, slot).empty() && !panel.HasSection(slot)) return slot;
    }
}

void RemoveWindow(IniFile& panel, const CrewWindow& window) {
    while (const auto slot = FindSlot(panel, window.title)) {
        panel.RemoveKey(kTitlesSection, *slot);
        panel.RemoveSection(*slot);
    }
}

// The section is emptied rather than removed, so that it keeps its place in the file.
void WriteWindow(IniFile& panel, const std::string& slot, const CrewWindow& window) {
    panel.Set(kTitlesSection, slot, window.title);
    for (const std::string& key : panel.Keys(slot)) panel.RemoveKey(slot, key);
    panel.Set(slot, "size_mm", window.size);
    panel.Set(slot, "pixel_size", window.size);
    panel.SetInt(slot, "position", window.position);
    panel.SetInt(slot, "visible", 0);
    panel.SetInt(slot, "ident", window.ident);
    panel.SetInt(slot, "zorder", window.zorder);
    panel.SetInt(slot, "Sizeable", 0);
    for (std::size_t i = 0; i < window.gauges.size(); ++i) panel.Set(slot, Format("gauge%02zu", i), window.gauges[i]);
}

} // namespace

bool IsFs2CrewInstalled(Fs2CrewMode edition) {
    return FileExists(g_ToolPaths.root + R"(\Gauges\)" + GaugeFileStem(edition) + ".gau");
}

Fs2CrewMode ReadFs2CrewMode(const IniFile& loadFile) {
    for (Fs2CrewMode edition : {Fs2CrewMode::ButtonControl, Fs2CrewMode::VoiceControl}) {
        if (loadFile.GetInt(kModeSection, kModeKey, 0) == Index(edition) && IsFs2CrewInstalled(edition)) return edition;
    }
    return Fs2CrewMode::Off;
}

bool WriteFs2CrewMode(IniFile& loadFile, Fs2CrewMode mode) {
    const bool changed = loadFile.Get(kModeSection, kModeKey, "0") != std::to_string(Index(mode));
    loadFile.SetInt(kModeSection, kModeKey, Index(mode));
    return changed;
}

void PlaceFs2CrewWindows(IniFile& panel, Fs2CrewMode mode) {
    for (const CrewWindow& window : WindowsOf(mode)) {
        if (mode == Fs2CrewMode::Off) {
            RemoveWindow(panel, window);
        } else {
            WriteWindow(panel, FindSlot(panel, window.title).value_or(FreeSlot(panel)), window);
        }
    }
}

} // namespace rigwright
