#pragma once

// Once a tick: all that the navigation displays read and do not work out for themselves.
void PrepareNavigationDisplays();
