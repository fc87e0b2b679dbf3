#pragma once

#include <string_view>

// The keypad has "." and "/", and the name goes into a path.
bool IsStateFileName(std::string_view entry);
