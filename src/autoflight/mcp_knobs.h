#pragma once

#include "common/side.h"
#include "gauge/knob_step.h"

// A click on one half of a knob. A right click or a held button takes a large step, and quick clicks count threefold;
// the mouse wheel turns either way on either half.

void TurnMcpCourseKnob(Side side, Step half, MouseFlags event);
void TurnMcpSpeedKnob(Step half, MouseFlags event);
void TurnMcpHeadingKnob(Step half, MouseFlags event);
void TurnMcpAltitudeKnob(Step half, MouseFlags event);

// Rolling the wheel up, which its upper half does, lowers the nose and so the vertical speed.
void TurnMcpVsWheel(Step half, MouseFlags event);

void StepMcpBankAngle(Step step);

// An outside program puts a value straight into a window. Any number will do: it is brought into the window's range.
void DialMcpCourse(Side side, int courseDeg);
void DialMcpHeading(int headingDeg);
void DialMcpAltitude(int altitudeFt);
void DialMcpVerticalSpeed(int fpm);
