/*
 * Answers questions about a recorded canvas by walking its list of draw commands. DrawnTexts,
 * StrokesIn and FillsIn pick out one kind of command and apply its transform; the Shows functions
 * compare the result with what is expected and describe near misses when they fail. Strokes and
 * fills are reported whether or not a clip or a later shape hides them. ColorAt alone draws the
 * picture, so it is the one to ask about what ends up on top.
 */
#include "tests/support/picture.h"

#include <algorithm>
#include <cmath>

#include "canvas/rasterizer.h"
#include "common/numeric.h"
#include "common/text.h"

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;
using testing::PrintToString;

namespace {

constexpr double kTolerance = 0.1;

bool Near(Point a, Point b) { return Distance(a, b) <= kTolerance; }

// The clip's bounds are already in canvas units, while the text's box must first be transformed to
// them. Bounds alone are compared, so a text in the corner outside a round clip still counts as
// drawn.
bool IsClippedAway(const DrawCommand& command, const TextCommand& text) {
    const Path box = text.typeface->Box(text.text, text.font.size, text.anchor);
    return command.clip && !command.clip->Bounds().Overlaps(box.Transformed(command.transform).Bounds());
}

AssertionResult ShowsTextAt(const Canvas& canvas, std::string_view text, std::optional<Point> at,
                            std::optional<Color> color) {
    std::string seen;
    for (const DrawnText& drawn : DrawnTexts(canvas)) {
        const std::string description =
            "\n  \"" + drawn.text + "\" at " + PrintToString(drawn.at) + " in " + PrintToString(drawn.color);
        // An absent place or colour matches whatever the text has.
        if (drawn.text == text && (!at || Near(drawn.at, *at)) && (!color || drawn.color == *color)) {
            return AssertionSuccess() << description;
        }
        // For the failure message: with a place given, the same wording elsewhere or other wording
        // at that place; without one, every text in the picture.
        if (!at || drawn.text == text || Near(drawn.at, *at)) seen += description;
    }
    return AssertionFailure() << "the picture has" << (seen.empty() ? " nothing like it" : seen);
}

AssertionResult HasShape(const std::vector<Path>& paths, const Path& shape) {
    // Steps are compared in order by verb and end point, so a path must also start at the same
    // point and run the same way round: a rectangle begun at another corner does not match.
    const auto sameStep = [](const Path::Step& a, const Path::Step& b) { return a.verb == b.verb && Near(a.to, b.to); };
    std::string seen;
    for (const Path& path : paths) {
        if (std::ranges::equal(path.Steps(), shape.Steps(), sameStep)) return AssertionSuccess();
        // The negative inset widens the bounds by a unit on each side, so that near misses are
        // listed.
        if (path.Bounds().Inset(-1).Overlaps(shape.Bounds())) seen += " " + PrintToString(path.Bounds());
    }
    return AssertionFailure() << "the shapes of that colour near " << PrintToString(shape.Bounds()) << " fill:" << seen;
}

} // namespace

std::vector<DrawnText> DrawnTexts(const Canvas& canvas) {
    std::vector<DrawnText> texts;
    for (const DrawCommand& command : canvas.Commands()) {
        const auto* text = std::get_if<TextCommand>(&command.what);
        if (!text || IsClippedAway(command, *text)) continue;
        // The direction in which the transform turns the x axis: xx = 0 and yx = 1 give 90
        // degrees.
        const double angleDeg = Degrees(std::atan2(command.transform.yx, command.transform.xx));
        // Text is recorded at the origin with its place in the transform, so transforming the
        // origin yields the anchor.
        texts.push_back({text->text, command.transform({}), text->font.color, text->font.size, text->anchor, angleDeg});
    }
    return texts;
}

std::optional<DrawnText> FindText(const Canvas& canvas, std::string_view text) {
    for (const DrawnText& drawn : DrawnTexts(canvas)) {
        if (drawn.text == text) return drawn;
    }
    return std::nullopt;
}

std::vector<std::string> TextsIn(const Canvas& canvas, Rect area) {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : DrawnTexts(canvas)) {
        if (area.Contains(drawn.at)) texts.push_back(drawn.text);
    }
    return texts;
}

AssertionResult ShowsText(const Canvas& canvas, std::string_view text, std::optional<Color> color) {
    return ShowsTextAt(canvas, text, std::nullopt, color);
}

AssertionResult ShowsText(const Canvas& canvas, std::string_view text, Point at, std::optional<Color> color) {
    return ShowsTextAt(canvas, text, at, color);
}

AssertionResult ShowsLine(const Canvas& canvas, Point from, Point to, Color color) {
    std::vector<Path> sides;
    for (const Path& path : StrokesIn(canvas, color)) {
        // Every step moves `previous` on, curves included, though only lines and closing steps
        // yield a side.
        Point previous;
        for (const Path::Step& step : path.Steps()) {
            if (step.verb == Path::Verb::Line || step.verb == Path::Verb::Close) {
                // HasShape minds the direction, so a side that begins at `to` is turned round.
                // Asked for (0, 0) to (10, 0), a side drawn from (10, 0) to (0, 0) is stored the
                // other way and matches.
                sides.push_back(Near(previous, to) ? Polyline({step.to, previous}) : Polyline({previous, step.to}));
            }
            previous = step.to;
        }
    }
    return HasShape(sides, Polyline({from, to}));
}

AssertionResult ShowsStroke(const Canvas& canvas, const Path& shape, Color color) {
    return HasShape(StrokesIn(canvas, color), shape);
}

AssertionResult ShowsFill(const Canvas& canvas, const Path& shape, Color color) {
    return HasShape(FillsIn(canvas, color), shape);
}

std::vector<Path> StrokesIn(const Canvas& canvas, Color color) {
    std::vector<Path> paths;
    for (const DrawCommand& command : canvas.Commands()) {
        const auto* stroke = std::get_if<StrokeCommand>(&command.what);
        if (stroke && stroke->pen.color == color) paths.push_back(stroke->path.Transformed(command.transform));
    }
    return paths;
}

std::vector<Path> FillsIn(const Canvas& canvas, Color color) {
    std::vector<Path> paths;
    for (const DrawCommand& command : canvas.Commands()) {
        const auto* fill = std::get_if<FillCommand>(&command.what);
        // A brush that is not one plain colour leaves this null, and the fill is passed over.
        const Color* solid = fill ? std::get_if<Color>(&fill->brush) : nullptr;
        if (solid && *solid == color) paths.push_back(fill->path.Transformed(command.transform));
    }
    return paths;
}

Color ColorAt(const Canvas& canvas, Point at) {
    // At twice the size even the middle of a thin line fills a whole pixel.
    constexpr double kZoom = 2;
    const Image image = Rasterize(canvas, ToInt(canvas.Bounds().width * kZoom), ToInt(canvas.Bounds().height * kZoom));
    // The place is scaled like the picture: (100, 50) is read at pixel (200, 100).
    return Rgb(image.At(ToInt(at.x * kZoom), ToInt(at.y * kZoom)));
}

// GoogleTest finds these overloads through the argument's type and uses them in failure messages,
// as PrintToString does above.
void PrintTo(Color color, std::ostream* out) { *out << Format("rgb(%d, %d, %d)", color.r, color.g, color.b); }
void PrintTo(Point point, std::ostream* out) { *out << Format("(%g, %g)", point.x, point.y); }
void PrintTo(Rect r, std::ostream* out) { *out << Format("{%g, %g, %g, %g}", r.x, r.y, r.width, r.height); }
