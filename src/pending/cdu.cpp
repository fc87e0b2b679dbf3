/*
 * Takes key presses and drawing calls without effect, and gives an empty string for each position
 * text. No entry is accepted either: the empty braces make IsValidLatLonEntry false for whatever
 * text it is given, and LatLonEntryToPosition returns a default LatLon.
 */
#include "cdu/draw_screen.h"
#include "cdu/keys.h"
#include "cdu/position_text.h"
#include "cdu/screen.h"

void PressCduKey(Side, CduKey) {}
void ReleaseCduClrKey(Side) {}
void CduTypingModeClick(Side) {}

std::string FormatLatitude(LatLon) { return {}; }
std::string FormatLongitude(LatLon) { return {}; }
std::string FormatLatLonSpaced(LatLon) { return {}; }
std::string FormatLatLonCompact(LatLon) { return {}; }
std::string FormatLatLonDecimal(LatLon) { return {}; }
std::string CompactLatLonText(std::string_view) { return {}; }
bool IsValidLatLonEntry(std::string_view) { return {}; }
LatLon LatLonEntryToPosition(std::string_view) { return {}; }

void PutCduText(Side, std::string_view, int, int, CduAlign, CduSize, CduColourCode) {}
void BuildCduPage(Side) {}
void DrawCduScreen(Canvas&, Side) {}
