#pragma once

// Filling and stroking outlines is all the cost of a picture, and most of what a display draws stands where it stood
// in the picture before. So the back end keeps what each small drawing did to the pixels under it: the same drawing,
// in the same place, over the same pixels, is copied instead. Anything that differs, down to a bit, draws it anew.

#include <cstddef>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/image.h"

// All that decides the pixels that a drawing makes of the pixels under it. It points into the picture being drawn; the
// cache keeps a copy of its own of what it keeps, and copies nothing to look a drawing up.
struct DrawingKey {
    std::variant<const StrokeCommand*, const FillCommand*, const TextCommand*> what; // fills of a plain colour only
    Transform toPixels;
    const std::shared_ptr<const Path>& clip; // in canvas units; null for none
    Transform canvasToPixels;                // of the clip
    int imageWidth = 0;
    int imageHeight = 0;
};

// A rectangle of whole pixels, inside the image.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int Area() const { return width * height; }
};

// The smallest box that holds every pixel that a drawing with these bounds, in pixels, can touch.
PixelRect PixelsUnder(Rect boundsPx, const Image& image);

// The pixels of a box, before or after something was drawn there.
class Patch {
public:
    Patch(const Image& image, PixelRect box);

    bool IsOn(const Image& image, PixelRect box) const;
    // A row of the box's pixels. The rows of a patch of one colour are one, which is filled in `evenRow`.
    const Pixel* Row(int y, int width, std::vector<Pixel>& evenRow) const;
    std::size_t Bytes() const { return m_pixels.size() * sizeof(Pixel); }
    // Of one box.
    bool operator==(const Patch&) const = default;

private:
    std::vector<Pixel> m_pixels; // one alone when they are all the same
};

// What a drawing changed in a box: in each row, the pixels from the first that it changed to the last. A line or a
// text over a picture changes a small part of its box, and only that is kept.
class Change {
public:
    Change(const Patch& before, const Patch& after, PixelRect box);

    void CopyOnto(Image& image, PixelRect box) const;
    std::size_t Bytes() const { return m_pixels.size() * sizeof(Pixel) + m_rows.size() * sizeof(Span); }

private:
    struct Span {
        int first = 0;
        int end = 0;
    };
    std::vector<Span> m_rows;    // of the box
    std::vector<Pixel> m_pixels; // the spans', row after row
};

// The pixels that a drawing covers, as runs along the rows of its box, found from the drawing alone on a clear image of
// the picture's size: a pixel that it leaves clear there, it leaves as it was on any picture. A long thin line across
// a large box covers few of its pixels, and only those are compared and copied.
class Coverage {
public:
    Coverage() = default; // of a drawing that covers nothing
    Coverage(const Image& alone, PixelRect box);

    std::size_t Pixels() const { return m_pixels; }
    std::size_t Bytes() const { return m_runs.size() * sizeof(Run); }
    // The pixels of the runs, one run after another.
    std::vector<Pixel> Read(const Image& image) const;
    bool Holds(const Image& image, const std::vector<Pixel>& pixels) const;
    void Write(Image& image, const std::vector<Pixel>& pixels) const;
    void Clear(Image& image) const;
    bool operator==(const Coverage&) const = default;

private:
    struct Run {
        std::size_t from = 0; // the index of its first pixel in the image
        std::size_t length = 0;
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> m_runs;
    std::size_t m_pixels = 0;
};

// Called from any thread.
namespace pixel_cache {

// What is worth keeping. Letters cost far more to fill than lines and plain shapes of the same size, and so are kept
// at once, and larger; the twin displays often draw the same text an instant later. Larger boxes are drawn anew, since
// comparing and copying them would cost more than it saves.
struct Keeping {
    int maxAreaPx;
    bool atFirstSight;
};
inline constexpr Keeping kTexts{256 * 256, true};
inline constexpr Keeping kShapes{64 * 64, false};
// A line that is seen again in a larger box is kept by the pixels that it covers, when they are no more than this.
inline constexpr std::size_t kMaxCoveredPx = 4 * 64 * 64;

enum class Known {
    Copied, // its pixels are on the image, in the box
    Seen,   // drawn lately, and so worth keeping once drawn
    New,    // drawn for the first time, or moved: most likely it will not be drawn just so again
};

// Puts the drawing's pixels on the image, if they are known for what the image holds there.
Known Look(const DrawingKey& key, Image& image, PixelRect& box);
void Keep(const DrawingKey& key, PixelRect box, Patch before, Patch after);
// The same for the pixels that the drawing covers in the box, as they were before and after it.
void KeepCovered(const DrawingKey& key, PixelRect box, Coverage covered, std::vector<Pixel> before,
                 std::vector<Pixel> after);
// The pixels that the drawing covers, if it is kept so over other pixels: they are the same over any.
std::optional<Coverage> KeptCoverage(const DrawingKey& key);
// Forgets every drawing, and lets go of the typefaces and clips that they hold.
void Clear();

} // namespace pixel_cache
