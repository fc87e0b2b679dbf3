#pragma once

// Looks at each requested mode and engages it, leaves it armed or drops it.
void SequenceAfdsModes();
