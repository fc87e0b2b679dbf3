#pragma once

// The scales of the vertical situation display, and its layers. They are laid out on a grid of 565 by 247 units, which
// is stretched over the box that the map leaves; pens and letters keep their size.

#include <optional>

#include "canvas/canvas.h"
#include "displays/overlays/vertical_situation.h"
#include "state/displays/palettes.h"
#include "state/nav/lat_lon.h"

class VsdPlot {
public:
    static constexpr double kTopY = 30;
    static constexpr double kAxisY = 214;
    static constexpr double kLeftX = 101;
    static constexpr double kRightX = 564;
    static constexpr double kAircraftX = 175;
    static constexpr double kHalfRangeUnits = 186;
    static constexpr Rect kProfileArea{kLeftX, kTopY, kRightX - kLeftX, 185};

    VsdPlot(Canvas& plotCanvas, const VsdView& plotView);

    double YOf(double heightFt) const;
    double UnitsOf(double distanceNm) const { return distanceNm / (rangeNm / 2) * kHalfRangeUnits; }
    // Of a path that rises by so much over a distance: degrees on the grid, positive upwards.
    double SlopeDeg(double riseFt, double overNm) const;
    double PathSlopeDeg(double pathAngleDeg) const;
    // One unit along such a slope.
    static Point Along(double slopeDeg);

    static Pen Dashed(Color color) { return Pen(color).DashedInWidths({5, 5}); }
    void Line(Point from, Point to, const Pen& pen) const { canvas.Line(m_grid(from), m_grid(to), pen); }
    void Stroke(const Path& path, const Pen& pen) const { canvas.Stroke(path.Transformed(m_grid), pen); }
    void Fill(const Path& path, Color color) const { canvas.Fill(path.Transformed(m_grid), color); }
    void Text(std::string_view text, Point at, Font font, Anchor anchor) const {
        canvas.Text(text, m_grid(at), font, anchor);
    }
    Canvas::Scope ClipTo(Rect area) const { return canvas.ClipTo(Path(area).Transformed(m_grid)); }

    Canvas& canvas;
    const VsdView& view;
    const DisplayPalette& colors;
    const double altitudeFt;
    const double rangeNm;
    const int stepFt; // between the numbered marks
    const double bottomFt;

private:
    Transform m_grid;
};

void DrawVsdTerrain(const VsdPlot& plot);
void DrawVsdWaypoints(const VsdPlot& plot);
void DrawVsdRunway(const VsdPlot& plot);
