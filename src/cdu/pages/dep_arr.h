#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cdu/page_writer.h"
#include "fmc/route/dep_arr_lists.h"

// DEPARTURES and ARRIVALS each show two lists, five lines a page.

inline constexpr char kSelectedMarker[] = "<SEL>";
inline constexpr char kActiveMarker[] = "<ACT>";
inline constexpr char kNothingListed[] = "-NONE-";

struct PickLine {
    std::string heading; // shown above the first of a page's lines that have it
    CduText text;
    std::string marker = {}; // of what the route has chosen
    int markerColumn = 0;
    std::string name = {}; // by which a key picks it, where that is not its text
    bool headed = true;    // a line left blank may go without its heading
};

using PickList = std::vector<PickLine>;

// For a choice that the shown route holds: active once it has been executed.
const char* ChoiceMarker();

std::vector<ProcedureRef> DistinctProcedures(ProcedureFileType type);
std::vector<ProcedureRef> ProceduresBelongingTo(ProcedureFileType type, const std::string& runwayOrProcedure);

// The SIDs or STARs on offer, and "-NONE-" when there are none.
PickList ProcedureLines(const std::string& heading, const std::vector<ProcedureRef>& offered, ProcedureFileType type,
                        int markerColumn);

// Of the procedure that is chosen from the first list.
void AddTransitions(PickList& list, const std::string& heading, ProcedureFileType procedures,
                    ProcedureFileType transitions);

// Says "-NONE-" where the lines from that position on leave nothing for that CDU's page.
void AddNoneIfExhausted(PickList& list, Side cdu, const std::string& heading, std::size_t firstPosition);

// The column is that of the title's last character.
void WritePickLists(const PageWriter& page, const std::string& title, int titleColumn, const PickList& left,
                    const PickList& right);
