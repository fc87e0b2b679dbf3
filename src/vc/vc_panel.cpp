/*
 * Carries values between the cockpit's state and the simulator's named variables. Show and Click
 * fill the tables first; Register then obtains the ids and writes the starting values. After that,
 * ServeClick turns a code in the trigger into an action, and Write pushes the rows of one kind.
 */
#include "vc/vc_panel.h"

#include <cassert>

#include "common/numeric.h"
#include "platform/panel_services.h"

void NamedVariable::Register() { m_id = Panels().registerNamedVariable(m_name.c_str()); }

// Registers on first use, so a read or write before Register works too.
std::int32_t NamedVariable::Id() {
    if (!m_id) Register();
    return *m_id;
}

double NamedVariable::Read() { return Panels().namedVariable(Id()); }

void NamedVariable::Write(double value) {
    m_lastWritten = value;
    Panels().setNamedVariable(Id(), value);
}

VcPanel& VcPanel::Show(std::string name, Reading reading, Push push, Animation animation) {
    // Taken before the row is added, the size is the new row's index. An index stays valid when
    // the vector grows.
    m_rowsPushed[push].push_back(m_rows.size());
    m_rows.push_back({NamedVariable(std::move(name)), std::move(reading), push, std::move(animation)});
    return *this;
}

VcPanel& VcPanel::Click(int code, Action action) {
    assert(!m_clicks.contains(code));
    m_clicks.emplace(code, std::move(action));
    return *this;
}

VcPanel& VcPanel::Steps(int code, const Stepper& step) { return Click(code, step.back).Click(code + 1, step.forward); }

VcPanel& VcPanel::ReversedSteps(int code, const Stepper& step) {
    return Click(code, step.forward).Click(code + 1, step.back);
}

void VcPanel::Register() {
    m_trigger.Register();
    if (!m_keepsClick) m_trigger.Write(0);
    for (Row& row : m_rows) {
        row.variable.Register();
        row.variable.Write(row.reading());
    }
}

void VcPanel::ServeClick() {
    const int code = ToInt(m_trigger.Read());
    if (code == 0) return;
    // Cleared before the action and even for an unknown code, so one press is served once.
    m_trigger.Write(0);
    if (const auto click = m_clicks.find(code); click != m_clicks.end()) click->second.Perform({}, kMousePress);
}

void VcPanel::Write(Push due) {
    for (std::size_t row : m_rowsPushed[due]) {
        auto& [variable, reading, push, animation] = m_rows[row];
        // An animation replaces the reading here and has to consult the state itself.
        const double value = animation ? animation(variable.LastWritten()) : reading();
        if (push == Push::Always || value != variable.LastWritten()) variable.Write(value);
    }
}
