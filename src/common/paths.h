#pragma once

#include <string>
#include <string_view>

// Paths are written as the simulator has them: with backslashes, in any case, and relative to its folder. Everything
// in files.h and ini.h takes them in that form.

// Where relative paths start; the current folder until it is set. Set it before any other thread runs.
void SetRootFolder(std::string_view folder);

// The path as this system spells it. Each component that exists takes the case that it has on disk.
std::string ResolvePath(std::string_view path);

// Whether a name from outside can go into a path without leading out of its folder or to a device: no separator, no
// control character, and no name that Windows keeps for a device.
bool IsPlainFileName(std::string_view name);
