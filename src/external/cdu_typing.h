#pragma once

#include <optional>

#include "platform/desktop.h"
#include "state/cdu/keys.h"

std::optional<CduKey> CduKeyFor(int virtualKey);

// Types into each CDU whose typing mode is on. A key acts when it repeats or comes up, not when it goes down.
void TypeIntoCdus(const KeyStroke& stroke);
