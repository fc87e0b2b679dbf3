#pragma once

// GDI+ for the back end. Its headers use min and max, which NOMINMAX keeps windows.h from defining.

#include <windows.h>

#include <algorithm>
using std::max;
using std::min;
#include <gdiplus.h>

// GDI+ must be started before its first object is made. Starts it unless it runs already; false when it cannot.
bool EnsureGdiplus();
