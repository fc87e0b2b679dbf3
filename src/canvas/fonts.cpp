/*
 * Keeps one typeface per family, read from the installation's files by LoadFonts(), and falls back
 * on a system font looked up at first use. UnloadFonts() empties both tables, but a typeface lives
 * on while a recorded text shares it.
 */
#include "canvas/fonts.h"

#include "canvas/rasterizer.h"
#include "common/enum_array.h"
#include "common/paths.h"

namespace {

struct FontSource {
    const char* familyName;
    const char* file;
};

// In the order of FontFamily, which indexes it.
constexpr EnumArray<FontFamily, FontSource> kSources{{
    {"Vyrn_font 1", R"(Vyrn\737VE\Fonts\Vyrn_CDU_font1.ttf)"},
    {"Vyrn_font 2", R"(Vyrn\737VE\Fonts\Vyrn_CDU_font2.ttf)"},
    {"Vyrn_font 3", R"(Vyrn\737VE\Fonts\Vyrn_DU_font.ttf)"},
}};

EnumArray<FontFamily, SharedTypeface> privateFonts;
// Searching the system's fonts is slow, so it waits until somebody wants to write.
EnumArray<FontFamily, SharedTypeface> substitutes;

} // namespace

void LoadFonts() {
    for (FontFamily family : kValuesOf<FontFamily>) {
        privateFonts[family] = ReadTypeface(ResolvePath(kSources[family].file));
    }
}

void UnloadFonts() {
    privateFonts.Fill(nullptr);
    substitutes.Fill(nullptr);
    ForgetEarlierPictures();
}

bool HasPrivateFont(FontFamily family) { return privateFonts[family] != nullptr; }

SharedTypeface TypefaceOf(FontFamily family) {
    if (HasPrivateFont(family)) return privateFonts[family];
    // A failed search leaves null here, so the next call searches again.
    if (!substitutes[family]) substitutes[family] = FindInstalledTypeface(kSources[family].familyName);
    return substitutes[family];
}
