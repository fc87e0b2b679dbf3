#pragma once

#include <string>

#include "common/side.h"
#include "state/sim/tokens.h"

// What the simulator's radios receive, as of the last refresh. A failed or unpowered receiver receives nothing.

// Four BCD digits after the leading 1: 0x1030 is 110.30 MHz.
inline int ComFrequencyBcd(Side radio) { return Sim(kComFrequencyToken[radio]).Bits(); }
inline int ComStandbyBcd(Side radio) { return Sim(kComStandbyToken[radio]).Bits(); }
inline int NavFrequencyBcd(Side radio) { return Sim(kNavFrequencyToken[radio]).Bits(); }
inline int NavStandbyBcd(Side radio) { return Sim(kNavStandbyToken[radio]).Bits(); }
inline int TransponderCodeBcd() { return Sim(Token::TransponderCode).Bits(); }

inline constexpr int kStationHasDmeBit = 0x01;
inline constexpr int kStationIsLocalizerBit = 0x80;
inline constexpr int kBackCourseBit = 0x04;

inline double NavSignal(Side radio) { return Sim(kNavSignalToken[radio]).value; }
inline bool NavReceived(Side radio) { return NavSignal(radio) != 0; }
inline bool NavHasDme(Side radio) { return (Sim(kNavStationFlagsToken[radio]).Bits() & kStationHasDmeBit) != 0; }
inline bool NavIsLocalizer(Side radio) {
    return (Sim(kNavStationFlagsToken[radio]).Bits() & kStationIsLocalizerBit) != 0;
}
inline bool NavOnBackCourse(Side radio) { return (Sim(kNavCourseFlagsToken[radio]).Bits() & kBackCourseBit) != 0; }
inline bool GlideSlopeReceived(Side radio) { return Sim(kNavGlideSlopeReceivedToken[radio]).IsSet(); }

inline double NavCourseDeg(Side radio) { return Sim(kNavCourseToken[radio]).value; }
inline double NavRadialDeg(Side radio) { return Sim(kNavRadialToken[radio]).value * 360 / 65536; }
inline double NavRelativeBearingDeg(Side radio) { return Sim(kNavBearingToken[radio]).value; }
inline double NavDmeNm(Side radio) { return Sim(kNavDmeToken[radio]).value; }              // -1 without a DME
inline double CourseNeedle(Side radio) { return Sim(kNavCourseNeedleToken[radio]).value; } // +-127, fly right positive
inline double GlideSlopeNeedle(Side radio) {
    return Sim(kNavGlideSlopeNeedleToken[radio]).value;
} // +-119, high positive

enum class ToFrom { Off = 0, To = 1, From = 2 };
inline PerSide<ToFrom> g_NavToFrom{};
inline PerSide<std::string> g_NavIdent{}; // empty while none is decoded

enum class MarkerBeacon { None = 0, Outer = 1, Middle = 2, Inner = 3, Test = 4 };
inline MarkerBeacon g_MarkerBeacon = MarkerBeacon::None;

inline constexpr double kNoAdfBearing = -10000;

// The simulator delivers its two ADFs in different ways; the refresh brings them to one form.
struct AdfReception {
    int frequencyBcd = 0;       // five digits, thousands to tenths of a kHz
    double signal = 0;          // 0 without a station
    double relativeBearing = 0; // degrees from the nose, or kNoAdfBearing
    bool audioOn = false;
    std::string ident;
};
inline PerSide<AdfReception> g_AdfReception{};
