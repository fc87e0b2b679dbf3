#pragma once

#include <optional>
#include <vector>

#include "Tool/fleet/fleet_entry.h"

// The nine option pages as data. Together they show every option once.
namespace rigwright {

enum class OptionTab { General, Autopilot, Pfd, Nd, Du, Irs, Gpws, Cdu, Fuel };

struct OptionChoice {
    const char* text;
    int value;
};

struct OptionControl {
    enum class Kind { CheckBox, RadioButtons, DropDown, Slider, NumberEdit };
    using Rule = bool (*)(const FleetEntry& entry);

    Kind kind;
    const char* key;
    const char* text = "";    // of a check box; the label before a drop-down; the unit after a number
    Rule enabledIf = nullptr; // always, without one
    bool indented = false;    // belongs to the control above it
    int besideChoice = -1;    // of a detail of radio buttons: the choice on whose line it stands
    Rule markedIf = nullptr;  // without one, a check box is marked when its option is 1
    std::vector<OptionChoice> choices;
    std::optional<int> otherwise; // the value whose choice stands for all that have none
    struct {
        int low, high, tickEvery;
    } range{};

    int Value(const FleetEntry& entry) const;
    void Store(FleetEntry& entry, int value) const;
    bool IsEnabled(const FleetEntry& entry) const;
    bool IsMarked(const FleetEntry& entry) const;
    // The index of the choice to show; -1 for none.
    int ChoiceShown(const FleetEntry& entry) const;
};

struct OptionGroup {
    const char* title;
    std::vector<OptionControl> controls;
    int columns = 1;
    std::vector<OptionGroup> innerGroups;
};

struct OptionPage {
    const char* caption;
    std::vector<std::vector<OptionGroup>> columns;
    bool ignoresCancelKey = false;
};

const OptionPage& OptionPageOf(OptionTab tab);

} // namespace rigwright
