/*
 * Drawing calls become a list of commands, each holding the transform and clip in force when it
 * was recorded, so later changes of state don't touch it. Shapes, images and texts all end in
 * Record(), which drops them under a transform that cannot be inverted. Placing and clipping swap
 * the state and return a Scope, and nested scopes must end in reverse order for the outer state to
 * come back.
 */
#include "canvas/canvas.h"

#include <cmath>
#include <utility>

Canvas::Scope::Scope(Canvas& canvas, State next)
    : m_canvas(canvas), m_saved(std::exchange(canvas.m_state, std::move(next))) {}

void Canvas::Line(Point from, Point to, Pen pen) { Stroke(Polyline({from, to}), std::move(pen)); }

void Canvas::Stroke(Path path, Pen pen) {
    // Under PlaceScaled() with scale 2, a pen of width 3 is recorded as 1.5, which the transform
    // doubles back to 3.
    pen.width *= m_state.penScale;
    for (double& length : pen.dashes) length *= m_state.penScale;
    if (path.IsFinite()) Record(StrokeCommand{std::move(path), std::move(pen)});
}

void Canvas::Fill(Path path, Brush brush) {
    if (path.IsFinite()) Record(FillCommand{std::move(path), std::move(brush)});
}

void Canvas::FillAndStroke(const Path& path, Brush brush, Pen pen) {
    Fill(path, std::move(brush));
    Stroke(path, std::move(pen));
}

void Canvas::FillOutside(const Path& path, Color color) {
    Path outside(FillRule::EvenOdd);
    // The inverse cancels the transform the command will carry, so the rectangle covers the
    // canvas, and the even-odd rule leaves `path` as a hole.
    outside.Add(Bounds(), m_state.transform.Inverse()).Add(path);
    Fill(std::move(outside), color);
}

void Canvas::DrawImage(SharedImage image, Rect box) {
    if (image && !image->pixels.empty() && std::isnormal(box.width * box.height) && Path(box).IsFinite()) {
        Record(ImageCommand{std::move(image), box});
    }
}

void Canvas::Text(std::string_view text, Point at, Font font, Anchor anchor) { RotatedText(text, at, 0, font, anchor); }

void Canvas::RotatedText(std::string_view text, Point at, double angleDeg, Font font, Anchor anchor) {
    if (text.empty() || !m_typeface || !std::isfinite(font.size)) return;
    // Nothing reads this scope, but it must live until Record() has copied the transform.
    const auto place = Place(at, angleDeg);
    Record(TextCommand{std::string(text), font, anchor, m_typeface});
}

Rect Canvas::TextBox(std::string_view text, Point at, double size, Anchor anchor) const {
    return (m_typeface ? m_typeface->Box(text, size, anchor) : Rect{}).Moved(at);
}

Size Canvas::Measure(std::string_view text, double size) const { return TextBox(text, {}, size).Extent(); }

Canvas::Scope Canvas::Place(Point origin, double angleDeg) {
    // The rightmost factor acts first: from the identity, Place({100, 50}, 90) turns (10, 0) to
    // (0, 10), then moves it to (100, 60).
    const Transform placed = m_state.transform * Transform::Translation(origin) * Transform::Rotation(angleDeg);
    return {*this, {placed, m_state.clip, m_state.penScale}};
}

Canvas::Scope Canvas::PlaceScaled(Point origin, double scale) {
    const Transform placed = m_state.transform * Transform::Translation(origin) * Transform::Scaling(scale, scale);
    return {*this, {placed, m_state.clip, m_state.penScale / scale}};
}

Canvas::Scope Canvas::ClipTo(const Path& path) {
    return {*this, {m_state.transform, MakeClip(path), m_state.penScale}};
}

// A clip that is not finite lets nothing through.
std::shared_ptr<const Path> Canvas::MakeClip(const Path& path) const {
    Path clip = path.Transformed(m_state.transform);
    // An empty path, since null would mean no clip.
    return std::make_shared<const Path>(clip.IsFinite() ? std::move(clip) : Path());
}

void Canvas::Record(decltype(DrawCommand::what) what) {
    if (m_state.transform.IsInvertible()) m_commands.push_back({std::move(what), m_state.transform, m_state.clip});
}
