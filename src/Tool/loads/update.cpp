/*
 * Carries loads, cockpit resolution and the FS2Crew mode between the program's shared state and
 * the files on disk. ReadLoadFile fills that state and clears the pending mark. An update then
 * writes the variants marked as changed, the FS2Crew setup, and last the resolution if it is
 * pending. Every step reports into one result and goes on after a failure, and a load or
 * resolution that was not saved keeps its mark.
 */
#include "Tool/loads/update.h"

#include <algorithm>

#include "Tool/app/file_edit.h"
#include "Tool/app/installation.h"
#include "Tool/loads/load_file.h"
#include "Tool/loads/stations.h"
#include "common/text.h"

namespace rigwright {
namespace {

constexpr char kResolutionSection[] = "Misc";
constexpr char kResolutionKey[] = "HighResolutionScreen";

// Whether there was no problem.
bool Record(UpdateResult& result, const Problem& problem) {
    // Several steps save the same load file, so one cause can come up repeatedly; an equal message
    // is listed once.
    if (problem && std::ranges::count(result.problems, *problem) == 0) result.problems.push_back(*problem);
    return !problem;
}

// One file that fails does not keep the others from being written.
template <typename Edit>
bool EditEveryPanel(UpdateResult& result, Edit edit) {
    bool allSaved = true;
    for (const VariantState& state : g_VariantStates) {
        for (const std::string& path : state.panelConfigs) {
            FileEdit panel(path);
            edit(panel.ini);
            // The &= still calls Save after an earlier failure, where && would stop at the first
            // one.
            allSaved &= Record(result, panel.Save());
        }
    }
    return allSaved;
}

void WriteWeightAndBalance(IniFile& config, Variant variant, const VariantLoad& load) {
    constexpr char kSection[] = "WEIGHT_AND_BALANCE";
    config.Set(kSection, "empty_weight", Format("%.2f", ToPounds(ConstantsOf(variant).dryOperatingWeight)));
    int count = 0;
    for (const LoadStation& station : ComputeStations(variant, load)) {
        // Stations are numbered from 0, in the order ComputeStations returns them. After the loop
        // the counter is also their total.
        config.Set(kSection, Format("station_load.%d", count++),
                   Format("\"%.2f,\t%.2f,\t%.2f,\t%.2f,\t%s\"", station.weight, station.longitudinal, station.lateral,
                          station.vertical, station.name.c_str()));
    }
    config.SetInt(kSection, "max_number_of_stations", count);
}

void WriteLoad(UpdateResult& result, Variant variant) {
    VariantLoad& load = g_LoadPlan[variant];
    FileEdit config(g_VariantStates[variant].aircraftConfig);
    // Each step opens the load file for itself and saves it before the next step opens it, so no
    // step writes back an old copy over another's section.
    FileEdit loadFile(g_ToolPaths.loadFile);
    WriteWeightAndBalance(config.ini, variant, load);
    WriteLoadSection(loadFile.ini, variant, load);
    // A variant whose files could not be written stays changed, so that the next Update tries it again; the user is
    // told which file failed instead of "Done", which would report loads that the simulator never sees.
    load.changed = !Record(result, SaveTogether({config, loadFile}));
    result.anythingNew = true;
}

void WriteFs2CrewSetup(UpdateResult& result, Fs2CrewMode mode) {
    FileEdit loadFile(g_ToolPaths.loadFile);
    // Only a mode that WriteFs2CrewMode reports as new counts as news, but the panels are gone
    // through at every update.
    if (WriteFs2CrewMode(loadFile.ini, mode)) result.anythingNew = true;
    Record(result, loadFile.Save());
    EditEveryPanel(result, [&](IniFile& panel) { PlaceFs2CrewWindows(panel, mode); });
}

void WriteResolution(UpdateResult& result) {
    const bool panelsSaved = EditEveryPanel(result, [](IniFile& panel) {
        for (const char* section : {"VCockpit01", "VCockpit02"}) {
            panel.Set(section, "pixel_size", g_HighResolutionDisplays ? "2048,2048" : "1024,1024");
        }
    });
    FileEdit loadFile(g_ToolPaths.loadFile);
    loadFile.ini.SetInt(kResolutionSection, kResolutionKey, g_HighResolutionDisplays);
    const bool choiceSaved = Record(result, loadFile.Save());
    // Both the panels and the stored choice must be saved. If either fails, the next update writes
    // both again.
    g_HighResolutionPending = !panelsSaved || !choiceSaved;
    result.anythingNew = true;
}

} // namespace

Fs2CrewMode ReadLoadFile() {
    const IniFile file = IniFile::Load(g_ToolPaths.loadFile);
    // Cleared first, so that a variant that is not installed keeps no load from an earlier read.
    g_LoadPlan = {};
    for (Variant variant : InstalledVariants()) g_LoadPlan[variant] = ReadLoadSection(file, variant);
    // A missing key reads as 0, and any value other than 1 also means the normal resolution.
    g_HighResolutionDisplays = file.GetInt(kResolutionSection, kResolutionKey, 0) == 1;
    g_HighResolutionPending = false;
    return ReadFs2CrewMode(file);
}

UpdateResult WriteSimulatorFiles(Fs2CrewMode fs2Crew) {
    UpdateResult result;
    for (Variant variant : kValuesOf<Variant>) {
        if (g_LoadPlan[variant].changed) WriteLoad(result, variant);
    }
    WriteFs2CrewSetup(result, fs2Crew);
    if (g_HighResolutionPending) WriteResolution(result);
    return result;
}

} // namespace rigwright
