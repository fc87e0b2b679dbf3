#include "displays/surfaces.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/gauge_interface.h"
#include "state/displays/surfaces.h"
#include "state/sim/link.h"

namespace {

// Pictures are compared in blocks, and the blocks that differ in pieces of one cache line.
constexpr std::size_t kLineBytes = 64;
constexpr std::size_t kBlockPixels = 1024;
constexpr std::size_t kPiecePixels = kLineBytes / sizeof(Pixel);
static_assert(kBlockPixels % kPiecePixels == 0);

// More than the panels have screens, so that none is forgotten while it is in use.
constexpr std::size_t kRememberedElements = 64;

// What the pixels of an element are known to hold.
struct HeldPicture {
    std::uint64_t serial = 0; // of the pixels; 0 for a free entry
    std::weak_ptr<const Image> picture;
    bool black = false;
    std::uint64_t lastUse = 0;
};

std::array<HeldPicture, kRememberedElements> g_HeldPictures;
std::uint64_t g_HeldPictureUses = 0;

bool IsSame(const std::weak_ptr<const Image>& a, const std::weak_ptr<const Image>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

bool Holds(const HeldPicture& held, const std::weak_ptr<const Image>& picture) {
    return !held.black && IsSame(held.picture, picture);
}

// Nothing when the simulator does not number the element's pixels.
HeldPicture* HeldBy(const ElementImage& image) {
    if (image.serial == 0) return nullptr;
    HeldPicture* entry = std::ranges::find(g_HeldPictures, image.serial, &HeldPicture::serial);
    if (entry == g_HeldPictures.end()) {
        entry = std::ranges::min_element(g_HeldPictures, {}, &HeldPicture::lastUse);
        *entry = {.serial = image.serial};
    }
    entry->lastUse = ++g_HeldPictureUses;
    return entry;
}

bool Differ(const Pixel* a, const Pixel* b, std::size_t count) { return std::memcmp(a, b, count * sizeof(Pixel)); }

// The first place after `from` that lies `offset` past a multiple of `step`.
std::size_t NextBoundary(std::size_t from, std::size_t step, std::size_t offset) {
    return (from + step - offset) / step * step + offset;
}

int LineOffsetOf(const ElementImage& image) {
    const std::size_t intoLine = reinterpret_cast<std::uintptr_t>(image.pixels) % kLineBytes;
    return static_cast<int>((kLineBytes - intoLine) % kLineBytes / sizeof(Pixel));
}

void AddChangedPiece(std::vector<PictureChanges::Run>& runs, std::size_t first, std::size_t count) {
    if (!runs.empty() && static_cast<std::size_t>(runs.back().first + runs.back().count) == first) {
        runs.back().count += static_cast<std::int32_t>(count);
    } else {
        runs.push_back({static_cast<std::int32_t>(first), static_cast<std::int32_t>(count)});
    }
}

// Read in one stream, the pixels copy faster than from all over the picture. Where more than half of it changed, that
// is not worth the memory.
void PackChangedPixels(PictureChanges& changes, const Image& after) {
    std::size_t count = 0;
    for (const PictureChanges::Run& run : changes.runs) count += run.count;
    if (2 * count > after.pixels.size()) return;
    changes.pixels.reserve(count);
    for (const PictureChanges::Run& run : changes.runs) {
        changes.pixels.insert(changes.pixels.end(), &after.pixels[run.first], &after.pixels[run.first] + run.count);
    }
}

void Release(DisplaySurface& surface) {
    surface.created = false;
    surface.rendered = nullptr;
    surface.picture = nullptr;
    surface.retired = nullptr;
    surface.renderedChanges = nullptr;
    surface.pictureChanges = nullptr;
    surface.retiredChanges = nullptr;
}

bool CanDrawOn(const Element& screen) { return g_DisplaysStarted && screen.image && screen.image->pixels; }

// Into an element that holds the picture before, only what changed goes.
void CopyPicture(const ElementImage& image, const SharedImage& picture, const SharedChanges& changes) {
    HeldPicture* const held = HeldBy(image);
    if (held && Holds(*held, picture)) return;
    if (held && changes && Holds(*held, changes->since)) {
        const bool packed = !changes->pixels.empty();
        const Pixel* from = packed ? changes->pixels.data() : picture->pixels.data();
        for (const PictureChanges::Run& run : changes->runs) {
            std::copy_n(packed ? from : from + run.first, run.count, image.pixels + run.first);
            if (packed) from += run.count;
        }
    } else {
        std::ranges::copy(picture->pixels, image.pixels);
    }
    if (held) *held = {.serial = held->serial, .picture = picture, .lastUse = held->lastUse};
}

void TakePicture(DisplaySurface& surface, const ElementImage& image) {
    surface.lineOffset = LineOffsetOf(image);
    if (image.width != surface.width || image.height != surface.height) {
        surface.width = image.width;
        surface.height = image.height;
        Release(surface);
    } else if (surface.created) {
        CopyPicture(image, surface.picture, surface.pictureChanges);
        surface.retired = std::exchange(surface.picture, surface.rendered);
        surface.retiredChanges = std::exchange(surface.pictureChanges, surface.renderedChanges);
        surface.ready = false;
    }
}

} // namespace

SharedChanges ChangesBetween(const SharedImage& before, const Image& after, int lineOffset) {
    if (!before || before->width != after.width || before->height != after.height) return nullptr;
    auto changes = std::make_shared<PictureChanges>();
    changes->since = before;
    const Pixel* const old = before->pixels.data();
    const Pixel* const now = after.pixels.data();
    const std::size_t size = after.pixels.size();
    // A block ends where a piece does, as a block holds a whole number of pieces.
    const std::size_t offset = static_cast<std::size_t>(lineOffset) % kPiecePixels;
    std::size_t blockEnd = 0;
    for (std::size_t block = 0; block < size; block = blockEnd) {
        blockEnd = std::min(size, NextBoundary(block, kBlockPixels, offset));
        if (!Differ(old + block, now + block, blockEnd - block)) continue;
        std::size_t pieceEnd = 0;
        for (std::size_t piece = block; piece < blockEnd; piece = pieceEnd) {
            pieceEnd = std::min(blockEnd, NextBoundary(piece, kPiecePixels, offset));
            if (Differ(old + piece, now + piece, pieceEnd - piece)) {
                AddChangedPiece(changes->runs, piece, pieceEnd - piece);
            }
        }
    }
    PackChangedPixels(*changes, after);
    return changes;
}

// Screens of one size begin on the same black picture, which is painted once.
void CreateDisplaySurfaces() {
    std::vector<SharedImage> blacks;
    for (DisplaySurface& surface : g_DisplaySurface) {
        if (surface.created || surface.width <= 0 || surface.height <= 0) continue;
        const auto fits = [&](const SharedImage& black) {
            return black->width == surface.width && black->height == surface.height;
        };
        if (std::ranges::none_of(blacks, fits)) blacks.push_back(Share(Image(surface.width, surface.height, kBlack)));
        surface.rendered = surface.picture = *std::ranges::find_if(blacks, fits);
        surface.renderedChanges = surface.pictureChanges = nullptr;
        surface.created = true;
    }
}

void ReleaseDisplaySurfaces() {
    for (DisplaySurface& surface : g_DisplaySurface) Release(surface);
    g_HeldPictures = {};
}

void ShowPicture(Element& screen, DisplayIndex display) {
    if (!CanDrawOn(screen) || !g_SimConnectOpen) return;
    DisplaySurface& surface = g_DisplaySurface[display];
    if (surface.ready) TakePicture(surface, *screen.image);
    screen.imageFlags &= ~kImageOnScreen;
}

void ShowBlack(Element& screen) {
    if (!CanDrawOn(screen)) return;
    HeldPicture* const held = HeldBy(*screen.image);
    if (!held || !held->black) {
        std::fill_n(screen.image->pixels, screen.image->width * screen.image->height, ToPixel(kBlack));
        if (held) *held = {.serial = held->serial, .black = true, .lastUse = held->lastUse};
    }
    screen.imageFlags &= ~kImageOnScreen;
}
