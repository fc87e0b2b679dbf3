#pragma once

#include <map>
#include <optional>
#include <string>

#include "artwork/artwork_file.h"
#include "artwork/element_drawing.h"

namespace host {

// The bitmaps of the installation's gauges. Most runs draw nothing, so nothing is read until it is wanted.
class BitmapStore {
public:
    explicit BitmapStore(const std::string& root) : m_path(root + "/" + kArtworkPath) {}

    // Both throw for a bitmap that the artwork does not have.
    const BitmapInfo& Info(int resourceId) { return File().Info(resourceId); }
    Bitmap Get(int resourceId);

private:
    ArtworkFile& File();

    std::string m_path;
    std::optional<ArtworkFile> m_file;
    std::map<int, SharedImage> m_images;
};

} // namespace host
