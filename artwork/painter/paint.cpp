/*
 * Paints resources into bitmaps, singly or all together into the artwork file. PaintArtwork first
 * records every resource for its fingerprint, then takes over the packed pixels that the file
 * already has, and last rasterises the rest and writes the file anew. Each parallel task writes
 * only to its own element of a vector sized beforehand, so the tasks need no lock, but
 * Resource::Paint is called from several threads at once.
 */
#include "artwork/painter/paint.h"

#include <atomic>
#include <cmath>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "artwork/artwork_file.h"
#include "artwork/painter/fingerprint.h"
#include "canvas/rasterizer.h"
#include "common/numeric.h"

namespace {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0. The threads join when this vector is destroyed, before
    // `next` goes, so the function returns only when all work is done.
    std::vector<std::jthread> threads(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            // The atomic increment gives each index to just one thread, whichever is free.
            for (std::size_t i = next++; i < count; i = next++) work(i);
        });
    }
}

BitmapInfo InfoOf(const Resource& resource, const Canvas& canvas) {
    const Rect box = canvas.Bounds();
    return {Fingerprint(canvas, resource.density), RoundToInt(box.width * resource.density),
            RoundToInt(box.height * resource.density), resource.density};
}

// Fills in what the earlier file has, and returns the ids that are left to rasterise.
std::vector<std::size_t> ReuseEarlier(std::vector<PackedBitmap>& bitmaps, ArtworkFile earlier) {
    std::unordered_map<std::uint64_t, int> earlierIds;
    for (int id = 0; id < earlier.Count(); ++id) earlierIds.emplace(earlier.Info(id).fingerprint, id);

    std::unordered_set<std::uint64_t> seen;
    std::vector<std::size_t> missing;
    for (std::size_t id = 0; id < bitmaps.size(); ++id) {
        const std::uint64_t fingerprint = bitmaps[id].info.fingerprint;
        // A repeated fingerprint is left without pixels, since WriteArtwork goes through the ids
        // in the same order and uses the first one's.
        if (!seen.insert(fingerprint).second) continue;
        if (const auto found = earlierIds.find(fingerprint); found != earlierIds.end()) {
            bitmaps[id].pixels = earlier.ReadPacked(found->second);
        } else {
            missing.push_back(id);
        }
    }
    return missing;
}

} // namespace

Bitmap PaintBitmap(const Resource& resource, const SharedTypeface& typeface) {
    const Canvas canvas = resource.Paint(typeface);
    const BitmapInfo info = InfoOf(resource, canvas);
    return {Share(Rasterize(canvas, info.width, info.height, kTransparent)), info.InGaugePixels()};
}

bool PaintArtwork(const GaugeSet& gauges, const SharedTypeface& typeface, const std::string& path) {
    const std::vector<Resource>& resources = gauges.Resources();
    std::vector<PackedBitmap> bitmaps(resources.size());
    InParallel(resources.size(),
               [&](std::size_t id) { bitmaps[id].info = InfoOf(resources[id], resources[id].Paint(typeface)); });

    // The earlier file is a temporary, closed again before WriteArtwork replaces what is at the
    // same path.
    const std::vector<std::size_t> missing = ReuseEarlier(bitmaps, ArtworkFile(path));
    InParallel(missing.size(), [&](std::size_t i) {
        // Records the resource a second time, as the first pass kept only its size and
        // fingerprint.
        bitmaps[missing[i]].pixels = Pack(*PaintBitmap(resources[missing[i]], typeface).image);
    });
    return WriteArtwork(path, bitmaps);
}
