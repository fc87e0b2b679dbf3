#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "canvas/path.h"
#include "canvas/style.h"
#include "canvas/typeface.h"

struct StrokeCommand {
    Path path;
    Pen pen;
};

struct FillCommand {
    Path path;
    Brush brush;
};

// The text's anchor stands at the origin of the command's transform.
struct TextCommand {
    std::string text;
    Font font;
    Anchor anchor;
    SharedTypeface typeface;
};

struct ImageCommand {
    SharedImage image;
    Rect box;
};

struct DrawCommand {
    std::variant<StrokeCommand, FillCommand, TextCommand, ImageCommand> what;
    Transform transform;              // into canvas units
    std::shared_ptr<const Path> clip; // in canvas units; null for none
};

// What a display function draws on. It only records, in canvas units and with no thought of pixels: Rasterize() makes
// an image of any size from it later, on any thread. Geometry that is not finite is dropped.
//
//     void DrawBankPointer(Canvas& canvas, const DisplayPalette& colors, double bankDeg) {
//         const auto sphere = canvas.Place(kSphereCenter, bankDeg);
//         canvas.Stroke(Polygon({{-6, -96}, {6, -96}, {0, -108}}), colors.white);
//         canvas.Fill(Rect{-6, -96, 12, 4}, colors.amber);
//         canvas.Line({-40, 0}, {40, 0}, {colors.white, 2});
//         canvas.Text("10", {-50, 46}, {12, colors.white}, Anchor::Right);
//     }
class Canvas {
    struct State {
        Transform transform;
        std::shared_ptr<const Path> clip;
        double penScale = 1;
    };

public:
    // Puts the transform and the clip back as they were when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { m_canvas.m_state = std::move(m_saved); }

    private:
        friend Canvas;
        Scope(Canvas& canvas, State next);

        Canvas& m_canvas;
        State m_saved;
    };

    // A canvas without a typeface draws no text.
    explicit Canvas(Size size, SharedTypeface typeface = nullptr) : m_size(size), m_typeface(std::move(typeface)) {}

    Rect Bounds() const { return {{}, m_size}; }
    const std::vector<DrawCommand>& Commands() const { return m_commands; }
    void Reserve(std::size_t commands) { m_commands.reserve(commands); }

    void Line(Point from, Point to, Pen pen);
    void Stroke(Path path, Pen pen);
    void Fill(Path path, Brush brush);
    void FillAndStroke(const Path& path, Brush brush, Pen pen);
    // Masks the rest of the canvas.
    void FillOutside(const Path& path, Color color);
    // Stretches the image over `box`.
    void DrawImage(SharedImage image, Rect box);

    // One line of UTF-8 text.
    void Text(std::string_view text, Point at, Font font, Anchor anchor = Anchor::Center);
    void RotatedText(std::string_view text, Point at, double angleDeg, Font font, Anchor anchor = Anchor::Center);
    // The box that Text() gives it, the room at its ends included.
    Rect TextBox(std::string_view text, Point at, double size, Anchor anchor = Anchor::Center) const;
    Size Measure(std::string_view text, double size) const;

    Scope Save() { return {*this, m_state}; }
    // Until the scope ends, the origin is at `origin` and the axes are turned by `angleDeg`.
    Scope Place(Point origin, double angleDeg = 0);
    // The same for a smaller or larger copy of a drawing: its shapes and texts are scaled, but its pens are not.
    Scope PlaceScaled(Point origin, double scale);
    // Until the scope ends, `path` is the clip.
    Scope ClipTo(const Path& path);

    void Translate(Point by) { Apply(Transform::Translation(by)); }
    void Rotate(double angleDeg) { Apply(Transform::Rotation(angleDeg)); }
    void Scale(double x, double y) { Apply(Transform::Scaling(x, y)); }
    void ResetTransform() { m_state.transform = {}; }

    // Replaces the clip. It stays where the present transform puts it, whatever becomes of the transform.
    void SetClip(const Path& path) { m_state.clip = MakeClip(path); }
    void ResetClip() { m_state.clip = nullptr; }

private:
    void Apply(const Transform& inner) { m_state.transform = m_state.transform * inner; }
    std::shared_ptr<const Path> MakeClip(const Path& path) const;
    void Record(decltype(DrawCommand::what) what);

    Size m_size;
    SharedTypeface m_typeface;
    State m_state;
    std::vector<DrawCommand> m_commands;
};
