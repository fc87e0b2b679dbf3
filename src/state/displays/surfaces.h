#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "canvas/image.h"
#include "common/countdown.h"
#include "state/displays/display_index.h"

// Where a picture differs from the one drawn before it on the same surface. Outside its runs the two are equal, so an
// element that holds the one before needs only these pixels.
struct PictureChanges {
    struct Run {
        std::int32_t first; // pixel, counted row by row from the top left
        std::int32_t count;
    };

    std::weak_ptr<const Image> since; // the picture before
    std::vector<Run> runs;            // in order, apart
    std::vector<Pixel> pixels;        // those of the runs one after another, or none, and then the picture's own
};

using SharedChanges = std::shared_ptr<const PictureChanges>;

// Where the render thread and a display's gauge meet.
struct DisplaySurface {
    // In pixels, as the showing gauge last reported; 0 until it has drawn once.
    int width = 0;
    int height = 0;
    bool created = false; // cleared by the gauge when its size changes, set again by the next tick

    SharedImage rendered;          // the newest picture
    SharedImage picture;           // the one before it, which the gauge shows next
    SharedChanges renderedChanges; // of each; none when the picture before is not known
    SharedChanges pictureChanges;
    bool ready = false; // a picture waits for the gauge, and no other is drawn until it is taken
    // The picture that the gauge showed last and let go, with its changes. The render pass frees them, outside the
    // gauge's draw: a whole picture going back to the heap can take tens of microseconds.
    SharedImage retired;
    SharedChanges retiredChanges;

    // The pixels of the showing gauge's element that come before its first whole cache line, as the gauge last found.
    // The changes are cut along the element's lines, so that a changed piece fills one of them, not parts of two.
    int lineOffset = 0;

    int lastTick = 0;     // of the last picture, or of a CDU's last page
    Countdown holdPasses; // render passes for which the 3D cockpit's gauge keeps the display drawn
    bool shownInVc = false;
    bool windowOpen = false; // one of its panel windows was, at the last tick
};

inline EnumArray<DisplayIndex, DisplaySurface> g_DisplaySurface{};

inline bool g_DisplaysStarted = false; // the fonts are loaded and the render thread runs

// The route layer has refreshed the legs' shown courses in this render pass.
inline bool g_RouteDrawnThisPass = false;
