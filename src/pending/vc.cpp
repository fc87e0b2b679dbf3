#include "vc/exterior.h"
#include "vc/text_brightness.h"

void RegisterExteriorVars() {}
void UpdateExteriorVars() {}

void PollVcTextBrightness() {}
