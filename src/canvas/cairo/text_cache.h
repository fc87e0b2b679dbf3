#pragma once

// Filling a text's outline is most of the cost of a picture, and most texts stand where they stood in the picture
// before. So the back end keeps what each text did to the pixels under it: the same text, filled in the same place
// over the same pixels, is copied instead. Anything that differs, down to a bit, fills it anew.

#include <cstddef>
#include <memory>
#include <string>

#include "canvas/canvas.h"
#include "canvas/image.h"

// All that decides the pixels that filling a text makes of the pixels under it.
struct TextKey {
    SharedTypeface typeface;
    std::string text;
    double size = 0;
    Anchor anchor = Anchor::Center;
    Color color;
    Transform toPixels;
    std::shared_ptr<const Path> clip; // in canvas units; null for none
    Transform canvasToPixels;         // of the clip
    int imageWidth = 0;
    int imageHeight = 0;

    friend bool operator==(const TextKey& a, const TextKey& b);
};

// A rectangle of whole pixels, inside the image.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// The smallest box that holds every pixel that a path with these bounds, in pixels, can touch.
PixelBox PixelsUnder(Rect boundsPx, const Image& image);

// The pixels of a box, before or after a text was filled there.
class Patch {
public:
    Patch(const Image& image, PixelBox box);

    bool IsOn(const Image& image, PixelBox box) const;
    void CopyOnto(Image& image, PixelBox box) const;
    std::size_t Bytes() const { return m_pixels.size() * sizeof(Pixel); }

private:
    std::vector<Pixel> m_pixels; // one alone when they are all the same
};

// Called from any thread.
namespace text_cache {

// Puts the text's pixels on the image, if they are known for what the image holds there. The box is where it did.
bool CopyKnown(const TextKey& key, Image& image, PixelBox& box);
void Keep(TextKey key, PixelBox box, Patch before, Patch after);

} // namespace text_cache
