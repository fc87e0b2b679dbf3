#pragma once

// What the displays of a running Cockpit show. picture.h has the questions to ask of it.
//
//     const Canvas pfd = PictureOf(DisplayIndex::PfdCaptain);
//     EXPECT_TRUE(ShowsText(pfd, "250", ColorsOf(DisplayIndex::PfdCaptain).magenta));
//     SavePicture(pfd, "pfd_cruise");

#include <string>

#include "state/displays/palettes.h"
#include "tests/support/picture.h"

// Drawn from the present state, whether or not a window shows it. A display without power records nothing.
Canvas PictureOf(DisplayIndex display);

inline const DisplayPalette& ColorsOf(DisplayIndex display) { return g_DisplayPalette[display]; }

// Writes pictures/<name>.png in the build folder, for a person to look at.
void SavePicture(const Canvas& picture, const std::string& name, int widthPx = 854);
