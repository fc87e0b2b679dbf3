#include "displays/overlays/terrain_picture.h"

#include <cmath>
#include <mutex>
#include <random>

#include "canvas/rasterizer.h"
#include "common/numeric.h"
#include "displays/composers.h"

namespace {

using enum TerrainClass;

constexpr double kStripMargin = 7; // left of and above its first cell's centre
constexpr double kStripHeight = 14.5;
constexpr double kDotDiameter = 3;

struct DotPattern {
    int tilePx;
    int dots;
};
constexpr DotPattern kSparse{250, 1000};
constexpr DotPattern kDense{150, 1500};

struct Paint {
    Color DisplayPalette::*color;
    const DotPattern* pattern; // null for a solid one
};

constexpr EnumArray<TerrainClass, Paint> kPaints{{
    {nullptr, nullptr},
    {&DisplayPalette::green, &kSparse},
    {&DisplayPalette::green, &kDense},
    {&DisplayPalette::amber, &kSparse},
    {&DisplayPalette::amber, &kDense},
    {&DisplayPalette::red, &kDense},
    {&DisplayPalette::cyan, &kSparse},
    {&DisplayPalette::green, nullptr},
    {&DisplayPalette::amber, nullptr},
    {&DisplayPalette::red, nullptr},
}};

constexpr TerrainClass kTestPattern[3][3] = {
    {Sea, FarAbove, None}, {Warning, Above, Caution}, {FarBelow, Level, Below}};

using ClassAreas = EnumArray<TerrainClass, Path>;

// The generator starts alike each time, so all colours of a pattern have their dots in the same places.
SharedImage BuildDotTexture(DotPattern pattern, Color color) {
    std::minstd_rand random;
    Canvas tile({pattern.tilePx, pattern.tilePx});
    for (int i = 0; i < pattern.dots; ++i) {
        const Point corner{random() % pattern.tilePx, random() % pattern.tilePx};
        tile.Fill(Ellipse({corner, {kDotDiameter, kDotDiameter}}), color);
    }
    return Share(Rasterize(tile, pattern.tilePx, pattern.tilePx, kTransparent));
}

// A texture is built again only when the display's brightness has changed its colour.
Brush BrushOf(TerrainClass terrainClass, const MapTarget& target) {
    struct BuiltTexture {
        Color color;
        SharedImage tile;
    };
    static std::mutex mutex;
    static EnumArray<MapSlot, EnumArray<TerrainClass, BuiltTexture>> textures;

    const Paint& paint = kPaints[terrainClass];
    const Color color = target.colors.*paint.color;
    if (!paint.pattern) return color;

    const std::lock_guard lock(mutex);
    BuiltTexture& built = textures[target.slot][terrainClass];
    if (!built.tile || built.color != color) built = {color, BuildDotTexture(*paint.pattern, color)};
    return Texture{built.tile};
}

// One strip for each run of equal cells in a row. The last column only ends the run before it.
void AddStrips(ClassAreas& areas, const ClassifiedTerrain& terrain, bool withSea) {
    for (const auto& row : terrain.cells) {
        const ClassifiedCell* start = &row.front();
        for (const ClassifiedCell& cell : row) {
            if (cell.terrainClass == start->terrainClass && &cell != &row.back()) continue;
            if (start->terrainClass != Sea || withSea) {
                const Point corner = start->offset - Point{kStripMargin, kStripMargin};
                areas[start->terrainClass].Add(Rect{corner, {cell.offset.x - start->offset.x, kStripHeight}});
            }
            start = &cell;
        }
    }
}

void AddHazards(ClassAreas& areas, const TerrainScene& scene, const MapGeometry& map) {
    const double side = map.ToPixels(kLocalTerrainCellNm);
    for (const auto& row : scene.localGrid) {
        for (const LocalTerrainCell& cell : row) {
            if (cell.hazard == TerrainHazard::None) continue;
            areas[cell.hazard == TerrainHazard::Warning ? Warning : Caution].Add(
                Rect::Around(scene.OffsetOf(cell.position, map), side, side));
        }
    }
}

// From the aircraft, like the terrain.
void AddTestPattern(ClassAreas& areas, const MapGeometry& map) {
    const Size box{367.0 / 3, (map.radius - 20) / 3};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            areas[kTestPattern[row][column]].Add(Rect{Point{(column - 1.5) * box.width, (row - 3) * box.height}, box});
    }
}

// Only what lies ahead.
Path TerrainArea(const MapTarget& target) {
    const MapGeometry& map = target.map;
    const bool fullSize = target.layout == NdLayout::Full;
    if (target.centred) {
        const double halfWidth = map.radius + (fullSize ? 65 : 20);
        return Rect{map.centre.x - halfWidth, map.centre.y - map.radius - 10, 2 * halfWidth, map.radius + 10};
    }
    const double rightX = target.layout == NdLayout::MapLeft ? 260 : kDisplayUnitSize.width;
    const double leftX = target.layout == NdLayout::MapRight ? 170 : 0;
    return ExpandedMapTop(map, fullSize ? 53 : 35).LineTo({rightX, map.centre.y}).LineTo({leftX, map.centre.y}).Close();
}

void FillAreas(Canvas& canvas, const ClassAreas& areas, const MapTarget& target) {
    for (TerrainClass terrainClass : kValuesOf<TerrainClass>) {
        if (terrainClass != None && !areas[terrainClass].Steps().empty())
            canvas.Fill(areas[terrainClass], BrushOf(terrainClass, target));
    }
}

// What the rows seen on the display cover of the map turned by that angle, in whole pixels about the aircraft.
Rect UprightBounds(Rect seen, Point aircraft, double angleDeg) {
    const Transform fromDisplay = Transform::Rotation(-angleDeg) * Transform::Translation(Point{} - aircraft);
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    for (const Point corner : {seen.TopLeft(), Point{seen.Right(), seen.y}, Point{seen.x, seen.Bottom()},
                               Point{seen.Right(), seen.Bottom()}}) {
        const Point upright = fromDisplay(corner);
        left = std::min(left, upright.x);
        top = std::min(top, upright.y);
        right = std::max(right, upright.x);
        bottom = std::max(bottom, upright.y);
    }
    const Point topLeft{std::floor(left) - 1, std::floor(top) - 1};
    return {topLeft, {std::ceil(right) + 1 - topLeft.x, std::ceil(bottom) + 1 - topLeft.y}};
}

// Turned textures are slow to paint, so a turned map is painted upright on a picture of its own, which is then
// turned as a whole. The textures keep their places about the aircraft either way.
void PaintAreas(Canvas& canvas, const ClassAreas& areas, const MapTarget& target, double angleDeg) {
    // None is painted on the rows that the mask will cover.
    const double top = std::floor(TerrainArea(target).Bounds().y);
    const Rect seen{0, top, kDisplayUnitSize.width, target.map.centre.y - top};
    const auto ahead = canvas.ClipTo(seen);
    const auto aircraft = canvas.Place(target.map.centre, angleDeg);
    if (Wrap360(angleDeg) == 0) return FillAreas(canvas, areas, target);

    const Rect upright = UprightBounds(seen, target.map.centre, angleDeg);
    const int width = ToInt(upright.width);
    const int height = ToInt(upright.height);
    Canvas uprightCanvas({width, height});
    {
        const auto fromCorner = uprightCanvas.Place(Point{} - upright.TopLeft());
        FillAreas(uprightCanvas, areas, target);
    }
    canvas.DrawImage(Share(Rasterize(uprightCanvas, width, height, kTransparent)), upright);
}

} // namespace

TerrainPicture DrawTerrainPicture(const TerrainScene& scene, const MapTarget& target) {
    TerrainPicture picture{target, nullptr};
    Canvas canvas(kDisplayUnitSize);
    ClassAreas areas = ClassAreas::Filled(Path(FillRule::Winding));
    if (scene.selfTest.Running()) {
        if (scene.selfTest.TicksLeft() <= kTerrainTestPatternFromTicks) AddTestPattern(areas, target.map);
        PaintAreas(canvas, areas, target, 0);
    } else {
        const ClassifiedTerrain terrain = ClassifyTerrain(scene, target);
        picture.highestFt = terrain.highestFt;
        picture.lowestFt = terrain.lowestFt;
        AddStrips(areas, terrain, scene.showsSea);
        AddHazards(areas, scene, target.map);
        PaintAreas(canvas, areas, target, -scene.pose.mapUp);
    }
    canvas.FillOutside(TerrainArea(target), kBlack);
    picture.image =
        Share(WithBlackTransparent(Rasterize(canvas, ToInt(kDisplayUnitSize.width), ToInt(kDisplayUnitSize.height))));
    return picture;
}
