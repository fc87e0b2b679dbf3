/*
 * Records what a display draws as a canvas and writes such a canvas to a PNG file, whose height
 * follows from the width and the picture's proportions.
 */
#include "tests/support/displays.h"

#include <filesystem>

#include "canvas/rasterizer.h"
#include "common/numeric.h"
#include "core/render_thread.h"
#include "host/installation.h"
#include "platform/module_lock.h"

Canvas PictureOf(DisplayIndex display) {
    // Held until the recording is complete, so that the picture shows one consistent state.
    const ModuleLock lock;
    return RecordDisplay(display);
}

void SavePicture(const Canvas& picture, const std::string& name, int widthPx) {
    const std::filesystem::path folder = std::filesystem::path(host::SampleFolder()).parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    const int heightPx = RoundToInt(widthPx * picture.Bounds().height / picture.Bounds().width);
    EXPECT_TRUE(WritePng(Rasterize(picture, widthPx, heightPx), (folder / (name + ".png")).string())) << name;
}
