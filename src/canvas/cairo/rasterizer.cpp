#include "canvas/rasterizer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "canvas/cairo/pixel_cache.h"
#include "canvas/visible_runs.h"

namespace {

// Cairo's coordinates are 24.8 fixed point, and wrap round beyond that.
constexpr double kCoordinateLimitPx = 1e6;
// A stroke that reaches further than this beyond the image is cut down before Cairo sees it.
constexpr double kViewMarginPx = 500;
// Sharper corners are bevelled, so that the tip of a narrow pointer does not grow a spike.
constexpr double kMiterLimit = 4;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Borrows the pixels. Cairo knows no read-only surface, but writes only to the one that it draws on.
Surface SurfaceOf(const Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(image.pixels.data()));
    const int stride = image.width * static_cast<int>(sizeof(Pixel));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, stride),
            cairo_surface_destroy};
}

cairo_matrix_t MatrixOf(const Transform& t) { return {t.xx, t.yx, t.xy, t.yy, t.dx, t.dy}; }

Pattern Own(cairo_pattern_t* pattern) { return {pattern, cairo_pattern_destroy}; }

void AddStop(const Pattern& pattern, double position, Color c) {
    cairo_pattern_add_color_stop_rgba(pattern.get(), position, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

// How much longer a line can come out.
double LongestStretch(const Transform& t) { return std::hypot(t.xx, t.yx) + std::hypot(t.xy, t.yy); }

// The rows and columns of an image, from the first to the last, that hold a pixel that is not clear.
struct UsedSpan {
    int first = 0;
    int last = -1;

    bool IsEmpty() const { return last < first; }
};

struct UsedArea {
    UsedSpan columns;
    UsedSpan rows;
};

UsedArea UsedAreaOf(const Image& image) {
    UsedArea used{{image.width, -1}, {}};
    for (int y = 0; y < image.height; ++y) {
        const Pixel* const row = &image.pixels[static_cast<std::size_t>(y) * image.width];
        const Pixel* const end = row + image.width;
        const Pixel* const first = std::find_if(row, end, [](Pixel p) { return p != 0; });
        if (first == end) continue;
        const Pixel* last = end - 1;
        while (*last == 0) --last;
        if (used.rows.IsEmpty()) used.rows.first = y;
        used.rows.last = y;
        used.columns.first = std::min(used.columns.first, static_cast<int>(first - row));
        used.columns.last = std::max(used.columns.last, static_cast<int>(last - row));
    }
    return used;
}

// The pixels of [from, to) along one axis of an image that is laid, scaled by `scale` and moved by `offset`, on
// `whole`, a span of whole pixels. Those whose samples, filtered, could reach a used pixel of the image.
bool ReachOf(UsedSpan used, double scale, double offset, double wholeFrom, double wholeTo, double& from, double& to) {
    const double marginPx = 3 + 3 / scale; // in the image's pixels: more than any filter reads
    from = std::max(wholeFrom, std::floor(offset + scale * (used.first - marginPx)));
    to = std::min(wholeTo, std::ceil(offset + scale * (used.last + 1 + marginPx)));
    return from < to;
}

// The back end samples images through a matrix of 16.16 fixed-point numbers.
bool HeldExactly(const Transform& t) {
    const auto exact = [](double v) {
        return std::abs(v) < 32768 && std::ldexp(v, 16) == std::round(std::ldexp(v, 16));
    };
    return exact(t.xx) && exact(t.yx) && exact(t.xy) && exact(t.yy) && exact(t.dx) && exact(t.dy);
}

// The map that lays a rectangle of the given size at the origin over `box`.
Transform Stretch(Size size, Rect box) {
    return Transform::Translation(box.TopLeft()) * Transform::Scaling(box.width / size.width, box.height / size.height);
}

// Cairo's own matrix is the identity between commands: paths reach it in pixels.
class Rasterizer {
public:
    Rasterizer(Image& image, Rect canvasBounds)
        : m_image(image),
          m_context(cairo_create(SurfaceOf(image).get()), cairo_destroy),
          m_imageBounds(0, 0, image.width, image.height),
          m_canvasToPixels(Stretch(canvasBounds.Extent(), m_imageBounds)) {
        cairo_set_miter_limit(Cr(), kMiterLimit);
    }

    void Draw(const DrawCommand& command) {
        if (command.clip != m_clip) SetClip(command.clip);
        m_toPixels = m_canvasToPixels * command.transform;
        std::visit([this](const auto& what) { Draw(what); }, command.what);
    }

private:
    cairo_t* Cr() const { return m_context.get(); }

    void Draw(const StrokeCommand& stroke) {
        const DrawingKey key = KeyOf(stroke);
        if (CopyKnown(key)) return;
        // A mitred corner reaches furthest beyond the path.
        const double reachPx = kMiterLimit * stroke.pen.width / 2 * LongestStretch(m_toPixels);
        const auto draw = [&] { StrokeInView(stroke); };
        const Rect boundsPx = BoundsInPixels(stroke.path).Inset(-reachPx);
        const PixelRect box = PixelsUnder(boundsPx, m_image);
        if (box.Area() > pixel_cache::kShapes.maxAreaPx && m_known == pixel_cache::Known::Seen &&
            std::min<double>(box.Area(), CoveredAtMostPx(stroke)) <= pixel_cache::kMaxCoveredPx) {
            return DrawAndKeepCovered(key, box, draw);
        }
        DrawAndKeep(key, boundsPx, pixel_cache::kShapes, draw);
    }

    // The most that the pen can cover of the image: a band as wide as the pen along the lines between the corners of
    // the figures, which no curve goes beyond, and a square of that width at each corner for the joins and the ends.
    double CoveredAtMostPx(const StrokeCommand& stroke) const {
        const double bandPx = stroke.pen.width * LongestStretch(m_toPixels) + 2;
        const Rect reached = m_imageBounds.Inset(-2 * bandPx); // the tip of a mitred corner too
        double lengthPx = 0;
        Point last{};
        const auto lineTo = [&](Point to) {
            const Point placed = m_toPixels(to);
            if (reached.Overlaps(Union({last, {}}, {placed, {}}))) lengthPx += Distance(last, placed) + bandPx;
            last = placed;
        };
        for (const Path::Step& step : stroke.path.Steps()) {
            switch (step.verb) {
                case Path::Verb::Move: last = m_toPixels(step.to); break;
                case Path::Verb::Curve:
                    lineTo(step.control1);
                    lineTo(step.control2);
                    lineTo(step.to);
                    break;
                case Path::Verb::Line:
                case Path::Verb::Close: lineTo(step.to); break;
            }
        }
        return (lengthPx + bandPx) * bandPx;
    }

    void StrokeInView(const StrokeCommand& stroke) {
        UseBrush(stroke.pen.color);
        const Rect view = Path(m_imageBounds.Inset(-kViewMarginPx)).Transformed(m_toPixels.Inverse()).Bounds();
        const Rect bounds = stroke.path.Bounds();
        if (view.Contains(bounds.TopLeft()) && view.Contains({bounds.Right(), bounds.Bottom()})) {
            Stroke(stroke.path, stroke.pen, 0);
            return;
        }
        for (const VisibleRun& run : VisibleRuns(stroke.path, view)) {
            Stroke(run.path, stroke.pen, run.distanceAlongFigure);
        }
    }

    void Draw(const FillCommand& fill) {
        const auto paint = [&] {
            std::visit([this](const auto& brush) { UseBrush(brush); }, fill.brush);
            Fill(fill.path);
        };
        if (!std::holds_alternative<Color>(fill.brush)) return paint();
        const DrawingKey key = KeyOf(fill);
        if (CopyKnown(key)) return;
        DrawAndKeep(key, BoundsInPixels(fill.path), pixel_cache::kShapes, paint);
    }

    // Texts are filled outlines, not cached glyphs, which would snap to whole pixels and make the tapes' numbers
    // jitter. What the cache keeps is the very pixels that the fill left, for the same text in the same place.
    void Draw(const TextCommand& text) {
        const DrawingKey key = KeyOf(text);
        if (CopyKnown(key)) return;
        const Path outline = text.typeface->Outline(text.text, text.font.size, text.anchor);
        DrawAndKeep(key, BoundsInPixels(outline), pixel_cache::kTexts, [&] {
            UseBrush(text.font.color);
            Fill(outline);
        });
    }

    template <typename Command>
    DrawingKey KeyOf(const Command& command) const {
        return {&command, m_toPixels, m_clip, m_canvasToPixels, m_image.width, m_image.height};
    }

    bool CopyKnown(const DrawingKey& key) {
        cairo_surface_t* surface = cairo_get_target(Cr());
        cairo_surface_flush(surface);
        PixelRect box;
        m_known = pixel_cache::Look(key, m_image, box);
        if (m_known != pixel_cache::Known::Copied) return false;
        cairo_surface_mark_dirty_rectangle(surface, box.x, box.y, box.width, box.height);
        return true;
    }

    // `draw` leaves no pixel outside `boundsPx` changed, and so nothing at all when they lie off the image.
    template <typename Draw>
    void DrawAndKeep(const DrawingKey& key, Rect boundsPx, pixel_cache::Keeping keeping, const Draw& draw) {
        const PixelRect box = PixelsUnder(boundsPx, m_image);
        const bool worthIt = keeping.atFirstSight || m_known == pixel_cache::Known::Seen;
        // What lies wholly off the image is kept as covering nothing, so that a text there is not even outlined again.
        if (box.IsEmpty()) {
            if (worthIt) pixel_cache::KeepCovered(key, box, {}, {}, {});
            return;
        }
        if (!worthIt || box.Area() > keeping.maxAreaPx) return draw();
        Patch before(m_image, box);
        draw();
        cairo_surface_flush(cairo_get_target(Cr()));
        pixel_cache::Keep(key, box, std::move(before), Patch(m_image, box));
    }

    // The drawing alone, on a clear image of the picture's size and under the same clip, tells the pixels that it
    // covers; it is drawn there exactly as on the picture, since what a pixel comes to depends on that pixel alone.
    // Once kept over some pixels, it is known over any.
    template <typename Draw>
    void DrawAndKeepCovered(const DrawingKey& key, PixelRect box, const Draw& draw) {
        std::optional<Coverage> kept = pixel_cache::KeptCoverage(key);
        Coverage covered = kept ? std::move(*kept) : CoverageOf(box, draw);
        if (covered.Pixels() > pixel_cache::kMaxCoveredPx) return draw();
        std::vector<Pixel> before = covered.Read(m_image);
        draw();
        cairo_surface_flush(cairo_get_target(Cr()));
        std::vector<Pixel> after = covered.Read(m_image);
        pixel_cache::KeepCovered(key, box, std::move(covered), std::move(before), std::move(after));
    }

    template <typename Draw>
    Coverage CoverageOf(PixelRect box, const Draw& draw) {
        if (m_alone.pixels.empty()) {
            m_alone = Image(m_image.width, m_image.height, kTransparent);
            m_aloneContext.reset(cairo_create(SurfaceOf(m_alone).get()));
            cairo_set_miter_limit(m_aloneContext.get(), kMiterLimit);
        }
        std::swap(m_context, m_aloneContext);
        if (m_aloneClip != m_clip) {
            m_aloneClip = m_clip;
            ClipTo(m_clip);
        }
        draw();
        cairo_surface_t* surface = cairo_get_target(Cr());
        cairo_surface_flush(surface);
        std::swap(m_context, m_aloneContext);
        Coverage covered(m_alone, box);
        covered.Clear(m_alone);
        cairo_surface_mark_dirty_rectangle(surface, box.x, box.y, box.width, box.height);
        return covered;
    }

    // Holds every point of the path once it is placed, since the placing is affine.
    Rect BoundsInPixels(const Path& path) const {
        if (path.Steps().empty()) return {};
        const Rect bounds = path.Bounds();
        Rect placed{m_toPixels(bounds.TopLeft()), {}};
        for (Point corner : {Point{bounds.Right(), bounds.y}, Point{bounds.x, bounds.Bottom()},
                             Point{bounds.Right(), bounds.Bottom()}}) {
            placed = Union(placed, {m_toPixels(corner), {}});
        }
        return placed;
    }

    // A clear pixel adds nothing, and the pictures laid under the maps are mostly, or wholly, clear. A wholly clear
    // image is not drawn at all. One that is upright on whole pixels, at a scale that the back end holds without
    // rounding, is filled only over the rows and columns that its used pixels can reach through the filter: each
    // pixel is sampled just as it would be for the whole box, and those left out would come out as they were. At
    // other scales where the fill begins changes how the samples round, so the whole box is filled.
    void Draw(const ImageCommand& command) {
        const Image& image = *command.image;
        const UsedArea used = UsedAreaOf(image);
        if (used.rows.IsEmpty()) return;
        const Transform imageToPixels = m_toPixels * Stretch({image.width, image.height}, command.box);
        UseImage(image, imageToPixels, CAIRO_EXTEND_PAD);
        const Point boxFrom = m_toPixels(command.box.TopLeft());
        const Point boxTo = m_toPixels({command.box.Right(), command.box.Bottom()});
        const auto whole = [](double px) { return std::floor(px) == px && std::abs(px) <= kCoordinateLimitPx; };
        const bool upright = m_toPixels.xy == 0 && m_toPixels.yx == 0 && m_toPixels.xx > 0 && m_toPixels.yy > 0 &&
                             command.box.width > 0 && command.box.height > 0;
        if (m_clip || !upright || !imageToPixels.IsInvertible() || !HeldExactly(imageToPixels.Inverse()) ||
            !(whole(boxFrom.x) && whole(boxFrom.y) && whole(boxTo.x) && whole(boxTo.y))) {
            return Fill(command.box);
        }
        Rect reach;
        double right = 0;
        double bottom = 0;
        if (!ReachOf(used.columns, imageToPixels.xx, imageToPixels.dx, boxFrom.x, boxTo.x, reach.x, right) ||
            !ReachOf(used.rows, imageToPixels.yy, imageToPixels.dy, boxFrom.y, boxTo.y, reach.y, bottom)) {
            return;
        }
        reach.width = right - reach.x;
        reach.height = bottom - reach.y;
        Trace(reach, {});
        cairo_fill(Cr());
    }

    void Stroke(const Path& path, const Pen& pen, double distanceAlongFigure) {
        const double period = std::accumulate(pen.dashes.begin(), pen.dashes.end(), 0.0);
        const int dashCount = period > 0 ? static_cast<int>(pen.dashes.size()) : 0;
        const cairo_matrix_t penSpace = MatrixOf(m_toPixels);
        Trace(path, m_toPixels);
        cairo_set_matrix(Cr(), &penSpace);
        cairo_set_line_width(Cr(), pen.width);
        cairo_set_dash(Cr(), pen.dashes.data(), dashCount, period > 0 ? std::fmod(distanceAlongFigure, period) : 0);
        cairo_stroke(Cr());
        cairo_identity_matrix(Cr());
    }

    void Fill(const Path& path) {
        Trace(path, m_toPixels);
        cairo_fill(Cr());
    }

    void SetClip(const std::shared_ptr<const Path>& clip) {
        m_clip = clip;
        ClipTo(clip);
    }

    void ClipTo(const std::shared_ptr<const Path>& clip) {
        cairo_reset_clip(Cr());
        if (!clip) return;
        Trace(*clip, m_canvasToPixels);
        cairo_clip(Cr());
    }

    void Trace(const Path& path, const Transform& toPixels) {
        const auto place = [&](Point point) -> Point {
            const Point p = toPixels(point);
            return {std::clamp(p.x, -kCoordinateLimitPx, kCoordinateLimitPx),
                    std::clamp(p.y, -kCoordinateLimitPx, kCoordinateLimitPx)};
        };
        cairo_set_fill_rule(Cr(),
                            path.Rule() == FillRule::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        for (const Path::Step& step : path.Steps()) {
            const Point to = place(step.to);
            switch (step.verb) {
                case Path::Verb::Move: cairo_move_to(Cr(), to.x, to.y); break;
                case Path::Verb::Line: cairo_line_to(Cr(), to.x, to.y); break;
                case Path::Verb::Close: cairo_close_path(Cr()); break;
                case Path::Verb::Curve: {
                    const Point first = place(step.control1);
                    const Point second = place(step.control2);
                    cairo_curve_to(Cr(), first.x, first.y, second.x, second.y, to.x, to.y);
                }
            }
        }
    }

    void UseBrush(Color c) { cairo_set_source_rgba(Cr(), c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); }

    void UseBrush(const LinearGradient& gradient) {
        const Pattern pattern =
            Own(cairo_pattern_create_linear(gradient.from.x, gradient.from.y, gradient.to.x, gradient.to.y));
        for (const LinearGradient::Stop& stop : gradient.stops) AddStop(pattern, stop.position, stop.color);
        UsePattern(pattern, m_toPixels, CAIRO_EXTEND_REPEAT);
    }

    void UseBrush(const RadialGradient& gradient) {
        const Pattern pattern = Own(cairo_pattern_create_radial(1, 1, 0, 1, 1, 1));
        AddStop(pattern, 0, gradient.center);
        AddStop(pattern, 1, gradient.edge);
        UsePattern(pattern, m_toPixels * Stretch({2, 2}, gradient.box), CAIRO_EXTEND_PAD);
    }

    void UseBrush(const Texture& texture) { UseImage(*texture.tile, m_toPixels, CAIRO_EXTEND_REPEAT); }

    void UseBrush(const Hatch& hatch) {
        m_hatchTile = hatch.Tile();
        UseImage(m_hatchTile, {}, CAIRO_EXTEND_REPEAT);
    }

    void UseImage(const Image& image, const Transform& toPixels, cairo_extend_t extend) {
        UsePattern(Own(cairo_pattern_create_for_surface(SurfaceOf(image).get())), toPixels, extend);
    }

    void UsePattern(const Pattern& pattern, const Transform& toPixels, cairo_extend_t extend) {
        // A singular matrix would put the context into an error state for the rest of the picture.
        if (!toPixels.IsInvertible()) return UseBrush(kTransparent);
        const cairo_matrix_t fromPixels = MatrixOf(toPixels.Inverse());
        cairo_pattern_set_matrix(pattern.get(), &fromPixels);
        cairo_pattern_set_extend(pattern.get(), extend);
        cairo_set_source(Cr(), pattern.get());
    }

    Image& m_image;
    Image m_hatchTile; // lent to the contexts, which must go first
    Image m_alone;     // clear between drawings; empty until a drawing's coverage is wanted
    Context m_context;
    Context m_aloneContext{nullptr, cairo_destroy};
    std::shared_ptr<const Path> m_aloneClip; // in force on the context of m_alone
    Rect m_imageBounds;
    Transform m_canvasToPixels;
    Transform m_toPixels; // of the command being drawn
    std::shared_ptr<const Path> m_clip;
    pixel_cache::Known m_known = pixel_cache::Known::New; // of the command being drawn
};

} // namespace

void RasterizeOnto(Image& image, const Canvas& canvas) {
    if (image.pixels.empty()) return;
    Rasterizer rasterizer(image, canvas.Bounds());
    for (const DrawCommand& command : canvas.Commands()) rasterizer.Draw(command);
}

bool WritePng(const Image& image, const std::string& nativePath) {
    return cairo_surface_write_to_png(SurfaceOf(image).get(), nativePath.c_str()) == CAIRO_STATUS_SUCCESS;
}

void ForgetEarlierPictures() { pixel_cache::Clear(); }
