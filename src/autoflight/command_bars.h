#pragma once

// Moves the flight director's bars towards the commands of the two channels.
void RateLimitCommands();
