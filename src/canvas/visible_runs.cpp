/*
 * Walks a path like a pen and keeps the parts that cross the view. Curves are flattened into
 * chords, so that all cutting is done on straight lines. Consecutive visible pieces are joined
 * into one run, and a new run begins wherever the pen comes back into view. The distance grows
 * over hidden pieces too, which gives each run its true place along the figure.
 */
#include "canvas/visible_runs.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"

namespace {

constexpr int kMaxChordsPerCurve = 1000;

// A part of a line, in fractions of its length.
struct Span {
    // Starts as the whole line; each Limit can only narrow it, so once `from` reaches `to` it
    // stays empty.
    double from = 0;
    double to = 1;

    // Keeps only the part in which `start + fraction * delta` lies between the limits.
    void Limit(double start, double delta, double low, double high) {
        // A line parallel to the limits never crosses them: it is wholly kept or wholly dropped,
        // and nothing is divided by zero.
        if (delta == 0) {
            if (start < low || start > high) to = from;
            return;
        }
        const double atLow = (low - start) / delta;
        const double atHigh = (high - start) / delta;
        // A negative delta meets the high limit first, hence the min and max. From -100 with a
        // delta of 400, limits of 0 and 200 give 0.25 to 0.75.
        from = std::max(from, std::min(atLow, atHigh));
        to = std::min(to, std::max(atLow, atHigh));
    }
};

Point PointOnCurve(Point from, const Path::Step& curve, double t) {
    const double u = 1 - t;
    return from * (u * u * u) + curve.control1 * (3 * u * u * t) + curve.control2 * (3 * u * t * t) +
           curve.to * (t * t * t);
}

class RunCutter {
public:
    explicit RunCutter(Rect view) : m_view(view) {}

    void MoveTo(Point to) {
        m_position = to;
        // Distances count from the start of each figure.
        m_distance = 0;
        m_inRun = false;
    }

    void LineTo(Point to) {
        const Point delta = to - m_position;
        const double length = Distance(m_position, to);
        Span span;
        span.Limit(m_position.x, delta.x, m_view.x, m_view.Right());
        span.Limit(m_position.y, delta.y, m_view.y, m_view.Bottom());

        const bool visible = span.from < span.to;
        // While a run is open, the line starts at a point already in view, so the run just goes
        // on.
        if (visible && !m_inRun) {
            m_runs.push_back({Path().MoveTo(m_position + delta * span.from), m_distance + length * span.from});
        }
        if (visible) m_runs.back().path.LineTo(m_position + delta * span.to);
        // `to` is exactly 1 unless a limit has cut it, so the comparison needs no tolerance. A
        // line cut short ends its run even if the next one is visible.
        m_inRun = visible && span.to == 1;
        m_position = to;
        m_distance += length;
    }

    // The number of chords grows with the square root of the distance between the curve's ends: 12
    // for 100 units, 52 for 2500.
    void Follow(const Path::Step& curve) {
        // Copied, because each LineTo below moves m_position while the curve is still measured
        // from its start.
        const Point from = m_position;
        // With this many chords an arc's chords stay within a tenth of a unit of it.
        const int chords = std::clamp(ToInt(std::sqrt(Distance(from, curve.to)) + 2), 2, kMaxChordsPerCurve);
        for (int i = 1; i <= chords; ++i) LineTo(PointOnCurve(from, curve, static_cast<double>(i) / chords));
    }

    std::vector<VisibleRun> TakeRuns() { return std::move(m_runs); }

private:
    Rect m_view;
    std::vector<VisibleRun> m_runs;
    Point m_position;
    double m_distance = 0;
    bool m_inRun = false;
};

} // namespace

std::vector<VisibleRun> VisibleRuns(const Path& path, Rect view) {
    RunCutter cutter(view);
    for (const Path::Step& step : path.Steps()) {
        switch (step.verb) {
            case Path::Verb::Move: cutter.MoveTo(step.to); break;
            case Path::Verb::Curve: cutter.Follow(step); break;
            // A Close carries the start of its figure, so it is cut like any other line.
            case Path::Verb::Line:
            case Path::Verb::Close: cutter.LineTo(step.to); break;
        }
    }
    return cutter.TakeRuns();
}
