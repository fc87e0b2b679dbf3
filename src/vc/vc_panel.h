#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/enum_array.h"
#include "gauge/bindings.h"

// A value that the simulator keeps under a name, for the 3D model. The model binds to the name letter for letter.
class NamedVariable {
public:
    explicit NamedVariable(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    double LastWritten() const { return m_lastWritten; }

    void Register();
    double Read();
    void Write(double value);

private:
    std::int32_t Id();

    std::string m_name;
    std::optional<std::int32_t> m_id;
    double m_lastWritten = 0;
};

// When a variable is written, besides at every registration. All but the last wait for the value to change.
enum class Push { InSlot, OnEvenPhases, AtOnce, Always };

// The next value of a part that does not jump to its reading, from the value that was written last.
using Animation = std::function<double(double shown)>;

// A part of the 3D cockpit: the variables that it shows, and the codes that its click spots write into its trigger
// variable. A control is one row:
//
//     panel.Show("VC_Ignition_Select_SW_VAL", &g_IgnitionSelector).Steps(13, IgnitionSelectorStep);
class VcPanel {
public:
    struct Row {
        NamedVariable variable;
        Reading reading;
        Push push;
        Animation animation;
    };

    explicit VcPanel(std::string trigger) : m_trigger(std::move(trigger)) {}

    VcPanel& Show(std::string name, Reading reading, Push push = Push::InSlot, Animation animation = {});
    VcPanel& Click(int code, Action action);
    // The code steps back and the next one forward, or the other way round.
    VcPanel& Steps(int code, const Stepper& step);
    VcPanel& ReversedSteps(int code, const Stepper& step);
    // Otherwise a registration drops a click that is waiting.
    void KeepClickThroughRegistration() { m_keepsClick = true; }

    // Writes every reading as it is.
    void Register();
    void ServeClick();
    void Write(Push due);

    const NamedVariable& Trigger() const { return m_trigger; }
    const std::vector<Row>& Rows() const { return m_rows; }

private:
    NamedVariable m_trigger;
    bool m_keepsClick = false;
    std::vector<Row> m_rows;
    // Of each kind of push, its rows in their order, so that a write looks at those alone.
    EnumArray<Push, std::vector<std::size_t>> m_rowsPushed;
    std::map<int, Action> m_clicks;
};
