#pragma once

// The three private fonts of the installation. Called under the module lock.

#include "canvas/typeface.h"

enum class FontFamily { CduColor, CduMonochrome, DisplayUnit };

void LoadFonts();
void UnloadFonts();

// Some layouts shift a text by a unit when they have to make do with the system's font.
bool HasPrivateFont(FontFamily family);

// The private font, else an installed one of its name, else the system's sans-serif.
SharedTypeface TypefaceOf(FontFamily family);
