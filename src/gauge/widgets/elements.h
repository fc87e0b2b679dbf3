#pragma once

// The simulator's six kinds of element, for what is painted by a function of its own. All other widgets are made of
// these.

#include "gauge/widget.h"

// Part of the background, and so no element.
Widget Painted(Rect box, Painter paint);
// Nothing to see, only somewhere to click.
Widget Area(Rect box);

// Drawn over the rows before it.
Widget StaticImage(Rect box, Painter paint);
// The reading chooses one of `count` pictures.
Widget Icon(Rect box, int count, Painter paint, Reading picture);
// Turns clockwise about `center`, which is the point `pivot` of its picture.
Widget Rotor(Point center, Pictures picture, Point pivot, Reading angleDeg);
// Stands in `box` while the readings are 0.
Widget Slider(Rect box, Painter paint, Motion x, Motion y);
// Seen through `window`. At an axis's minimum their top or left edges meet, at its maximum the bottom or right ones.
Widget MovingImage(Rect window, Pictures picture, Motion x, Motion y);
// Seen through `window`, with the picture's middle on `center`. The readings move and turn the view of it, so the
// picture itself goes the other way. Where a `mask` is given, only what it paints is open.
Widget Sprite(Rect window, Point center, Pictures picture, Motion x, Motion y, Motion angleDeg, Painter mask = {});

// A surface whose pixels the module writes itself. It is drawn over all other rows.
Widget Screen(Rect box, Presenter present);
