/*
 * Remembers, for each text drawn, the pixels found under it and the pixels that the fill left, so
 * that the same fill can be replayed by copying. A lookup succeeds only when the key is equal and
 * the image still holds the earlier pixels in the entry's box; otherwise the caller has to fill,
 * and hands in patches taken before and after. One process-wide cache behind a mutex holds the
 * entries, one per key, and drops the least recently used once their total size passes a limit.
 */
#include "canvas/cairo/text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// Enough for the texts of every display at the sizes that the simulator shows them, and little beside the module.
constexpr std::size_t kMaxBytes = 6 << 20;
// A path's pixels reach no further than its bounds; this much more costs nothing and leaves no doubt.
constexpr double kMarginPx = 1;

// Exact on purpose: a text moved by a fraction of a pixel gets different edge pixels, so near
// matches must not count.
bool operator==(const Transform& a, const Transform& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.dx == b.dx && a.dy == b.dy;
}

// Compares by content, so a clip rebuilt with the same steps still matches.
bool SameSteps(const Path& a, const Path& b) {
    return a.Rule() == b.Rule() &&
           std::ranges::equal(a.Steps(), b.Steps(), [](const Path::Step& one, const Path::Step& other) {
               return one.verb == other.verb && one.to == other.to && one.control1 == other.control1 &&
                      one.control2 == other.control2;
           });
}

bool SameClip(const TextKey& a, const TextKey& b) {
    if (!a.clip || !b.clip) return !a.clip && !b.clip;
    // The clip is in canvas units, so equal steps cover the same pixels only under the same
    // mapping. Without clips the mapping is ignored.
    return (a.clip == b.clip || SameSteps(*a.clip, *b.clip)) && a.canvasToPixels == b.canvasToPixels;
}

void Mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9E3779B97F4A7C15 + (seed << 6) + (seed >> 2); }

// The clip is left out: a text seldom stands in the same place under two clips.
struct HashOfKey {
    // May leave fields out, since the key's equality decides in the end, but must not take in
    // anything that equality ignores, or equal keys could land in different buckets.
    std::size_t operator()(const TextKey& key) const {
        std::size_t seed = std::hash<std::string>{}(key.text);
        Mix(seed, std::hash<const void*>{}(key.typeface.get()));
        for (double value : {key.size, key.toPixels.xx, key.toPixels.yx, key.toPixels.xy, key.toPixels.yy,
                             key.toPixels.dx, key.toPixels.dy}) {
            Mix(seed, std::hash<double>{}(value));
        }
        Mix(seed, static_cast<std::size_t>(key.anchor));
        Mix(seed, ToPixel(key.color));
        return seed;
    }
};

struct Entry {
    PixelBox box;
    Patch before;
    Patch after;
    unsigned long lastUse = 0;

    std::size_t Bytes() const { return before.Bytes() + after.Bytes() + sizeof(Entry); }
};

class Cache {
public:
    bool CopyKnown(const TextKey& key, Image& image, PixelBox& box) {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_entries.find(key);
        if (found == m_entries.end()) return false;
        Entry& entry = found->second;
        // Same text over other pixels: the entry stays, `box` is left as it was, and a later Keep
        // under this key replaces the entry.
        if (!entry.before.IsOn(image, entry.box)) return false;
        entry.after.CopyOnto(image, entry.box);
        entry.lastUse = ++m_uses;
        box = entry.box;
        return true;
    }

    void Keep(TextKey key, Entry entry) {
        const std::scoped_lock lock(m_mutex);
        entry.lastUse = ++m_uses;
        m_bytes += entry.Bytes();
        const auto [at, added] = m_entries.try_emplace(std::move(key), std::move(entry));
        // try_emplace leaves `entry` unmoved when the key is present, so it can still be swapped
        // in. The new size is already in the total; only the old one comes off.
        if (!added) {
            m_bytes -= at->second.Bytes();
            std::swap(at->second, entry);
        }
        if (m_bytes > kMaxBytes) ForgetTheOldest();
    }

private:
    using Entries = std::unordered_map<TextKey, Entry, HashOfKey>;

    // Down to half, so that this happens seldom.
    void ForgetTheOldest() {
        // Erasing from an unordered_map leaves iterators to other elements valid, so they can be
        // sorted first and erased one by one. The newest entry comes last, yet goes too if it
        // alone exceeds half the limit.
        std::vector<Entries::iterator> byAge;
        byAge.reserve(m_entries.size());
        for (auto at = m_entries.begin(); at != m_entries.end(); ++at) byAge.push_back(at);
        std::ranges::sort(byAge, {}, [](Entries::iterator at) { return at->second.lastUse; });
        for (Entries::iterator at : byAge) {
            if (m_bytes <= kMaxBytes / 2) break;
            m_bytes -= at->second.Bytes();
            m_entries.erase(at);
        }
    }

    std::mutex m_mutex;
    Entries m_entries;
    std::size_t m_bytes = 0;
    unsigned long m_uses = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

const Pixel* RowOf(const Image& image, PixelBox box, int row) {
    // Rows follow each other without padding. Widening before the multiplication keeps large
    // images from overflowing int.
    return image.pixels.data() + static_cast<std::size_t>(box.y + row) * image.width + box.x;
}

} // namespace

bool operator==(const TextKey& a, const TextKey& b) {
    return a.typeface == b.typeface && a.text == b.text && a.size == b.size && a.anchor == b.anchor &&
           a.color == b.color && a.toPixels == b.toPixels && a.imageWidth == b.imageWidth &&
           a.imageHeight == b.imageHeight && SameClip(a, b);
}

// Edges at 10.3 and 30.7 give columns 9 up to, not including, 32: a width of 23. Clamping to the
// image precedes the casts, so far-off bounds still fit an int.
PixelBox PixelsUnder(Rect boundsPx, const Image& image) {
    const double left = std::max(0.0, std::floor(boundsPx.x - kMarginPx));
    const double top = std::max(0.0, std::floor(boundsPx.y - kMarginPx));
    const double right = std::min<double>(image.width, std::ceil(boundsPx.Right() + kMarginPx));
    const double bottom = std::min<double>(image.height, std::ceil(boundsPx.Bottom() + kMarginPx));
    if (!(left < right && top < bottom)) return {};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

// The box must be non-empty and inside the image, as its first pixel is read at once. An even 100
// by 20 background is stored as 1 pixel instead of 2000.
Patch::Patch(const Image& image, PixelBox box) {
    const Pixel first = *RowOf(image, box, 0);
    bool even = true;
    for (int row = 0; row < box.height && even; ++row) {
        even = std::all_of(RowOf(image, box, row), RowOf(image, box, row) + box.width,
                           [first](Pixel pixel) { return pixel == first; });
    }
    if (even) {
        m_pixels.assign(1, first);
        return;
    }
    m_pixels.resize(static_cast<std::size_t>(box.width) * box.height);
    for (int row = 0; row < box.height; ++row) {
        std::memcpy(&m_pixels[static_cast<std::size_t>(row) * box.width], RowOf(image, box, row),
                    box.width * sizeof(Pixel));
    }
}

bool Patch::IsOn(const Image& image, PixelBox box) const {
    for (int row = 0; row < box.height; ++row) {
        const Pixel* pixels = RowOf(image, box, row);
        const bool same =
            m_pixels.size() == 1
                ? std::all_of(pixels, pixels + box.width, [this](Pixel pixel) { return pixel == m_pixels[0]; })
                : std::memcmp(pixels, &m_pixels[static_cast<std::size_t>(row) * box.width],
                              box.width * sizeof(Pixel)) == 0;
        if (!same) return false;
    }
    return true;
}

void Patch::CopyOnto(Image& image, PixelBox box) const {
    for (int row = 0; row < box.height; ++row) {
        Pixel* pixels = image.pixels.data() + static_cast<std::size_t>(box.y + row) * image.width + box.x;
        if (m_pixels.size() == 1) {
            std::fill(pixels, pixels + box.width, m_pixels[0]);
        } else {
            std::memcpy(pixels, &m_pixels[static_cast<std::size_t>(row) * box.width], box.width * sizeof(Pixel));
        }
    }
}

namespace text_cache {

bool CopyKnown(const TextKey& key, Image& image, PixelBox& box) { return TheCache().CopyKnown(key, image, box); }

void Keep(TextKey key, PixelBox box, Patch before, Patch after) {
    TheCache().Keep(std::move(key), {box, std::move(before), std::move(after)});
}

} // namespace text_cache
