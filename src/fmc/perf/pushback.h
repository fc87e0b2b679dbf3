#pragma once

// Turns and stops the simulator's pushback as the CDU's PUSHBACK page has set it.
void GuidePushback();
