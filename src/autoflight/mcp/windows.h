#pragma once

// Opens, closes and fills the panel's windows. Without power the panel also forgets speed, heading and vertical speed.
void UpdateMcpWindows();
