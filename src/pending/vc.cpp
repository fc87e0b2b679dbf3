/*
 * Polls nothing: the brightness of the cockpit's texts is left as it was.
 */
#include "vc/text_brightness.h"

void PollVcTextBrightness() {}
