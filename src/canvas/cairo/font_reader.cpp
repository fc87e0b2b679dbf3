/*
 * Loads a typeface from a font file, or from the installed font that Fontconfig matches to a
 * family name. FreeType walks each outline and calls the On... functions, which build the glyph's
 * Path through the user pointer. The outlines are copied out in unscaled font units, so the
 * finished Typeface needs neither the face nor the library. Failure gives a null typeface.
 */
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <optional>

#include "canvas/typeface.h"

namespace {

// Fonts count y upwards.
Point PointOf(const FT_Vector* vector) { return {vector->x, -vector->y}; }

Path& PathOf(void* user) { return *static_cast<Path*>(user); }

// FreeType reports no end of a contour, so each move closes the one before; ReadGlyph closes the
// last. Returning 0 lets the walk go on, as in the other callbacks.
int OnMove(const FT_Vector* to, void* user) {
    PathOf(user).Close().MoveTo(PointOf(to));
    return 0;
}

int OnLine(const FT_Vector* to, void* user) {
    PathOf(user).LineTo(PointOf(to));
    return 0;
}

// Raises a quadratic curve to a cubic of the same shape, each handle lying two thirds of the way
// from its end to the control point: ends at 0 and 6 with control 3 give handles 2 and 4. The
// start is the last step's end, so a step must already exist.
int OnConic(const FT_Vector* control, const FT_Vector* to, void* user) {
    const auto handle = [&](Point end) { return end + (PointOf(control) - end) * (2.0 / 3); };
    PathOf(user).CurveTo(handle(PathOf(user).Steps().back().to), handle(PointOf(to)), PointOf(to));
    return 0;
}

int OnCubic(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
    PathOf(user).CurveTo(PointOf(control1), PointOf(control2), PointOf(to));
    return 0;
}

std::optional<Glyph> ReadGlyph(FT_Face face, char32_t character) {
    static constexpr FT_Outline_Funcs kTracer{OnMove, OnLine, OnConic, OnCubic, 0, 0};
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // Index 0 means that the font lacks the character; it is left out rather than given the font's
    // placeholder box.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;

    Glyph glyph{{}, static_cast<double>(face->glyph->advance.x)};
    if (FT_Outline_Decompose(&face->glyph->outline, &kTracer, &glyph.outline) != 0) return std::nullopt;
    glyph.outline.Close();
    CentreNarrowPunctuation(character, glyph);
    return glyph;
}

Typeface::Glyphs ReadGlyphs(FT_Face face) {
    Typeface::Glyphs glyphs;
    for (CharacterRange range : kTypefaceCharacters) {
        for (char32_t character = range.first; character <= range.last; ++character) {
            if (auto glyph = ReadGlyph(face, character)) glyphs.emplace(character, std::move(*glyph));
        }
    }
    return glyphs;
}

std::string InstalledFontFile(const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) return {};

    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    // The order is the preference: sans-serif counts only after the wanted family.
    for (const char* name : {family.c_str(), "sans-serif"}) {
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    }
    // Both substitutions must come before the match, which expects a completed pattern.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    // The name belongs to the match pattern, so it is copied into the returned string before the
    // pattern is destroyed.
    return reinterpret_cast<const char*>(file);
}

} // namespace

SharedTypeface ReadTypeface(const std::string& nativePath) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    // The library takes its faces with it.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    if (FT_New_Face(library, nativePath.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) return nullptr;
    Typeface::Glyphs glyphs = ReadGlyphs(face);
    // A font without a zero of positive width is refused. The contains test comes first because at
    // would throw.
    if (!glyphs.contains(U'0') || glyphs.at(U'0').advance <= 0) return nullptr;
    return std::make_shared<const Typeface>(std::move(glyphs));
}

SharedTypeface FindInstalledTypeface(const std::string& family) { return ReadTypeface(InstalledFontFile(family)); }
