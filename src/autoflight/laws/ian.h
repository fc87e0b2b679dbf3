#pragma once

// Works out the deviations from the FMC's own final approach. True when such an approach can be flown now.
bool UpdateIanApproachDeviations();

bool HasIanCourse();
double IanCourseDeg(); // magnetic

// The lateral deviation as a localizer's needle would show it, without the needle's stops.
double IanNeedle();

// At either end of the active route.
bool IsBackCourseChosen();

// So far before the point at which a path, of a negative angle, has its reference altitude.
double GlidePathAltitudeFt(double referenceFt, double pathDeg, double distanceNm);

// Where the airline's option ends an approach on the FMC's path.
inline constexpr double kIanLowestHeightFt = 50;
