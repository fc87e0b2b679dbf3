#include "external/cdu_typing.h"

#include "cdu/keys.h"

namespace {

// A run of virtual keys, and the CDU key of the first.
struct KeyRun {
    int firstVirtualKey;
    CduKey firstKey;
    int length = 1;
};

constexpr KeyRun kTypedKeys[] = {
    {8, CduKey::Clr},  // Backspace
    {12, CduKey::Clr}, // Clear
    {46, CduKey::Clr}, // Delete
    {' ', CduKey::Space},
    {33, CduKey::PrevPage}, // Page Up
    {34, CduKey::NextPage}, // Page Down
    {'0', CduKey::Digit0},
    {'1', CduKey::Digit1, 9},
    {'A', CduKey::A, 26},
    {190, CduKey::Dot},
    {191, CduKey::Slash},

    // The keypad
    {96, CduKey::Digit0},
    {97, CduKey::Digit1, 9},
    {107, CduKey::PlusMinus},
    {109, CduKey::PlusMinus},
    {110, CduKey::Dot},
    {111, CduKey::Slash},
};

} // namespace

std::optional<CduKey> CduKeyFor(int virtualKey) {
    for (const KeyRun& run : kTypedKeys) {
        const int offset = virtualKey - run.firstVirtualKey;
        if (offset >= 0 && offset < run.length) return static_cast<CduKey>(Index(run.firstKey) + offset);
    }
    return std::nullopt;
}

void TypeIntoCdus(const KeyStroke& stroke) {
    const std::optional<CduKey> key = CduKeyFor(stroke.virtualKey);
    if (!key) return;
    for (Side cdu : kSides) {
        if (!g_CduTypingMode[cdu]) continue;
        if (stroke.released && key == CduKey::Clr) ReleaseCduClrKey(cdu);
        if (stroke.wasDown) PressCduKey(cdu, *key);
    }
}
