#pragma once

// Questions that a test can ask of a recorded picture. All places are in canvas units, with the transforms applied.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "canvas/canvas.h"

struct DrawnText {
    std::string text;
    Point at; // of its anchor
    Color color;
    double size;
    Anchor anchor;
    double angleDeg;
};

// In drawing order, without those that lie wholly outside their clip's bounds.
std::vector<DrawnText> DrawnTexts(const Canvas& canvas);
std::optional<DrawnText> FindText(const Canvas& canvas, std::string_view text);
// The wording of the texts that are anchored in `area`.
std::vector<std::string> TextsIn(const Canvas& canvas, Rect area);

// For EXPECT_TRUE and EXPECT_FALSE. Places match to within a tenth of a unit.
testing::AssertionResult ShowsText(const Canvas& canvas, std::string_view text, std::optional<Color> color = {});
testing::AssertionResult ShowsText(const Canvas& canvas, std::string_view text, Point at,
                                   std::optional<Color> color = {});
// A line of its own or a side of a figure, in either direction.
testing::AssertionResult ShowsLine(const Canvas& canvas, Point from, Point to, Color color);
testing::AssertionResult ShowsStroke(const Canvas& canvas, const Path& shape, Color color);
testing::AssertionResult ShowsFill(const Canvas& canvas, const Path& shape, Color color);

// Everything that is stroked, or filled, in one colour.
std::vector<Path> StrokesIn(const Canvas& canvas, Color color);
std::vector<Path> FillsIn(const Canvas& canvas, Color color);

// What the pilot sees at a point when all is drawn, over black.
Color ColorAt(const Canvas& canvas, Point at);

void PrintTo(Color color, std::ostream* out);
void PrintTo(Point point, std::ostream* out);
void PrintTo(Rect rect, std::ostream* out);
