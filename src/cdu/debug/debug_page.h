#pragma once

#include "cdu/line_select.h"
#include "cdu/page_writer.h"
#include "common/text.h"

// DEBUG is a console for tuning the control laws. No page offers the prompt that opens it.

void BuildPitchLawTest(const PageWriter& page);
void OnPitchLawTestKey(const LineSelect& select);
void BuildRollLawTest(const PageWriter& page);
void OnRollLawTestKey(const LineSelect& select);

inline CduText TestSwitchText(bool on) { return on ? "<ON/" + Small("OFF") : "<" + Small("ON") + "/OFF"; }

// Any text is taken. One that is no number, or none at all, gives 0.
inline double TakeAnyNumber(const LineSelect& select) {
    const double number = LeadingDouble(select.Entry());
    select.Accept();
    return number;
}

inline int TakeAnyInteger(const LineSelect& select) {
    const int number = LeadingInt(select.Entry());
    select.Accept();
    return number;
}
