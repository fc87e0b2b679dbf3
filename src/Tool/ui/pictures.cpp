/*
 * Paints the icon, the logo, the option pictures and the two load pictures. Each public function
 * hands Picture a lambda, which draws from back to front in logical pixels on the pixmap prepared
 * there. The helpers share one painter and mostly leave their brush, pen and font set, so the
 * order of calls matters. The cabin and cargo pictures read g_LoadPlan when they are called, and
 * have to be made again to show a changed load.
 */
#include "Tool/ui/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "Tool/loads/seat_map.h"
#include "Tool/ui/widgets.h"

namespace rigwright {
namespace {

constexpr QColor kNavy(18, 44, 84);
constexpr QColor kSky(206, 226, 246);
constexpr QColor kSkin(250, 251, 253);
constexpr QColor kMetal(176, 186, 200);
constexpr QColor kCarpet(222, 227, 235);
constexpr QColor kUpholstery(70, 92, 132);
constexpr QColor kWood(186, 150, 108);
constexpr QColor kAmber(255, 176, 46);
constexpr QColor kOccupantGreen(64, 255, 88);
constexpr QColor kCargoGreen(0, 255, 0);
constexpr QColor kNoVariantGrey(128, 128, 128);

// At the screen's own resolution, with a navy pen.
template <typename Draw>
QPixmap Picture(QSize size, QColor background, Draw draw) {
    const qreal ratio = qGuiApp->devicePixelRatio();
    // The pixmap is allocated in device pixels, while the ratio set on it lets the drawing code
    // keep to logical units: at a ratio of 2, a 64 by 64 picture has 128 by 128 pixels.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kNavy, 1.2));
    draw(painter);
    // The painter would otherwise still be active on the pixmap while it is being returned.
    painter.end();
    return picture;
}

// normalized() swaps the edges of a box with a negative width or height, so callers can rely on
// left() and right() being in order.
QRect RectOf(const Box& box) { return QRect(box.x, box.y, box.width, box.height).normalized(); }

void DrawPolygon(QPainter& painter, QColor fill, const QPolygonF& corners) {
    painter.setBrush(fill);
    painter.drawPolygon(corners);
}

void DrawRounded(QPainter& painter, QColor fill, const QRectF& rect, double radius = 3) {
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, radius, radius);
}

// An airliner from above that fills a square of 64.
void DrawEmblem(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    DrawPolygon(painter, kAmber, {{{32, 20}, {61, 40}, {61, 44}, {32, 35}, {3, 44}, {3, 40}}});
    DrawPolygon(painter, kAmber, {{{32, 50}, {44, 58}, {44, 61}, {32, 58}, {20, 61}, {20, 58}}});
    DrawRounded(painter, kSkin, {28.5, 3, 7, 57}, 3.5);
}

// The point is the left end of the baseline, not a top corner. The pen keeps the text colour
// afterwards, so outlines that need the navy pen must be drawn before any words.
void DrawWords(QPainter& painter, QPoint at, int pixelSize, QColor color, const char* text) {
    QFont font = DialogFont();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(at, text);
}

// Clockwise, from facing the nose.
constexpr EnumArray<Facing, double> kFacingDeg{{0, 180, 90, -90, -135, 135, 45}};

// Draws the seat around the origin as if it faced the nose, which is on the left: legs at negative
// x, backrest at positive x. The rotation then turns it the right way. Only the centre of the
// marker counts, as the seat has a fixed size.
void DrawSeat(QPainter& painter, const MapSeat& seat, bool occupied) {
    painter.save();
    // QRectF gives the true centre. For a marker at x 10 that is 20 wide this is 20, whereas
    // QRect::center() counts to the last pixel, 29, and gives 19.
    painter.translate(QRectF(RectOf(seat.marker)).center());
    painter.rotate(kFacingDeg[seat.facing]);
    painter.setPen(Qt::NoPen);
    DrawRounded(painter, kUpholstery, {-10, -8.25, 20, 16.5});
    DrawRounded(painter, kNavy, {5.5, -8.25, 4.5, 16.5}, 2);
    if (occupied) {
        for (double legY : {-5.0, 1.0}) DrawRounded(painter, kOccupantGreen, {-9.5, legY, 12, 4}, 2);
        DrawRounded(painter, kOccupantGreen, {-1.5, -7.5, 9, 15}, 4);
        painter.setPen(QPen(kNavy, 0.8));
        painter.drawEllipse(QPointF(2.5, 0), 3.6, 3.6);
    }
    painter.restore();
}

// The nose and the tail take what room the load leaves them.
void DrawFuselagePlan(QPainter& painter, double firstX, double lastX) {
    const double width = kCabinPicture.width;
    const double height = kCabinPicture.height;
    const double top = 7;
    const double bottom = height - top;
    // The curved nose is at most 120 long and gets shorter if the load starts further forward: a
    // firstX of 90 gives 90, a firstX of 200 still gives 120. The tail mirrors this at the other
    // end.
    const double nose = std::min(firstX, 120.0);
    const double tail = std::max(lastX, width - 120);
    const double taper = (width - tail) * 0.4;
    QPainterPath outline({nose, top});
    outline.lineTo(tail, top);
    outline.quadTo((tail + width) / 2, top, width - 2, top + taper);
    outline.lineTo(width - 2, bottom - taper);
    outline.quadTo((tail + width) / 2, bottom, tail, bottom);
    outline.lineTo(nose, bottom);
    outline.cubicTo(nose * 0.6, bottom, 2, height * 0.7, 2, height / 2);
    outline.cubicTo(2, height * 0.3, nose * 0.6, top, nose, top);
    // The wings reach 2 pixels past the picture, so their outer edges are cut off and they seem to
    // run on.
    DrawPolygon(painter, kMetal, {{{340, top}, {350, -2}, {520, -2}, {515, top}}});
    DrawPolygon(painter, kMetal, {{{340, bottom}, {350, height + 2}, {520, height + 2}, {515, bottom}}});
    painter.setBrush(kSkin);
    painter.drawPath(outline);
    painter.fillRect(QRectF(QPointF(firstX, top + 4), QPointF(lastX, bottom - 4)), kCarpet);
}

void DrawTables(QPainter& painter, Variant variant) {
    const auto table = [&](const QRectF& top) { DrawRounded(painter, kWood, top, 5); };
    // Bbj2 has a layout of its own and is tested first, so that it cannot get the tables that the
    // business jets below share.
    if (variant == Variant::Bbj2) {
        table({358, 85, 94, 37});
        table({117, 118, 25, 21});
    } else if (IsBusinessJet(variant)) {
        for (double y : {23, 105}) table({572, y, 26, 43});
        table({99, 25, 26, 42});
        table({348, 60, 68, 22});
        if (variant == Variant::Bbj3) table({738, 58, 93, 58});
    }
}

void DrawPassengerCabin(QPainter& painter, Variant variant) {
    // Starts as a null rectangle, which a union ignores, so the result spans just the markers.
    QRect seated;
    for (const MapSeat& seat : SeatMapOf(variant)) seated |= RectOf(seat.marker);
    // QRect::right() is the last pixel inside, so adding 4 leaves 3 pixels behind the seats,
    // against 2 in front.
    DrawFuselagePlan(painter, seated.left() - 2, seated.right() + 4);
    DrawTables(painter, variant);
    // The occupied flag is looked up by the seat's position, not by its order in the map.
    for (const MapSeat& seat : SeatMapOf(variant)) DrawSeat(painter, seat, g_LoadPlan[variant].seats[seat.position]);
}

void DrawMainDeck(QPainter& painter, const VariantLoad& load) {
    // The bar for a full load serves as the outline of the position. The bar for the actual load
    // is painted over it, and the number last, so that it stays readable.
    const auto pallet = [](int position) { return RectOf(MainDeckBar(position, kMainDeckCapacityKg)); };
    DrawFuselagePlan(painter, pallet(0).left() - 2, pallet(kMainDeckPositions - 1).right() + 4);
    for (int position = 0; position < kMainDeckPositions; ++position) {
        painter.fillRect(pallet(position), kMetal);
        painter.fillRect(RectOf(MainDeckBar(position, load.mainDeckCargo[position])), kCargoGreen);
        painter.drawText(pallet(position), Qt::AlignCenter, QString::number(position + 1));
    }
}

void DrawFuselageSide(QPainter& painter) {
    QPainterPath outline({1, 2});
    outline.lineTo(609, 2);
    outline.lineTo(609, 20);
    outline.quadTo(550, 67, 490, 67);
    outline.lineTo(22, 67);
    outline.quadTo(8, 66, 1, 58);
    outline.closeSubpath();
    painter.setBrush(kSkin);
    painter.drawPath(outline);
    QPainterPath wing({190, 54});
    wing.cubicTo(195, 34, 270, 38, 350, 56);
    wing.cubicTo(280, 60, 195, 64, 190, 54);
    painter.setBrush(kMetal);
    painter.drawPath(wing);
    // The windows start at x 14, 29, 44 and so on up to 569, which makes 38 and keeps them clear
    // of the tail end at 609.
    for (double x = 14; x < 570; x += 15) DrawRounded(painter, kSky, {x, 9, 6, 9}, 2.5);
}

} // namespace

QPixmap ProgramIcon() {
    return Picture({64, 64}, Qt::transparent, [](QPainter& painter) {
        DrawRounded(painter, kNavy, {0, 0, 64, 64}, 10);
        DrawEmblem(painter);
    });
}

QPixmap LogoPicture(QSize size) {
    return Picture(size, Qt::transparent, [&](QPainter& painter) {
        DrawRounded(painter, kNavy, QRectF({}, size), 6);
        DrawWords(painter, {112, 50}, 40, kSkin, "Rigwright");
        DrawWords(painter, {114, 76}, 14, kAmber, "Vyrn 737  fleet, options and loads");
        // Moves the origin for the emblem, so it has to come after the words. The emblem is 64
        // high: in a logo 100 high it starts at y 18. It covers x 24 to 88, left of the words at
        // 112.
        painter.translate(24, (size.height() - 64) / 2.0);
        DrawEmblem(painter);
    });
}

QPixmap EyebrowWindowsPicture(bool fitted) {
    return Picture({125, 100}, kSky, [&](QPainter& painter) {
        // The path starts and ends at x 127, beyond the width of 125, so its open side is out of
        // view.
        QPainterPath nose({127, 10});
        nose.cubicTo(80, 10, 60, 20, 38, 50);
        nose.cubicTo(-8, 66, -4, 92, 127, 96);
        painter.setBrush(kSkin);
        painter.drawPath(nose);
        DrawPolygon(painter, kNavy, {{{52, 38}, {64, 38}, {60, 51}, {43, 51}}});
        DrawPolygon(painter, kNavy, {{{68, 38}, {84, 38}, {84, 54}, {64, 52}}});
        DrawPolygon(painter, kNavy, {{{88, 38}, {98, 39}, {101, 50}, {88, 54}}});
        // Leaves only the lambda; Picture still finishes and returns the pixmap.
        if (!fitted) return;
        DrawPolygon(painter, kAmber, {{{68, 26}, {77, 24}, {76, 32}, {63, 33}}});
        DrawPolygon(painter, kAmber, {{{81, 24}, {92, 24}, {93, 32}, {80, 32}}});
    });
}

QPixmap WingletsPicture(bool fitted) {
    return Picture({100, 110}, kSky, [&](QPainter& painter) {
        DrawPolygon(painter, kSkin, {{{-2, 78}, {70, 72}, {76, 78}, {-2, 98}}});
        // Shares the corners 70, 72 and 76, 78 with the wing tip, so the two must be moved
        // together.
        if (fitted) DrawPolygon(painter, kAmber, {{{70, 72}, {77, 64}, {87, 16}, {92, 16}, {85, 68}, {76, 78}}});
    });
}

// The alternative panel has square lit keys where the usual one has round buttons.
QPixmap McpPicture(bool alternative) {
    return Picture({132, 100}, kSky, [&](QPainter& painter) {
        DrawRounded(painter, alternative ? kUpholstery : kMetal, {4, 14, 124, 72});
        for (int x : {11, 50, 89}) {
            DrawRounded(painter, kNavy, QRectF(x, 21, 32, 14), 1);
            DrawRounded(painter, kSkin, QRectF(x + 7, 41, 18, 18), 9);
            // The button is 15 high, so a radius of 7 rounds its ends fully, while 1 leaves it
            // nearly square.
            DrawRounded(painter, kNavy, QRectF(x + 5, 65, 22, 15), alternative ? 1 : 7);
            if (alternative) painter.fillRect(x + 9, 73, 14, 4, kOccupantGreen);
        }
        DrawWords(painter, {17, 33}, 12, kAmber, "250");
        DrawWords(painter, {56, 33}, 12, kAmber, "090");
        // Four digits are wider than three, so this text starts 3 pixels into its window, where
        // the others start 6 in.
        DrawWords(painter, {92, 33}, 12, kAmber, "8000");
    });
}

QPixmap CabinPicture(std::optional<Variant> variant) {
    return Picture(RectOf(kCabinPicture).size(), variant ? kSky : kNoVariantGrey, [&](QPainter& painter) {
        // Without a variant the plain grey background is the whole picture, at the usual size.
        if (!variant) return;
        if (IsFreighter(*variant)) {
            DrawMainDeck(painter, g_LoadPlan[*variant]);
        } else {
            DrawPassengerCabin(painter, *variant);
        }
    });
}

QPixmap CargoPicture(std::optional<Variant> variant) {
    return Picture(RectOf(kCargoPicture).size(), Qt::transparent, [&](QPainter& painter) {
        DrawFuselageSide(painter);
        // Without a variant the holds are still outlined, in the shape of the B800, but no load is
        // read or drawn.
        const Variant drawn = variant.value_or(Variant::B800);
        // An empty hold is light, so that only the green of a load reads as full.
        painter.setBrush(kCarpet);
        for (Store hold : kHolds) {
            // The bar at full capacity is the outline of the hold, and the green bar for the
            // planned weight goes on top of it.
            painter.drawRect(RectOf(HoldBar(drawn, hold, CapacityKg(drawn, hold))));
            if (variant) painter.fillRect(RectOf(HoldBar(drawn, hold, g_LoadPlan[drawn].kg[hold])), kCargoGreen);
        }
    });
}

} // namespace rigwright
