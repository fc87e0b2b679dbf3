#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/enum_array.h"
#include "common/numeric.h"
#include "persistence/startup_presets.h"
#include "persistence/state_files.h"

// The tables of panel and FMC values. One row says how its value is written, how it is read back and what the start-up
// presets make of it. The files are read by position, so the order of the rows is their format.

struct StateItem {
    // With a preset, the text that stands for that state; without, the value as it is now.
    std::function<std::string(std::optional<Preset>)> write;
    std::function<void(std::string_view)> load;
    std::function<void(Preset)> applyPreset;
};

struct StateSection {
    const char* marker;
    std::vector<StateItem> items;
    std::function<void()> afterLoad = [] {}; // brings the systems into line before the next section is read
};

using StateSections = std::vector<StateSection>;

// A flag, a position or a quantity as the number that the files have for it.
struct FileNumber {
    template <typename T>
    constexpr FileNumber(T given) : value(static_cast<double>(given)) {}
    double value;
};

// Digits that do not fit the form are cut off.
enum class NumberForm { Whole, Tenths, Hundredths, Mach };

// Puts together the row of a number: NumberItem(g_RunwaySlope, Tenths).Within(-9.9, 9.9, 0).Starts(0).
class NumberItem {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;
    using Action = std::function<void()>;

    NumberItem(Getter get, Setter set, NumberForm form = NumberForm::Whole);

    template <typename T>
    explicit NumberItem(T& value, NumberForm form = NumberForm::Whole)
        : NumberItem([&value] { return FileNumber(value).value; }, [&value](double number) { Store(value, number); },
                     form) {}

    // What a file may hold, and what any other number loads as.
    NumberItem& Within(FileNumber low, FileNumber high, FileNumber otherwise);
    NumberItem& Accepting(std::function<bool(double)> accepts, FileNumber otherwise);

    // Its value in the start-up states: what the presets set, and what an automatic save holds for them.
    NumberItem& Starts(FileNumber coldAndDark, FileNumber normal);
    NumberItem& Starts(FileNumber both) { return Starts(both, both); }

    // Where the presets and the automatic save differ. These follow Starts.
    NumberItem& ButPresets(FileNumber coldAndDark, FileNumber normal);
    NumberItem& ButNotPreset();
    NumberItem& ButAlwaysSavedLive();

    NumberItem& WrittenAs(Getter get);
    NumberItem& LoadedBy(Setter load);

    // What else follows from the value: after a load only, or after a preset too.
    NumberItem& AfterLoad(Action action);
    NumberItem& Driving(Action action);

    operator StateItem() const;

private:
    using PerPreset = std::optional<EnumArray<Preset, double>>;

    template <typename T>
    static void Store(T& value, double number) {
        if constexpr (std::is_floating_point_v<T>) {
            value = number;
        } else {
            value = static_cast<T>(ToInt(number));
        }
    }

    std::string Write(std::optional<Preset> preset) const;
    void Load(std::string_view text) const;
    void ApplyPreset(Preset preset) const;

    Getter m_get;
    Setter m_set;
    Setter m_load;
    NumberForm m_form;
    std::function<bool(double)> m_accepts = [](double) { return true; };
    double m_otherwise = 0;
    PerPreset m_saved;
    PerPreset m_preset;
    Action m_afterLoad = [] {};
    Action m_drive = [] {};
};

inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// A flag, or a choice whose enum is numbered from 0. A number that it does not have loads as `otherwise`.
template <typename T>
NumberItem Choice(T& value, T otherwise, T coldAndDark, T normal) {
    NumberItem item(value);
    if constexpr (std::is_enum_v<T>) {
        item.Within(0, kValuesOf<T>.back(), otherwise);
    } else {
        item.Within(false, true, otherwise);
    }
    return item.Starts(coldAndDark, normal);
}

// The same for one that has its usual value in all three cases.
template <typename T>
NumberItem Choice(T& value, T usual) {
    return Choice(value, usual, usual, usual);
}

// The presets empty it.
StateItem TextItem(std::string& text, std::size_t maxLength, void (*afterLoad)() = nullptr);

// A place that the format keeps for nothing.
StateItem Filler();
