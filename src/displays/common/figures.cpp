/*
 * Builds the small paths and lettering shared by the flight instruments. The path helpers return
 * shapes for the caller to stroke or fill, while the Draw functions paint straight onto the
 * canvas. Boxed flags go through DrawTextWithin unless their letters are stacked.
 */
#include "displays/common/figures.h"

#include <algorithm>

#include "canvas/fonts.h"

double ByFont(double withOwnFont, double withSubstitute) {
    return HasPrivateFont(FontFamily::DisplayUnit) ? withOwnFont : withSubstitute;
}

Path StraightLines(std::span<const StraightLine> lines) {
    Path path;
    for (const auto& [from, to] : lines) path.MoveTo(from).LineTo(to);
    return path;
}

Path StraightLines(std::initializer_list<StraightLine> lines) { return StraightLines(std::span(lines)); }

Path WithMirrorImage(const Path& half, double x) {
    // Scaling applies first and then the shift, so a point at 130 mirrored about 100 lands at 70.
    // The original half is kept in the result.
    return Path(half).Add(half, Transform::Translation({2 * x, 0}) * Transform::Scaling(-1, 1));
}

Path Rhombus(Point center, double halfWidth, double halfHeight) {
    return Polygon({{-halfWidth, 0}, {0, -halfHeight}, {halfWidth, 0}, {0, halfHeight}}).Moved(center);
}

Path DialPolygon(Point center, double angleDeg, std::initializer_list<DialPoint> corners) {
    Path path;
    for (const auto& [radius, fromUpDeg] : corners) path.LineTo(PolarPoint(center, radius, angleDeg + fromUpDeg));
    return path.Close();
}

void DrawTextColumn(Canvas& canvas, std::initializer_list<std::string_view> texts, Point first, double spacing,
                    Font font, Anchor anchor) {
    for (std::string_view text : texts) {
        canvas.Text(text, first, font, anchor);
        first.y += spacing;
    }
}

void DrawTextWithin(Canvas& canvas, std::string_view text, Point at, Font font, Rect box) {
    // Taking off the width measured for no text cancels any fixed margin, leaving the letters
    // alone.
    const double lettersWidth = canvas.Measure(text, font.size).width - canvas.Measure("", font.size).width;
    // The text is centred on `at`, so the nearer side limits it: 15 and 25 units to the sides
    // leave 30, less one pen width for the box's outline.
    const double room = 2 * std::min(at.x - box.x, box.Right() - at.x) - Pen::kOrdinaryWidth;
    const auto placed = canvas.Place(at);
    // The origin is already at the text's centre, so condensing keeps it centred. Only the width
    // shrinks; the height stays.
    if (lettersWidth > room) canvas.Scale(room / lettersWidth, 1);
    canvas.Text(text, {}, font);
}

void DrawBoxedFlag(Canvas& canvas, std::string_view text, const FlagPlace& place, Color color) {
    const Font font{place.textSize, color};
    canvas.Stroke(place.box, color);
    if (place.letterSpacing == 0) return DrawTextWithin(canvas, text, place.textAt, font, place.box);
    // Stacked letters are placed one by one from textAt downwards and are not fitted to the box.
    for (std::size_t i = 0; i < text.size(); ++i) {
        canvas.Text(text.substr(i, 1), place.textAt + Point{0, i * place.letterSpacing}, font);
    }
}

void DrawFilledIf(Canvas& canvas, bool filled, Path shape, Pen pen) {
    if (filled) {
        // A filled shape takes just the pen's colour; its width matters for the outline alone.
        canvas.Fill(std::move(shape), pen.color);
    } else {
        canvas.Stroke(std::move(shape), std::move(pen));
    }
}
