#pragma once

// What each operating system's folder implements.

#include "platform/services.h"

// All but the threads and the random numbers, which are the same everywhere.
Services BackEndServices();

// An export of the running program itself, or null.
void* FindProgramExport(const char* name);
