#include "canvas/rasterizer.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "canvas/gdiplus/session.h"
#include "canvas/visible_runs.h"

namespace gp = Gdiplus;

namespace {

// Beyond this GDI+ loses its precision, and a figure there is as good as infinitely far.
constexpr double kCoordinateLimitPx = 1e6;
// A stroke that reaches further than this beyond the image is cut down before GDI+ sees it.
constexpr double kViewMarginPx = 500;
// Sharper corners are bevelled, so that the tip of a narrow pointer does not grow a spike.
constexpr float kMiterLimit = 4;

gp::Color ColorOf(Color c) { return gp::Color(c.a, c.r, c.g, c.b); }

gp::Matrix* NewMatrix(const Transform& t) {
    return new gp::Matrix(static_cast<gp::REAL>(t.xx), static_cast<gp::REAL>(t.yx), static_cast<gp::REAL>(t.xy),
                          static_cast<gp::REAL>(t.yy), static_cast<gp::REAL>(t.dx), static_cast<gp::REAL>(t.dy));
}

// Borrows the pixels, which are premultiplied as GDI+'s PARGB is. Only the one being drawn on is written to.
std::unique_ptr<gp::Bitmap> BitmapOf(const Image& image) {
    auto* bytes = reinterpret_cast<BYTE*>(const_cast<Pixel*>(image.pixels.data()));
    const INT stride = image.width * static_cast<INT>(sizeof(Pixel));
    return std::make_unique<gp::Bitmap>(image.width, image.height, stride, PixelFormat32bppPARGB, bytes);
}

// The map that lays a rectangle of the given size at the origin over `box`.
Transform Stretch(Size size, Rect box) {
    return Transform::Translation(box.TopLeft()) * Transform::Scaling(box.width / size.width, box.height / size.height);
}

gp::PointF PointOf(Point p) { return {static_cast<gp::REAL>(p.x), static_cast<gp::REAL>(p.y)}; }

// A curve is handed over as a polyline fine enough that its chords stray from it by at most this much. GDI+ is left
// no curve to flatten: some of its versions recurse without end on one whose ends lie a rounding error apart.
constexpr double kFlatnessPx = 0.1;
constexpr int kMaxChordsPerCurve = 512;

// Chords enough for the curve from `from`, in pixels: a cubic strays from its uniform chords by at most 3/4 of its
// largest second difference over the square of their number.
int ChordsOf(Point from, Point control1, Point control2, Point to) {
    const Point first = from - control1 * 2 + control2;
    const Point second = control1 - control2 * 2 + to;
    const double bend = std::max(std::hypot(first.x, first.y), std::hypot(second.x, second.y));
    const double chords = std::ceil(std::sqrt(0.75 * bend / kFlatnessPx));
    return std::isfinite(chords) ? static_cast<int>(std::clamp(chords, 1.0, double{kMaxChordsPerCurve})) : 1;
}

Point OnCurve(Point from, Point control1, Point control2, Point to, double t) {
    const double u = 1 - t;
    return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t);
}

// The path through `place`, which maps and limits each point; `toPixels` maps what it returns onto the image.
template <typename Place>
void Trace(const Path& path, gp::GraphicsPath& traced, Place place, const Transform& toPixels = {}) {
    traced.SetFillMode(path.Rule() == FillRule::Winding ? gp::FillModeWinding : gp::FillModeAlternate);
    std::vector<gp::PointF> figure;
    const auto endFigure = [&](bool closed) {
        if (figure.size() >= 2) traced.AddLines(figure.data(), static_cast<INT>(figure.size()));
        if (figure.size() >= 2 && closed) traced.CloseFigure();
        traced.StartFigure();
        figure.clear();
    };
    Point at{};
    for (const Path::Step& step : path.Steps()) {
        const Point to = place(step.to);
        switch (step.verb) {
            case Path::Verb::Move:
                endFigure(false);
                figure.push_back(PointOf(to));
                break;
            case Path::Verb::Line: figure.push_back(PointOf(to)); break;
            case Path::Verb::Close: endFigure(true); break;
            case Path::Verb::Curve: {
                const Point control1 = place(step.control1);
                const Point control2 = place(step.control2);
                const int chords = ChordsOf(toPixels(at), toPixels(control1), toPixels(control2), toPixels(to));
                for (int i = 1; i < chords; ++i) {
                    figure.push_back(PointOf(OnCurve(at, control1, control2, to, 1.0 * i / chords)));
                }
                figure.push_back(PointOf(to));
                break;
            }
        }
        at = to;
    }
    endFigure(false);
}

Point Limited(Point p) {
    return {std::clamp(p.x, -kCoordinateLimitPx, kCoordinateLimitPx),
            std::clamp(p.y, -kCoordinateLimitPx, kCoordinateLimitPx)};
}

// Fills are traced in pixels, with the world transform left at the identity; strokes are traced in canvas units under
// the command's transform, so that their width and dashes scale as the figure does.
class Rasterizer {
public:
    Rasterizer(Image& image, Rect canvasBounds)
        : m_target(BitmapOf(image)),
          m_graphics(m_target.get()),
          m_imageBounds(0, 0, image.width, image.height),
          m_canvasToPixels(Stretch(canvasBounds.Extent(), m_imageBounds)) {
        m_graphics.SetSmoothingMode(gp::SmoothingModeAntiAlias);
        m_graphics.SetPixelOffsetMode(gp::PixelOffsetModeHalf);
        m_graphics.SetCompositingMode(gp::CompositingModeSourceOver);
        m_graphics.SetInterpolationMode(gp::InterpolationModeHighQualityBilinear);
    }

    void Draw(const DrawCommand& command) {
        if (command.clip.get() != m_clip) SetClip(command.clip.get());
        m_toPixels = m_canvasToPixels * command.transform;
        std::visit([this](const auto& what) { Draw(what); }, command.what);
    }

private:
    void Draw(const StrokeCommand& stroke) {
        if (!m_toPixels.IsInvertible()) return;
        const Rect view = Path(m_imageBounds.Inset(-kViewMarginPx)).Transformed(m_toPixels.Inverse()).Bounds();
        const Rect bounds = stroke.path.Bounds();
        if (view.Contains(bounds.TopLeft()) && view.Contains({bounds.Right(), bounds.Bottom()})) {
            Stroke(stroke.path, stroke.pen, 0);
            return;
        }
        for (const VisibleRun& run : VisibleRuns(stroke.path, view))
            Stroke(run.path, stroke.pen, run.distanceAlongFigure);
    }

    void Draw(const FillCommand& fill) {
        std::visit([&](const auto& brush) { Fill(fill.path, brush); }, fill.brush);
    }

    // Texts are filled outlines, not the system's glyphs, which would snap to whole pixels and make the tapes'
    // numbers jitter.
    void Draw(const TextCommand& text) {
        Fill(text.typeface->Outline(text.text, text.font.size, text.anchor), text.font.color);
    }

    void Draw(const ImageCommand& command) {
        const Image& image = *command.image;
        const Transform toPixels = m_toPixels * Stretch({image.width, image.height}, command.box);
        if (image.pixels.empty() || !toPixels.IsInvertible()) return;
        const std::unique_ptr<gp::Bitmap> bitmap = BitmapOf(image);
        // Mirrored tiles give the edges their own colour, as beyond the picture's edge.
        gp::ImageAttributes edges;
        edges.SetWrapMode(gp::WrapModeTileFlipXY);
        const std::unique_ptr<gp::Matrix> matrix(NewMatrix(toPixels));
        m_graphics.SetTransform(matrix.get());
        m_graphics.DrawImage(bitmap.get(), gp::RectF(0, 0, image.width, image.height), 0, 0, image.width, image.height,
                             gp::UnitPixel, &edges);
        m_graphics.ResetTransform();
    }

    void Stroke(const Path& path, const Pen& pen, double distanceAlongFigure) {
        if (pen.width <= 0) return;
        gp::Pen nib(ColorOf(pen.color), static_cast<gp::REAL>(pen.width));
        nib.SetMiterLimit(kMiterLimit);
        const double period = std::accumulate(pen.dashes.begin(), pen.dashes.end(), 0.0);
        if (period > 0 && pen.dashes.size() % 2 == 0) {
            // GDI+ counts dashes in widths of the pen.
            std::vector<gp::REAL> dashes;
            for (double length : pen.dashes)
                dashes.push_back(static_cast<gp::REAL>(std::max(length, 1e-3) / pen.width));
            nib.SetDashPattern(dashes.data(), static_cast<INT>(dashes.size()));
            nib.SetDashOffset(static_cast<gp::REAL>(std::fmod(distanceAlongFigure, period) / pen.width));
        }
        // Limited as a fill is, in pixels, but traced in canvas units.
        const Transform toCanvas = m_toPixels.Inverse();
        gp::GraphicsPath traced;
        Trace(
            path, traced, [&](Point p) { return toCanvas(Limited(m_toPixels(p))); }, m_toPixels);
        const std::unique_ptr<gp::Matrix> matrix(NewMatrix(m_toPixels));
        m_graphics.SetTransform(matrix.get());
        m_graphics.DrawPath(&nib, &traced);
        m_graphics.ResetTransform();
    }

    void FillInPixels(const Path& path, const gp::Brush& brush) {
        gp::GraphicsPath traced;
        Trace(path, traced, [this](Point p) { return Limited(m_toPixels(p)); });
        m_graphics.FillPath(&brush, &traced);
    }

    void Fill(const Path& path, Color color) { FillInPixels(path, gp::SolidBrush(ColorOf(color))); }

    void Fill(const Path& path, const LinearGradient& gradient) {
        if (gradient.stops.empty() || !m_toPixels.IsInvertible()) return;
        gp::LinearGradientBrush brush(PointOf(gradient.from), PointOf(gradient.to),
                                      ColorOf(gradient.stops.front().color), ColorOf(gradient.stops.back().color));
        // GDI+ wants the stops to run from 0 to 1.
        std::vector<gp::Color> colors;
        std::vector<gp::REAL> positions;
        if (gradient.stops.front().position > 0) {
            colors.push_back(ColorOf(gradient.stops.front().color));
            positions.push_back(0);
        }
        for (const LinearGradient::Stop& stop : gradient.stops) {
            colors.push_back(ColorOf(stop.color));
            positions.push_back(static_cast<gp::REAL>(std::clamp(stop.position, 0.0, 1.0)));
        }
        if (gradient.stops.back().position < 1) {
            colors.push_back(ColorOf(gradient.stops.back().color));
            positions.push_back(1);
        }
        brush.SetInterpolationColors(colors.data(), positions.data(), static_cast<INT>(colors.size()));
        brush.SetWrapMode(gp::WrapModeTile);
        const std::unique_ptr<gp::Matrix> matrix(NewMatrix(m_toPixels));
        brush.MultiplyTransform(matrix.get(), gp::MatrixOrderAppend);
        FillInPixels(path, brush);
    }

    // Beyond the ellipse the edge's colour goes on.
    void Fill(const Path& path, const RadialGradient& gradient) {
        Fill(path, gradient.edge);
        gp::GraphicsPath ellipse;
        ellipse.AddEllipse(static_cast<gp::REAL>(gradient.box.x), static_cast<gp::REAL>(gradient.box.y),
                           static_cast<gp::REAL>(gradient.box.width), static_cast<gp::REAL>(gradient.box.height));
        const std::unique_ptr<gp::Matrix> matrix(NewMatrix(m_toPixels));
        ellipse.Transform(matrix.get());
        gp::PathGradientBrush brush(&ellipse);
        brush.SetCenterColor(ColorOf(gradient.center));
        gp::Color edge = ColorOf(gradient.edge);
        INT count = 1;
        brush.SetSurroundColors(&edge, &count);
        FillInPixels(path, brush);
    }

    void Fill(const Path& path, const Texture& texture) {
        if (texture.tile->pixels.empty() || !m_toPixels.IsInvertible()) return;
        const std::unique_ptr<gp::Bitmap> tile = BitmapOf(*texture.tile);
        gp::TextureBrush brush(tile.get(), gp::WrapModeTile);
        const std::unique_ptr<gp::Matrix> matrix(NewMatrix(m_toPixels));
        brush.SetTransform(matrix.get());
        FillInPixels(path, brush);
    }

    // A hatch keeps to the pixels.
    void Fill(const Path& path, const Hatch& hatch) {
        const Image tileImage = hatch.Tile();
        if (tileImage.pixels.empty()) return;
        const std::unique_ptr<gp::Bitmap> tile = BitmapOf(tileImage);
        gp::TextureBrush brush(tile.get(), gp::WrapModeTile);
        FillInPixels(path, brush);
    }

    void SetClip(const Path* clip) {
        m_clip = clip;
        m_graphics.ResetClip();
        if (!clip) return;
        gp::GraphicsPath traced;
        Trace(*clip, traced, [this](Point p) { return Limited(m_canvasToPixels(p)); });
        m_graphics.SetClip(&traced, gp::CombineModeReplace);
    }

    std::unique_ptr<gp::Bitmap> m_target;
    gp::Graphics m_graphics;
    Rect m_imageBounds;
    Transform m_canvasToPixels;
    Transform m_toPixels; // of the command being drawn
    const Path* m_clip = nullptr;
};

std::optional<CLSID> PngEncoder() {
    UINT count = 0;
    UINT bytes = 0;
    if (gp::GetImageEncodersSize(&count, &bytes) != gp::Ok || bytes == 0) return std::nullopt;
    std::vector<std::byte> buffer(bytes);
    auto* encoders = reinterpret_cast<gp::ImageCodecInfo*>(buffer.data());
    if (gp::GetImageEncoders(count, bytes, encoders) != gp::Ok) return std::nullopt;
    for (UINT i = 0; i < count; ++i) {
        if (std::wstring_view(encoders[i].MimeType) == L"image/png") return encoders[i].Clsid;
    }
    return std::nullopt;
}

} // namespace

void RasterizeOnto(Image& image, const Canvas& canvas) {
    if (image.pixels.empty() || !EnsureGdiplus()) return;
    Rasterizer rasterizer(image, canvas.Bounds());
    for (const DrawCommand& command : canvas.Commands()) rasterizer.Draw(command);
}

bool WritePng(const Image& image, const std::string& nativePath) {
    if (image.pixels.empty() || !EnsureGdiplus()) return false;
    const std::optional<CLSID> encoder = PngEncoder();
    if (!encoder) return false;
    const std::unique_ptr<gp::Bitmap> bitmap = BitmapOf(image);
    return bitmap->Save(std::filesystem::path(nativePath).wstring().c_str(), &*encoder, nullptr) == gp::Ok;
}

// This back end draws every picture afresh, and keeps nothing of one for the next.
void ForgetEarlierPictures() {}
