/*
 * Draws a chain of gauge elements over one another in the order of their links and puts the result
 * on an image. DrawElements records on a canvas of the first element's size, and ElementDrawer
 * chooses by kind how an element's values turn, shift or switch its bitmap. Moving images and
 * sprites are rasterised apart at the final zoom, cut out by a mask and recorded as finished
 * pictures. Values come from callbacks that run during the drawing, and an absent callback counts
 * as 0.
 */
#include "artwork/element_drawing.h"

#include <algorithm>
#include <cmath>

#include "canvas/rasterizer.h"
#include "common/numeric.h"

namespace {

Point PointOf(PixelPoint point) { return {point.x, point.y}; }

double ValueOf(const Element& element, const ElementInput& input) {
    return input.callback ? input.callback(element) : 0;
}

double Scaled(const Element& element, const ElementInput& input) { return ValueOf(element, input) * input.scale; }

// From 0 at the minimum to 1 at the maximum, and on beyond them, so that a bug can leave its window.
double Travelled(const Element& element, const ElementInput& input) {
    const double range = input.maximum - input.minimum;
    // With limits 10 and 30, a value of 15 gives 0.25 and one of 40 gives 1.5. Equal limits give 0
    // instead of a division by zero.
    return range == 0 ? 0 : (ValueOf(element, input) - input.minimum) / range;
}

void ApplyMask(Image& image, const Image& mask) {
    // The mask is read by the image's index, so both must have the same number of pixels.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        constexpr Pixel kHalfOpaque = 0x80000000;
        if (mask.pixels[i] < kHalfOpaque) image.pixels[i] = ToPixel(kTransparent);
    }
}

class ElementDrawer {
public:
    ElementDrawer(Canvas& canvas, const BitmapSource& bitmaps, double zoom)
        : m_canvas(canvas), m_bitmaps(bitmaps), m_zoom(zoom) {}

    void Draw(const Element& element) {
        const auto place = m_canvas.Place(PointOf(element.position));
        const Bitmap bitmap = m_bitmaps(element.resourceId);
        switch (element.kind) {
            case ElementKind::StaticImage: return Put(m_canvas, element.image ? ScreenOf(element, bitmap) : bitmap, {});
            case ElementKind::Icon: return DrawIcon(element);
            case ElementKind::Needle:
                m_canvas.Rotate(Scaled(element, element.value));
                // The canvas is turned first and the bitmap then put with its pivot on the origin,
                // so it turns about the pivot. A pivot of (10, 40) puts the top left corner at
                // (-10, -40).
                return Put(m_canvas, bitmap, Point{} - PointOf(element.pivot));
            case ElementKind::Slider:
                return Put(m_canvas, bitmap, {Scaled(element, element.x), Scaled(element, element.y)});
            case ElementKind::MovingImage:
            case ElementKind::Sprite: return DrawThroughMask(element, bitmap);
        }
    }

private:
    static void Put(Canvas& canvas, const Bitmap& bitmap, Point at) {
        canvas.DrawImage(bitmap.image, {at, bitmap.size});
    }

    static Bitmap ScreenOf(const Element& element, const Bitmap& blank) {
        Image image(element.image->width, element.image->height, kBlack);
        std::copy_n(element.image->pixels, image.pixels.size(), image.pixels.begin());
        // Keeps the blank's size, so the screen's pixels are stretched over the blank whatever
        // their own number.
        return {Share(std::move(image)), blank.size};
    }

    void DrawIcon(const Element& icon) {
        const double picture = ValueOf(icon, icon.value);
        // The pictures have consecutive ids: with resource 40, a value of 2 draws bitmap 42. A
        // value below 0, or not below imageCount, draws nothing.
        if (picture >= 0 && picture < icon.imageCount) Put(m_canvas, m_bitmaps(icon.resourceId + ToInt(picture)), {});
    }

    void DrawThroughMask(const Element& element, const Bitmap& bitmap) {
        // The mask has to be the resource that follows the element's own.
        const Bitmap mask = m_bitmaps(element.resourceId + 1);
        Canvas window(mask.size);
        if (element.kind == ElementKind::Sprite) {
            // The window's origin is the element's position, so the pivot is brought over from
            // gauge coordinates: pivot (60, 50) at position (20, 30) becomes (40, 20).
            window.Translate(PointOf(element.pivot) - PointOf(element.position));
            window.Rotate(-Scaled(element, element.value));
            const Point view{Scaled(element, element.x), Scaled(element, element.y)};
            Put(window, bitmap, Rect::Around(Point{} - view, bitmap.size.width, bitmap.size.height).TopLeft());
        } else {
            // Full travel covers the room that the bitmap leaves in the mask. A bitmap 20 wide in
            // a mask 100 wide stands at 20 for a travel of 0.25, and at 80, flush with the far
            // edge, for 1.
            Put(window, bitmap,
                {Travelled(element, element.x) * (mask.size.width - bitmap.size.width),
                 Travelled(element, element.y) * (mask.size.height - bitmap.size.height)});
        }

        // Made to the window's size and rasterised by the same AtZoom, so that the two images
        // match pixel for pixel in ApplyMask.
        Canvas opening(mask.size);
        Put(opening, mask, {});
        Image seen = AtZoom(window);
        ApplyMask(seen, AtZoom(opening));
        Put(m_canvas, {Share(std::move(seen)), mask.size}, {});
    }

    Image AtZoom(const Canvas& canvas) const {
        const Rect box = canvas.Bounds();
        return Rasterize(canvas, RoundToInt(box.width * m_zoom), RoundToInt(box.height * m_zoom), kTransparent);
    }

    Canvas& m_canvas;
    const BitmapSource& m_bitmaps;
    double m_zoom;
};

} // namespace

void DrawElements(Image& image, const Element& first, const BitmapSource& bitmaps) {
    // The first element sets the size even when it is hidden.
    Canvas canvas(bitmaps(first.resourceId).size);
    ElementDrawer drawer(canvas, bitmaps, image.width / canvas.Bounds().width);
    for (const Element* element = &first; element; element = element->next) {
        if (!(element->imageFlags & kImageHidden)) drawer.Draw(*element);
    }
    RasterizeOnto(image, canvas);
}
