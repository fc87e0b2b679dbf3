#pragma once

class Canvas;

// On every tick: self-test, initialisation and attitude reset.
void UpdateStandbyInit();

// On a canvas of 230 by 235.
void DrawStandbyDisplay(Canvas& canvas);
