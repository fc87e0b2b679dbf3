#pragma once

// What the system panels' indicators have in common. The numbers are picture indices.

// A blue valve light: dim when the valve is where its switch wants it, bright when it is not.
enum class ValveLight { Off = 0, Dim = 1, Bright = 2 };

// A cell of a digit window holds a digit 0 to 9 or one of these.
inline constexpr int kDigitAllSegments = 8;
inline constexpr int kDigitBlank = 10;
inline constexpr int kDigitMinus = 11;
