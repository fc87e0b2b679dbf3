#include "canvas/cairo/pixel_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Enough for what every display draws at the sizes that the simulator shows them, and little beside the module.
constexpr std::size_t kMaxBytes = 6 << 20;
// Enough to remember the drawings of every display, so that only what is drawn again in the same place is kept.
constexpr std::size_t kSeenSlots = 1 << 14;
constexpr std::size_t kSeenWays = 4;
// Copies of a drawing kept for the different pixels that it was drawn over. A waypoint that two legs name, as a fix
// and the hold at it, is drawn twice in one place, the second time over the first.
constexpr std::size_t kMaxAlike = 3;
// A drawing's pixels reach no further than its bounds; this much more costs nothing and leaves no doubt.
constexpr double kMarginPx = 1;

bool operator==(const Transform& a, const Transform& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.dx == b.dx && a.dy == b.dy;
}

bool SameSteps(const Path& a, const Path& b) {
    return a.Rule() == b.Rule() &&
           std::ranges::equal(a.Steps(), b.Steps(), [](const Path::Step& one, const Path::Step& other) {
               return one.verb == other.verb && one.to == other.to && one.control1 == other.control1 &&
                      one.control2 == other.control2;
           });
}

bool SamePen(const Pen& a, const Pen& b) { return a.color == b.color && a.width == b.width && a.dashes == b.dashes; }

bool Same(const StrokeCommand& a, const StrokeCommand& b) { return SamePen(a.pen, b.pen) && SameSteps(a.path, b.path); }

bool Same(const FillCommand& a, const FillCommand& b) {
    return std::get<Color>(a.brush) == std::get<Color>(b.brush) && SameSteps(a.path, b.path);
}

bool Same(const TextCommand& a, const TextCommand& b) {
    return a.typeface == b.typeface && a.text == b.text && a.font.size == b.font.size && a.font.color == b.font.color &&
           a.anchor == b.anchor;
}

bool SameWhat(const DrawingKey& a, const DrawingKey& b) {
    if (a.what.index() != b.what.index()) return false;
    return std::visit([&b](const auto* what) { return Same(*what, *std::get<decltype(what)>(b.what)); }, a.what);
}

bool SameClip(const DrawingKey& a, const DrawingKey& b) {
    if (!a.clip || !b.clip) return !a.clip && !b.clip;
    return (a.clip == b.clip || SameSteps(*a.clip, *b.clip)) && a.canvasToPixels == b.canvasToPixels;
}

void Mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9E3779B97F4A7C15 + (seed << 6) + (seed >> 2); }

void Mix(std::size_t& seed, double value) { Mix(seed, std::hash<double>{}(value)); }

void Mix(std::size_t& seed, Point point) {
    Mix(seed, point.x);
    Mix(seed, point.y);
}

void MixIn(std::size_t& seed, const Path& path) {
    Mix(seed, path.Steps().size());
    if (path.Steps().empty()) return;
    Mix(seed, path.Steps().front().to);
    Mix(seed, path.Steps().back().to);
}

void MixIn(std::size_t& seed, const StrokeCommand& stroke) {
    MixIn(seed, stroke.path);
    Mix(seed, stroke.pen.width);
    Mix(seed, std::size_t{ToPixel(stroke.pen.color)});
}

void MixIn(std::size_t& seed, const FillCommand& fill) {
    MixIn(seed, fill.path);
    Mix(seed, std::size_t{ToPixel(std::get<Color>(fill.brush))});
}

void MixIn(std::size_t& seed, const TextCommand& text) {
    Mix(seed, std::hash<std::string>{}(text.text));
    Mix(seed, std::hash<const void*>{}(text.typeface.get()));
    Mix(seed, text.font.size);
    Mix(seed, std::size_t{ToPixel(text.font.color)});
    Mix(seed, static_cast<std::size_t>(text.anchor));
}

bool operator==(const DrawingKey& a, const DrawingKey& b) {
    return a.toPixels == b.toPixels && a.imageWidth == b.imageWidth && a.imageHeight == b.imageHeight &&
           SameWhat(a, b) && SameClip(a, b);
}

// The clip is left out: a drawing seldom stands in the same place under two clips.
std::size_t HashOf(const DrawingKey& key) {
    std::size_t seed = key.what.index();
    std::visit([&seed](const auto* what) { MixIn(seed, *what); }, key.what);
    const Transform& t = key.toPixels;
    for (double value : {t.xx, t.yx, t.xy, t.yy, t.dx, t.dy}) Mix(seed, value);
    return seed;
}

// A kept drawing's own copy of its key, and the hash that it is filed under.
struct KeptKey {
    std::variant<StrokeCommand, FillCommand, TextCommand> what;
    Transform toPixels;
    std::shared_ptr<const Path> clip;
    Transform canvasToPixels;
    int imageWidth = 0;
    int imageHeight = 0;
    std::size_t hash = 0;
};

KeptKey KeptCopyOf(const DrawingKey& key) {
    return {std::visit([](const auto* what) -> decltype(KeptKey::what) { return *what; }, key.what),
            key.toPixels,
            key.clip,
            key.canvasToPixels,
            key.imageWidth,
            key.imageHeight,
            HashOf(key)};
}

DrawingKey ViewOf(const KeptKey& kept) {
    return {std::visit([](const auto& what) -> decltype(DrawingKey::what) { return &what; }, kept.what),
            kept.toPixels,
            kept.clip,
            kept.canvasToPixels,
            kept.imageWidth,
            kept.imageHeight};
}

// A key that is looked for, with its hash worked out once.
struct SoughtKey {
    const DrawingKey& key;
    std::size_t hash;
};

struct HashOfKey {
    using is_transparent = void;
    std::size_t operator()(const KeptKey& key) const { return key.hash; }
    std::size_t operator()(const SoughtKey& key) const { return key.hash; }
};

struct SameKey {
    using is_transparent = void;
    bool operator()(const KeptKey& a, const KeptKey& b) const { return ViewOf(a) == ViewOf(b); }
    bool operator()(const SoughtKey& a, const KeptKey& b) const { return a.key == ViewOf(b); }
    bool operator()(const KeptKey& a, const SoughtKey& b) const { return ViewOf(a) == b.key; }
};

// What a key holds beside itself.
std::size_t BytesOf(const Path& path) { return path.Steps().size() * sizeof(Path::Step); }
std::size_t BytesOf(const StrokeCommand& stroke) {
    return BytesOf(stroke.path) + stroke.pen.dashes.size() * sizeof(double);
}
std::size_t BytesOf(const FillCommand& fill) { return BytesOf(fill.path); }
std::size_t BytesOf(const TextCommand& text) { return text.text.size(); }

// What a drawing did to every pixel of its box.
struct BoxChange {
    Patch before;
    Change after;

    bool IsOn(const Image& image, PixelRect box) const { return before.IsOn(image, box); }
    void CopyOnto(Image& image, PixelRect box) const { after.CopyOnto(image, box); }
    bool SameBefore(const BoxChange& other) const { return before == other.before; }
    std::size_t Bytes() const { return before.Bytes() + after.Bytes(); }
};

// What it did to the pixels that it covers.
struct CoveredChange {
    Coverage covered;
    std::vector<Pixel> before;
    std::vector<Pixel> after;

    bool IsOn(const Image& image, PixelRect) const { return covered.Holds(image, before); }
    void CopyOnto(Image& image, PixelRect) const { covered.Write(image, after); }
    bool SameBefore(const CoveredChange& other) const { return covered == other.covered && before == other.before; }
    std::size_t Bytes() const { return covered.Bytes() + (before.size() + after.size()) * sizeof(Pixel); }
};

struct Entry {
    PixelRect box;
    std::variant<BoxChange, CoveredChange> change;
    std::size_t keyBytes = 0;
    unsigned long lastUse = 0;
    bool copied = false;

    bool IsOn(const Image& image) const {
        return std::visit([&](const auto& what) { return what.IsOn(image, box); }, change);
    }
    void CopyOnto(Image& image) const {
        std::visit([&](const auto& what) { what.CopyOnto(image, box); }, change);
    }
    bool SameBefore(const Entry& other) const {
        if (change.index() != other.change.index()) return false;
        return std::visit(
            [&](const auto& what) { return what.SameBefore(std::get<std::decay_t<decltype(what)>>(other.change)); },
            change);
    }
    std::size_t Bytes() const {
        const std::size_t changeBytes = std::visit([](const auto& what) { return what.Bytes(); }, change);
        return changeBytes + keyBytes + sizeof(Entry) + sizeof(KeptKey);
    }
};

class Cache {
public:
    pixel_cache::Known Look(const DrawingKey& key, Image& image, PixelRect& box) {
        const std::size_t hash = HashOf(key);
        const std::scoped_lock lock(m_mutex);
        const auto [first, end] = m_entries.equal_range(SoughtKey{key, hash});
        if (first == end) return SeenBefore(hash) ? pixel_cache::Known::Seen : pixel_cache::Known::New;
        for (auto at = first; at != end; ++at) {
            Entry& entry = at->second;
            if (!entry.IsOn(image)) continue;
            entry.CopyOnto(image);
            entry.lastUse = ++m_uses;
            entry.copied = true;
            box = entry.box;
            return pixel_cache::Known::Copied;
        }
        return pixel_cache::Known::Seen;
    }

    std::optional<Coverage> KeptCoverage(const DrawingKey& key) {
        const std::scoped_lock lock(m_mutex);
        const auto [first, end] = m_entries.equal_range(SoughtKey{key, HashOf(key)});
        for (auto at = first; at != end; ++at) {
            if (const auto* kept = std::get_if<CoveredChange>(&at->second.change)) return kept->covered;
        }
        return std::nullopt;
    }

    // A drawing that is done more than once in one place in a picture, over what the one before it left, keeps one
    // entry for each time, up to a few; beyond that the one used longest ago makes way.
    void Keep(const DrawingKey& key, Entry entry) {
        KeptKey kept = KeptCopyOf(key);
        entry.keyBytes = std::visit([](const auto& what) { return BytesOf(what); }, kept.what);
        const std::scoped_lock lock(m_mutex);
        entry.lastUse = ++m_uses;
        m_bytes += entry.Bytes();
        const auto [first, end] = m_entries.equal_range(kept);
        auto replaced = std::find_if(first, end, [&](const auto& at) { return at.second.SameBefore(entry); });
        if (replaced == end && static_cast<std::size_t>(std::distance(first, end)) >= kMaxAlike) {
            replaced = std::min_element(
                first, end, [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        }
        if (replaced == end) {
            m_entries.emplace(std::move(kept), std::move(entry));
        } else {
            m_bytes -= replaced->second.Bytes();
            std::swap(replaced->second, entry);
        }
        if (m_bytes > kMaxBytes) ForgetTheOldest();
    }

    // The table's own storage goes too, so that a module unloaded after this leaves nothing behind.
    void Clear() {
        const std::scoped_lock lock(m_mutex);
        m_entries = Entries();
        m_bytes = 0;
    }

private:
    using Entries = std::unordered_multimap<KeptKey, Entry, HashOfKey, SameKey>;

    // Whether a drawing of this hash has been looked for lately. Each set of slots holds the hashes last looked for in
    // it, the latest first, so that two drawings that fall in one set do not keep pushing each other out. A collision
    // only keeps a drawing that will not be copied, or leaves one to be kept at its next turn.
    bool SeenBefore(std::size_t hash) {
        std::array<std::size_t, kSeenWays>& set = m_seen[hash % m_seen.size()];
        const auto found = std::ranges::find(set, hash);
        const bool seen = found != set.end();
        std::shift_right(set.begin(), seen ? found + 1 : set.end(), 1);
        set.front() = hash;
        return seen;
    }

    // Down to half, so that this happens seldom. What moves from picture to picture is never copied, and goes before
    // what was copied in about the last two rounds of the displays. What has gone unused for longer goes first, copied
    // or not: a display drawn again and again is not pushed out of the cache by the pictures of one no longer drawn.
    void ForgetTheOldest() {
        constexpr unsigned long kCopiedHeadStartUses = 4096;
        std::vector<Entries::iterator> byAge;
        byAge.reserve(m_entries.size());
        for (auto at = m_entries.begin(); at != m_entries.end(); ++at) byAge.push_back(at);
        std::ranges::sort(byAge, {}, [](Entries::iterator at) {
            return at->second.lastUse + (at->second.copied ? kCopiedHeadStartUses : 0);
        });
        for (Entries::iterator at : byAge) {
            if (m_bytes <= kMaxBytes / 2) break;
            m_bytes -= at->second.Bytes();
            m_entries.erase(at);
        }
    }

    std::mutex m_mutex;
    Entries m_entries;
    std::array<std::array<std::size_t, kSeenWays>, kSeenSlots / kSeenWays> m_seen{};
    std::size_t m_bytes = 0;
    unsigned long m_uses = 0;
};

// Never destroyed. A program may unload the module from its exit handlers, after every static made since the module
// started has gone, and the disconnect still clears the cache.
union Forever {
    Forever() : cache() {}
    ~Forever() {}
    Cache cache;
};

Cache& TheCache() {
    static Forever forever;
    return forever.cache;
}

const Pixel* RowOf(const Image& image, PixelRect box, int row) {
    return image.pixels.data() + static_cast<std::size_t>(box.y + row) * image.width + box.x;
}

} // namespace

PixelRect PixelsUnder(Rect boundsPx, const Image& image) {
    const double left = std::max(0.0, std::floor(boundsPx.x - kMarginPx));
    const double top = std::max(0.0, std::floor(boundsPx.y - kMarginPx));
    const double right = std::min<double>(image.width, std::ceil(boundsPx.Right() + kMarginPx));
    const double bottom = std::min<double>(image.height, std::ceil(boundsPx.Bottom() + kMarginPx));
    if (!(left < right && top < bottom)) return {};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

Patch::Patch(const Image& image, PixelRect box) {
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

bool Patch::IsOn(const Image& image, PixelRect box) const {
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

const Pixel* Patch::Row(int y, int width, std::vector<Pixel>& evenRow) const {
    if (m_pixels.size() != 1) return &m_pixels[static_cast<std::size_t>(y) * width];
    if (evenRow.empty()) evenRow.assign(width, m_pixels[0]);
    return evenRow.data();
}

Change::Change(const Patch& before, const Patch& after, PixelRect box) {
    std::vector<Pixel> evenBefore;
    std::vector<Pixel> evenAfter;
    m_rows.resize(box.height);
    std::size_t changed = 0;
    for (int y = 0; y < box.height; ++y) {
        const Pixel* const was = before.Row(y, box.width, evenBefore);
        const Pixel* const now = after.Row(y, box.width, evenAfter);
        Span& span = m_rows[y];
        span.first = static_cast<int>(std::mismatch(was, was + box.width, now).first - was);
        if (span.first == box.width) {
            span = {};
            continue;
        }
        span.end = box.width;
        while (was[span.end - 1] == now[span.end - 1]) --span.end;
        changed += span.end - span.first;
    }
    m_pixels.reserve(changed);
    for (int y = 0; y < box.height; ++y) {
        const Pixel* const now = after.Row(y, box.width, evenAfter);
        m_pixels.insert(m_pixels.end(), now + m_rows[y].first, now + m_rows[y].end);
    }
}

void Change::CopyOnto(Image& image, PixelRect box) const {
    const Pixel* from = m_pixels.data();
    for (int row = 0; row < box.height; ++row) {
        const Span span = m_rows[row];
        Pixel* pixels = image.pixels.data() + static_cast<std::size_t>(box.y + row) * image.width + box.x;
        std::copy(from, from + (span.end - span.first), pixels + span.first);
        from += span.end - span.first;
    }
}

Coverage::Coverage(const Image& alone, PixelRect box) {
    // Runs this close together are one: the pixels between them are left as they were, and compare and copy as such.
    constexpr std::size_t kJoinedGapPx = 8;
    for (int row = 0; row < box.height; ++row) {
        const Pixel* const begin = RowOf(alone, box, row);
        const Pixel* const end = begin + box.width;
        const std::size_t rowFrom = static_cast<std::size_t>(begin - alone.pixels.data());
        bool runInRow = false;
        for (const Pixel* at = std::find_if(begin, end, [](Pixel p) { return p != 0; }); at != end;) {
            const Pixel* const clear = std::find(at, end, Pixel{0});
            const std::size_t from = rowFrom + static_cast<std::size_t>(at - begin);
            const std::size_t length = static_cast<std::size_t>(clear - at);
            Run* const last = runInRow ? &m_runs.back() : nullptr;
            if (last && from - (last->from + last->length) <= kJoinedGapPx) {
                last->length = from + length - last->from;
            } else {
                m_runs.push_back({from, length});
                runInRow = true;
            }
            at = std::find_if(clear, end, [](Pixel p) { return p != 0; });
        }
    }
    for (const Run& run : m_runs) m_pixels += run.length;
}

std::vector<Pixel> Coverage::Read(const Image& image) const {
    std::vector<Pixel> pixels;
    pixels.reserve(m_pixels);
    for (const Run& run : m_runs) {
        pixels.insert(pixels.end(), image.pixels.begin() + run.from, image.pixels.begin() + run.from + run.length);
    }
    return pixels;
}

bool Coverage::Holds(const Image& image, const std::vector<Pixel>& pixels) const {
    const Pixel* from = pixels.data();
    for (const Run& run : m_runs) {
        if (std::memcmp(&image.pixels[run.from], from, run.length * sizeof(Pixel)) != 0) return false;
        from += run.length;
    }
    return true;
}

void Coverage::Write(Image& image, const std::vector<Pixel>& pixels) const {
    const Pixel* from = pixels.data();
    for (const Run& run : m_runs) {
        std::copy(from, from + run.length, image.pixels.begin() + run.from);
        from += run.length;
    }
}

void Coverage::Clear(Image& image) const {
    for (const Run& run : m_runs) std::fill_n(image.pixels.begin() + run.from, run.length, Pixel{0});
}

namespace pixel_cache {

Known Look(const DrawingKey& key, Image& image, PixelRect& box) { return TheCache().Look(key, image, box); }

void Keep(const DrawingKey& key, PixelRect box, Patch before, Patch after) {
    Change change(before, after, box);
    TheCache().Keep(key, {box, BoxChange{std::move(before), std::move(change)}});
}

void KeepCovered(const DrawingKey& key, PixelRect box, Coverage covered, std::vector<Pixel> before,
                 std::vector<Pixel> after) {
    TheCache().Keep(key, {box, CoveredChange{std::move(covered), std::move(before), std::move(after)}});
}

std::optional<Coverage> KeptCoverage(const DrawingKey& key) { return TheCache().KeptCoverage(key); }

void Clear() { TheCache().Clear(); }

} // namespace pixel_cache
