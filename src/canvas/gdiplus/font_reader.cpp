// Letter shapes from GDI: the unhinted outlines of each glyph at one em of 2048 units, as lines and cubic curves.

#include <filesystem>
#include <optional>
#include <vector>

#include "canvas/gdiplus/session.h"
#include "canvas/typeface.h"

namespace {

constexpr int kEmUnits = 2048;
// FIXED lists its fraction first, so {0, 1} is 1.0.
constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};

// The fraction is unsigned and counts upwards even below zero: -1.25 is value -2 with fract 49152.
double ToDouble(FIXED value) { return value.value + value.fract / 65536.0; }

// Fonts count y upwards.
Point PointOf(const POINTFX& point) { return {ToDouble(point.x), -ToDouble(point.y)}; }

// A polygon is a header, its start, then records of lines or curves that go on from the last point.
void TraceOutline(const std::vector<std::byte>& buffer, Path& outline) {
    const std::byte* at = buffer.data();
    const std::byte* end = at + buffer.size();
    while (at + sizeof(TTPOLYGONHEADER) <= end) {
        const auto* polygon = reinterpret_cast<const TTPOLYGONHEADER*>(at);
        // `cb` counts the header and its records together. A smaller value would not carry the
        // loop past the header, and a larger one would read beyond the buffer. Polygons traced
        // before a bad one are kept.
        if (polygon->cb < sizeof(TTPOLYGONHEADER) || at + polygon->cb > end) return;
        const std::byte* polygonEnd = at + polygon->cb;
        outline.MoveTo(PointOf(polygon->pfxStart));
        at += sizeof(TTPOLYGONHEADER);
        // TTPOLYCURVE already includes one point, so taking that off leaves the type and the
        // count, which must fit before `cpfx` is read.
        while (at + sizeof(TTPOLYCURVE) - sizeof(POINTFX) <= polygonEnd) {
            const auto* curve = reinterpret_cast<const TTPOLYCURVE*>(at);
            // One point is in the struct, so a record of 3 points takes two more POINTFX after it.
            const std::byte* curveEnd = at + sizeof(TTPOLYCURVE) + (curve->cpfx - 1) * sizeof(POINTFX);
            if (curve->cpfx == 0 || curveEnd > polygonEnd) return;
            if (curve->wType == TT_PRIM_CSPLINE) {
                // Points come in threes, two controls and an end, and the curve starts at the last
                // point. Six points give curves at i = 0 and 3; an incomplete three is skipped.
                for (int i = 0; i + 2 < curve->cpfx; i += 3) {
                    outline.CurveTo(PointOf(curve->apfx[i]), PointOf(curve->apfx[i + 1]), PointOf(curve->apfx[i + 2]));
                }
            } else {
                for (int i = 0; i < curve->cpfx; ++i) outline.LineTo(PointOf(curve->apfx[i]));
            }
            at = curveEnd;
        }
        outline.Close();
        at = polygonEnd;
    }
}

std::optional<Glyph> ReadGlyph(HDC context, char32_t character) {
    const wchar_t unit = static_cast<wchar_t>(character);
    WORD index = 0;
    // The flag makes a missing character come back as 0xFFFF; otherwise the font's default glyph
    // would pass for it.
    if (GetGlyphIndicesW(context, &unit, 1, &index, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR || index == 0xFFFF) {
        return std::nullopt;
    }
    constexpr UINT kFormat = GGO_BEZIER | GGO_UNHINTED;
    GLYPHMETRICS metrics{};
    // Without a buffer the call returns the bytes needed. A blank such as the space needs 0: it
    // keeps an empty outline and its advance, and the second call is left out.
    const DWORD size = GetGlyphOutlineW(context, unit, kFormat, &metrics, 0, nullptr, &kIdentity);
    if (size == GDI_ERROR) return std::nullopt;
    std::vector<std::byte> buffer(size);
    if (size > 0 && GetGlyphOutlineW(context, unit, kFormat, &metrics, size, buffer.data(), &kIdentity) == GDI_ERROR) {
        return std::nullopt;
    }
    Glyph glyph{{}, static_cast<double>(metrics.gmCellIncX)};
    TraceOutline(buffer, glyph.outline);
    CentreNarrowPunctuation(character, glyph);
    return glyph;
}

SharedTypeface ReadFont(const std::wstring& family) {
    LOGFONTW description{};
    // A negative height asks for the em itself, not the taller cell, so that outlines and advances
    // come in units of 1/2048 em.
    description.lfHeight = -kEmUnits;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_OUTLINE_PRECIS;
    // Cuts the name to 31 characters; the zeroed struct supplies the terminator.
    family.copy(description.lfFaceName, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&description);
    HDC context = CreateCompatibleDC(nullptr);
    if (!font || !context) {
        if (font) DeleteObject(font);
        if (context) DeleteDC(context);
        return nullptr;
    }
    HGDIOBJ previous = SelectObject(context, font);

    Typeface::Glyphs glyphs;
    for (CharacterRange range : kTypefaceCharacters) {
        for (char32_t character = range.first; character <= range.last; ++character) {
            if (auto glyph = ReadGlyph(context, character)) glyphs.emplace(character, std::move(*glyph));
        }
    }
    // The font must be out of the context before it is deleted.
    SelectObject(context, previous);
    DeleteDC(context);
    DeleteObject(font);
    // A font without a usable zero counts as unreadable, and the caller gets null.
    if (!glyphs.contains(U'0') || glyphs.at(U'0').advance <= 0) return nullptr;
    return std::make_shared<const Typeface>(std::move(glyphs));
}

// The name under which the file's face is known.
std::optional<std::wstring> FamilyOf(const std::wstring& file) {
    if (!EnsureGdiplus()) return std::nullopt;
    Gdiplus::PrivateFontCollection collection;
    if (collection.AddFontFile(file.c_str()) != Gdiplus::Ok || collection.GetFamilyCount() < 1) return std::nullopt;
    Gdiplus::FontFamily family;
    INT found = 0;
    wchar_t name[LF_FACESIZE] = {};
    // Only the first family is asked for, even if the file holds several.
    if (collection.GetFamilies(1, &family, &found) != Gdiplus::Ok || found < 1 ||
        family.GetFamilyName(name) != Gdiplus::Ok) {
        return std::nullopt;
    }
    return name;
}

} // namespace

SharedTypeface ReadTypeface(const std::string& nativePath) {
    const std::wstring file = std::filesystem::path(nativePath).wstring();
    std::error_code error;
    // With `error` passed, a file that cannot be examined counts as absent instead of throwing.
    if (nativePath.empty() || !std::filesystem::is_regular_file(file, error)) return nullptr;
    const std::optional<std::wstring> family = FamilyOf(file);
    // GDI picks fonts by family name, not by file, so the name is found first and the file then
    // registered for this process alone.
    if (!family || AddFontResourceExW(file.c_str(), FR_PRIVATE, nullptr) == 0) return nullptr;
    SharedTypeface typeface = ReadFont(*family);
    // The outlines are copied by now, so the typeface does not need the file any more. The flags
    // must match those it was added with.
    RemoveFontResourceExW(file.c_str(), FR_PRIVATE, nullptr);
    return typeface;
}

// GDI substitutes a face of its own for a family that is not installed.
SharedTypeface FindInstalledTypeface(const std::string& family) {
    // The path serves only to widen the string.
    return ReadFont(std::filesystem::path(family).wstring());
}
