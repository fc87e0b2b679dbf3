/*
 * Paints radar returns, or a test pattern, into a display-sized picture in which black ends up
 * transparent. For returns, EchoSquares first resamples the grid into squares with a level each;
 * every pixel is then carried back into the frame of the returns, asks LevelAt for its level and
 * takes its colour from that level's tile. The test pattern is drawn as shapes on a canvas
 * instead. Both end in Finish, which masks the surroundings of the map in black before black is
 * made transparent.
 */
#include "displays/overlays/radar_picture.h"

#include <algorithm>
#include <cmath>

#include "canvas/rasterizer.h"
#include "common/interpolation.h"
#include "common/numeric.h"
#include "displays/composers.h"

namespace {

constexpr double kSquarePx = 3;
constexpr double kBeyondRingPx = 5;
constexpr double kHalfWidthPx = 220;

// The returns as squares of about three pixels: small cells are thinned out, and large ones blended into several.
// Places count from where they were received, with that heading up.
class EchoSquares {
public:
    EchoSquares(const RadarReturns& returns, const RadarLevels& blendLevels, const MapGeometry& map);

    // The squares of thinned cells overlap, and the heaviest echo shows.
    int LevelAt(Point point) const;

private:
    // The indices of the squares whose centres lie in a span, along either axis.
    struct Range {
        int first;
        int last;
    };
    // The span includes its start but not its end, so that squares lying edge to edge never both
    // claim a point. With a pitch of 3 and the first centre at -100, the span from -94 to -88
    // holds the squares 2 and 3. An empty span gives a last index below the first.
    Range SquaresBetween(double from, double to) const {
        return {std::max(0, ToInt(std::ceil((from - m_firstCentre) / m_pitch))),
                ToInt(std::ceil((to - m_firstCentre) / m_pitch)) - 1};
    }
    double CentreOf(int index) const { return m_firstCentre + index * m_pitch; }

    // The side is what a square covers and the pitch the distance between centres, both in pixels;
    // the side is the larger one where thinned squares overlap.
    double m_side;
    double m_pitch;
    // One value serves both axes, as the grid reaches equally far ahead and to the left.
    double m_firstCentre;
    Range m_rows;
    Range m_columns;
    std::vector<std::uint8_t> m_levels; // of those rows and columns
};

// Between the cells; beyond the last ones they go on level.
int IntensityAt(const RadarReturns& returns, double row, double column) {
    // Row 10.25 lies a quarter of the way from row 10 to row 11. The neighbours are held to the
    // last row and column, so the blend never reads past the grid.
    const int top = ToInt(row);
    const int left = ToInt(column);
    const int right = std::min(left + 1, 2 * returns.rows - 1);
    const auto along = [&](int at) { return Blend(returns.At(at, left), returns.At(at, right), column - left); };
    return ToInt(Blend(along(top), along(std::min(top + 1, returns.rows - 1)), row - top));
}

EchoSquares::EchoSquares(const RadarReturns& returns, const RadarLevels& blendLevels, const MapGeometry& map) {
    const double rangePx = map.ToPixels(kRadarRangeNm);
    const double cellPx = rangePx / returns.rows;
    double cellsPerSquare = 1;
    m_side = cellPx;
    if (cellPx < kSquarePx) {
        // The side doubles while the count of cells grows by one: cells of 1 pixel give squares of
        // 4 pixels at a pitch of 3, which overlap by one.
        for (; m_side < kSquarePx; m_side *= 2) ++cellsPerSquare;
    } else {
        // Side and count halve together here: a cell of 10 pixels gives squares of 2.5 pixels,
        // four along each axis, with no overlap.
        for (; m_side > kSquarePx; m_side /= 2) cellsPerSquare /= 2;
    }
    m_pitch = cellPx * cellsPerSquare;
    m_firstCentre = std::min(cellPx, m_side) - rangePx;

    const double reachPx = map.radius + kBeyondRingPx;
    m_rows = SquaresBetween(-reachPx, m_side / 2);
    m_columns = SquaresBetween(-kHalfWidthPx, kHalfWidthPx);
    // Keeps the index times the cells per square inside the grid: 150 rows at 4 cells per square
    // end at square 37, which reads row 148.
    m_rows.last = std::min(m_rows.last, ToInt(std::ceil(returns.rows / cellsPerSquare)) - 1);
    m_columns.last = std::min(m_columns.last, ToInt(std::ceil(2 * returns.rows / cellsPerSquare)) - 1);

    // A square of a whole cell shows the level that the cell was given; one between cells is levelled as it is drawn.
    const RadarLevels& levels = cellsPerSquare >= 1 ? returns.levels : blendLevels;

    for (int row = m_rows.first; row <= m_rows.last; ++row) {
        for (int column = m_columns.first; column <= m_columns.last; ++column) {
            // Squares out of reach are stored too, as level 0, since LevelAt finds its entry by
            // row and column in a full rectangle.
            const bool inReach = Square(CentreOf(row)) + Square(CentreOf(column)) <= Square(reachPx);
            m_levels.push_back(inReach ? levels[IntensityAt(returns, row * cellsPerSquare, column * cellsPerSquare)]
                                       : 0);
        }
    }
}

int EchoSquares::LevelAt(Point point) const {
    // A square covers the point when its centre is within half a side of it, so the centres are
    // sought around the point. Where none is stored, the level stays 0.
    const Range rows = SquaresBetween(point.y - m_side / 2, point.y + m_side / 2);
    const Range columns = SquaresBetween(point.x - m_side / 2, point.x + m_side / 2);
    const int width = m_columns.last - m_columns.first + 1;
    int level = 0;
    for (int row = std::max(rows.first, m_rows.first); row <= std::min(rows.last, m_rows.last); ++row) {
        for (int column = std::max(columns.first, m_columns.first); column <= std::min(columns.last, m_columns.last);
             ++column)
            level = std::max<int>(level, m_levels[(row - m_rows.first) * width + column - m_columns.first]);
    }
    return level;
}

// By level, from no echo on.
std::array<Image, kTurbulenceLevel + 1> LevelTiles(const DisplayPalette& colors) {
    // A single pixel repeats like any hatch tile, so the drawing loop needs no separate case for
    // solid colours.
    const auto solid = [](Color color) { return Image(1, 1, color); };
    return {
        solid(kBlack),
        Hatch{20, colors.darkGreen, kBlack}.Tile(),
        Hatch{40, colors.darkGreen, kBlack}.Tile(),
        Hatch{60, colors.darkGreen, kBlack}.Tile(),
        solid(colors.darkGreen),
        Hatch{60, colors.dimAmber, colors.darkGreen}.Tile(),
        solid(colors.dimAmber),
        Hatch{60, colors.darkRed, colors.dimAmber}.Tile(),
        solid(colors.darkRed),
        solid(colors.dimMagenta),
    };
}

Image BlackPicture() { return {ToInt(kDisplayUnitSize.width), ToInt(kDisplayUnitSize.height), kBlack}; }

// Draws the canvas over the picture, and leaves only what lies ahead on the map.
SharedImage Finish(Image picture, Canvas canvas, const MapTarget& target) {
    const MapGeometry& map = target.map;
    Path area = target.centred ? Arc(map.centre, map.radius, 180, 180) : ExpandedMapTop(map, 53);
    // The mask must come after everything else on the canvas, as it paints over what sticks out of
    // the map.
    canvas.FillOutside(area.LineTo({kDisplayUnitSize.width, map.centre.y}).LineTo({0, map.centre.y}).Close(), kBlack);
    RasterizeOnto(picture, canvas);
    return Share(WithBlackTransparent(std::move(picture)));
}

void DrawWindshearIcon(Canvas& canvas, const MapTarget& target) {
    const auto& [centre, radius, rangeNm] = target.map;
    const double stripe = radius / 20;
    canvas.Fill(Pie(centre, radius, 255, 30), target.colors.dimAmber);
    canvas.Fill(Pie(centre, radius - stripe, 257, 26), target.colors.dimMagenta);
    // Each wedge covers the inner part of the one before, so they must go from large to small.
    // With a radius of 400 they shrink from 200 to 100 in steps of 10, which leaves alternating
    // bands.
    for (int i = 0; i <= 10; ++i)
        canvas.Fill(Pie(centre, (radius - stripe * i) / 2, 255, 30), i % 2 == 0 ? target.colors.darkRed : kBlack);
}

} // namespace

// Pixel by pixel, which takes the same time at every range.
SharedImage DrawRadarReturns(const RadarReturns& returns, const RadarLevels& blendLevels, RadarPlace place,
                             const MapTarget& target) {
    const EchoSquares squares(returns, blendLevels, target.map);
    const auto tiles = LevelTiles(target.colors);
    // Takes a place on the display back to where it was in the returns' frame: the origin is taken
    // off and the turn undone.
    const Transform fromMap = Transform::Rotation(-place.angleDeg) * Transform::Translation(place.origin * -1);

    Image picture = BlackPicture();
    // Rows from the map's centre downwards are left black, and so become transparent.
    for (int y = 0; y < target.map.centre.y; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Image& tile = tiles[squares.LevelAt(fromMap({x + 0.5, y + 0.5}))];
            // The tile is counted from the corner of the display, not of the square, so a hatch
            // runs on unbroken across neighbouring squares.
            picture.At(x, y) = tile.At(x % tile.width, y % tile.height);
        }
    }
    return Finish(std::move(picture), Canvas(kDisplayUnitSize), target);
}

SharedImage DrawRadarTestPattern(bool withWindshear, const MapTarget& target) {
    const DisplayPalette& colors = target.colors;
    const MapGeometry& map = target.map;
    Canvas canvas(kDisplayUnitSize);
    const auto halfDisc = [&](double radius, Color color) { canvas.Fill(Pie(map.centre, radius, 180, 180), color); };

    // Later shapes cover earlier ones, so the order sets the rings: the green and black discs also
    // hide the inner ends of the magenta wedges and of the windshear icon.
    halfDisc(map.radius, colors.darkRed);
    halfDisc(map.radius / 2, colors.dimAmber);
    canvas.Fill(Pie(map.centre, map.radius, 260, 20), colors.dimMagenta);
    canvas.Fill(Pie(map.centre, map.radius, 0, -15), colors.dimMagenta);
    canvas.Fill(Pie(map.centre, map.radius, 180, 15), colors.dimMagenta);
    if (withWindshear) DrawWindshearIcon(canvas, target);
    halfDisc(map.radius / 4, colors.darkGreen);
    halfDisc(map.radius / 8, kBlack);
    return Finish(BlackPicture(), std::move(canvas), target);
}
