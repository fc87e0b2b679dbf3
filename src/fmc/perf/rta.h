#pragma once

// The earliest and latest times of arrival at the RTA waypoint, and the speed that meets the required one.
void UpdateRta();

// A while after each change, the predicted arrival is held against the required time.
enum class RtaCheck { NotDue, Achievable, Unachievable };
RtaCheck RtaCheckOfThisTick();
