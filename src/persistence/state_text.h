#pragma once

#include <string>
#include <string_view>

#include "state/nav/lat_lon.h"

// The grammar of the state files. Every field ends in a comma; an item is a field on a line of its own.

class StateWriter {
public:
    void Field(std::string_view text) { m_text.append(text).push_back(','); }
    void Field(int number) { Field(std::to_string(number)); }
    void EndLine() { m_text += "\r\n"; }

    void Item(const auto& value) {
        Field(value);
        EndLine();
    }

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// Beyond the end of the text, everything reads as empty.
class StateReader {
public:
    explicit StateReader(std::string_view text) : m_rest(text) {}

    std::string_view Field();
    std::string_view Item();

    // A field of fixed width, whatever it holds and whatever stands in the place of its comma.
    std::string_view FixedField(std::size_t width);

    void SkipLineEnd();
    void SkipItems(std::size_t count);

    bool AtEnd() const { return m_rest.empty(); }

    // Whether a field that has been read was cut off by the end of the text.
    bool RanOut() const { return m_ranOut; }

private:
    std::string_view TakeField(std::size_t length);

    std::string_view m_rest;
    bool m_ranOut = false;
};

// The whole steps of 1 / stepsPerUnit in a value, counted towards zero.
int CutToSteps(double value, int stepsPerUnit);

// "087.50000". The value must not be negative.
std::string FixedPointText(double value, int wholeDigits, int decimals);

// " 47.500000-122.250000"
inline constexpr std::size_t kPositionTextLength = 21;
std::string PositionText(LatLon position);
LatLon ParsePositionText(std::string_view text);
