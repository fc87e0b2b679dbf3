#pragma once

#include "state/external/command_id.h"

// What a command does while its key is held: knobs keep turning, and switches move once.
enum class KeyRepeat {
    Never,
    Always,
    OneTickLate,
    WithRelease, // also told of every tick that follows a key message without bringing another
};

KeyRepeat KeyRepeatOf(CommandId id);
