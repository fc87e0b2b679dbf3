#include "external/keyboard.h"

#include <optional>
#include <utility>

#include "external/cdu_typing.h"
#include "external/command_table.h"
#include "external/key_repeat.h"
#include "state/cdu/keys.h"

namespace {

enum class KeyState { Up, Pressed, Repeated };

struct CommandKey {
    bool assigned = false;
    int virtualKey = 0;
    int modifiers = 0;
    KeyState current = KeyState::Up; // the last message since the last tick; Up when there was none
    KeyState previous = KeyState::Up;
};

std::array<CommandKey, kKeyAssignmentCount> g_CommandKeys;
// False while every key is up and was up at the last tick, when the tick has nothing to dispatch.
bool g_KeysStirred = false;

int HeldModifiers(const KeyStroke& stroke) {
    constexpr struct {
        int virtualKey;
        int bit;
    } kModifiers[] = {{16, kShiftModifier}, {17, kCtrlModifier}, {18, kAltModifier}};

    int held = 0;
    for (const auto& [virtualKey, bit] : kModifiers) {
        const bool isThisKey = stroke.removed && stroke.wasDown && stroke.virtualKey == virtualKey;
        if (isThisKey || Desktop().IsKeyDown(virtualKey)) held |= bit;
    }
    return held;
}

KeyState StateAfter(const KeyStroke& stroke) {
    if (stroke.released) return KeyState::Up;
    return stroke.wasDown ? KeyState::Repeated : KeyState::Pressed;
}

void NoteAssignedKey(const KeyStroke& stroke) {
    const int modifiers = HeldModifiers(stroke);
    for (CommandKey& key : g_CommandKeys) {
        if (key.assigned && key.virtualKey == stroke.virtualKey && key.modifiers == modifiers) {
            key.current = StateAfter(stroke);
            g_KeysStirred = true;
        }
    }
}

// The mouse event that the key amounts to on this tick.
std::optional<MouseFlags> EventOf(const CommandKey& key, KeyRepeat repeat) {
    if (key.previous == KeyState::Up && key.current == KeyState::Pressed) return kMousePress;
    if (repeat == KeyRepeat::Never) return std::nullopt;
    if ((repeat == KeyRepeat::OneTickLate ? key.previous : key.current) == KeyState::Repeated) return kMouseRepeat;
    if (repeat == KeyRepeat::WithRelease && key.current == KeyState::Up) return kMouseRelease;
    return std::nullopt;
}

} // namespace

bool KeyboardHookProc(const KeyStroke& stroke) {
    if (Any(g_CduTypingMode)) {
        if (stroke.removed) TypeIntoCdus(stroke);
        return true;
    }
    if (stroke.removed && g_SharedStateBlock) NoteAssignedKey(stroke);
    return false;
}

void DispatchKeyCommands() {
    if (!std::exchange(g_KeysStirred, false)) return;
    for (std::size_t number = 0; number < kKeyAssignmentCount; ++number) {
        CommandKey& key = g_CommandKeys[number];
        if (key.current == KeyState::Up && key.previous == KeyState::Up) continue;

        const auto id = static_cast<CommandId>(number);
        const std::optional<MouseFlags> event = EventOf(key, KeyRepeatOf(id));
        key.previous = key.current;
        key.current = KeyState::Up;
        if (key.previous != KeyState::Up) g_KeysStirred = true;
        if (event) Commands().Perform(id, {.road = CommandRoad::Keyboard, .flags = *event});
    }
}

void TakeKeyAssignments(const std::array<KeyAssignment, kKeyAssignmentCount>& keyTable) {
    for (std::size_t number = 0; number < kKeyAssignmentCount; ++number) {
        CommandKey& key = g_CommandKeys[number];
        key.assigned = keyTable[number].enabled != 0;
        key.virtualKey = keyTable[number].virtualKey;
        key.modifiers = keyTable[number].modifiers;
    }
}
