#pragma once

#include "common/ini.h"

// FS2Crew is another maker's add-on. Its gauges need six windows in every panel.cfg.
namespace rigwright {

// The numbers are those of the load file.
enum class Fs2CrewMode { Off, ButtonControl, VoiceControl };

bool IsFs2CrewInstalled(Fs2CrewMode edition);

// Off, too, when the edition that the file names is not installed.
Fs2CrewMode ReadFs2CrewMode(const IniFile& loadFile);
// Whether the file said something else before.
bool WriteFs2CrewMode(IniFile& loadFile, Fs2CrewMode mode);

// Adds, rewrites or removes the six windows, and touches no other.
void PlaceFs2CrewWindows(IniFile& panel, Fs2CrewMode mode);

} // namespace rigwright
