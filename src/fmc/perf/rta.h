#pragma once

// The earliest and latest times of arrival at the RTA waypoint, and the speed that meets the required one.
void UpdateRta();
