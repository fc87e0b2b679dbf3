/*
 * Tells the kind of an approach from the first few characters of its name. The kinds overlap:
 * "B09" is a back course, a localizer and a beam approach at once.
 */
#pragma once

#include <string_view>

#include "common/enum_array.h"
#include "common/text.h"

// An approach is named by its kind and its runway: "ILS09", or "I09" in the short form.

inline bool IsShortApproachName(std::string_view name, std::string_view kindLetters) {
    // The size test assures two digits after the letter. What follows them is not looked at, so
    // "I09L" passes, while "ILS09" fails at its second character.
    return name.size() >= 3 && Contains(kindLetters, name.substr(0, 1)) && IsAllDigits(name.substr(1, 2));
}

inline bool NamesBackCourseApproach(std::string_view name) { return IsShortApproachName(name, "B"); }

inline bool NamesLocalizerApproach(std::string_view name) {
    return IsShortApproachName(name, "IGLXB") || IsOneOf(Slice(name, 0, 3), "ILS", "IGS", "LOC", "LDA");
}

// The short letter is J, since "G09" already counts as a localizer approach.
inline bool NamesGlsApproach(std::string_view name) {
    return IsShortApproachName(name, "J") || name.starts_with("GLS");
}

inline bool NamesBeamApproach(std::string_view name) { return NamesLocalizerApproach(name) || NamesGlsApproach(name); }

inline bool NamesNonPrecisionApproach(std::string_view name) {
    return IsShortApproachName(name, "DSVNQPR") || IsOneOf(Slice(name, 0, 3), "VOR", "NDB", "GPS") ||
           name.starts_with("RNAV");
}
