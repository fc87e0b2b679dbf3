/*
 * Opens the artwork file at first use and reads each bitmap once, after which callers share the
 * image.
 */
#include "host/panel/bitmap_store.h"

namespace host {

Bitmap BitmapStore::Get(int resourceId) {
    SharedImage& image = m_images[resourceId];
    if (!image) image = Share(File().Read(resourceId));
    return {image, Info(resourceId).InGaugePixels()};
}

ArtworkFile& BitmapStore::File() { return m_file ? *m_file : m_file.emplace(m_path); }

} // namespace host
