#include "host/script/readings.h"

#include <cstring>

#include "common/numeric.h"
#include "common/text.h"
#include "host/sdk_client.h"
#include "state/sim/fuel.h"

namespace host {
namespace {

template <int kOffset>
double SdkInt(Simulator& simulator) {
    return ReadSdkInt(simulator, kOffset);
}

template <int kOffset>
double SdkDouble(Simulator& simulator) {
    return ReadSdkDouble(simulator, kOffset);
}

template <double FlightState::*kField>
double OfFlight(Simulator& simulator) {
    return simulator.aircraft.flight.*kField;
}

template <Token kToken>
double OfToken(Simulator& simulator) {
    return simulator.aircraft.variables.Get(kToken);
}

double HeightFt(Simulator& simulator) {
    return simulator.aircraft.flight.altitudeFt - simulator.aircraft.flight.groundElevationFt;
}

double GroundSpeedKt(Simulator& simulator) { return GroundVelocityOf(simulator.aircraft.flight).speedKt; }

double FuelKg(Simulator& simulator) {
    return (simulator.aircraft.variables.Get("TOTAL WEIGHT") - simulator.aircraft.zeroFuelWeightLb) * kKgPerLb;
}

// The state block has no V2, so it is read off the CDU, which must show TAKEOFF REF.
double TakeoffSafetySpeedKt(Simulator& simulator) {
    constexpr int kRowOf3R = 6;
    const std::string row = ReadCduScreen(simulator, Side::Left)[kRowOf3R];
    return LeadingDouble(row.substr(row.size() - 3));
}

constexpr std::pair<std::string_view, double (*)(Simulator&)> kNumbers[] = {
    {"altitude", OfFlight<&FlightState::altitudeFt>},
    {"height", HeightFt},
    {"airspeed", OfFlight<&FlightState::airspeedKt>},
    {"groundspeed", GroundSpeedKt},
    {"attitude", OfFlight<&FlightState::pitchDeg>},
    {"fuel", FuelKg},
    {"left-n2", OfToken<Token::Engine1N2>},
    {"right-n2", OfToken<Token::Engine2N2>},
    {"vr", SdkDouble<3376>},
    {"v2", TakeoffSafetySpeedKt},
    {"vref", SdkInt<3364>},
    {"distance", SdkDouble<4096>},
};

// A field of the SDK state block whose codes stand for words.
struct CodedReading {
    std::string_view name;
    int offset;
    std::string_view words; // from code 0 on
};

constexpr CodedReading kCodedReadings[] = {
    {"thrust", 3720, ",N1,GA,RETARD,FMC SPD,MCP SPD,THR HLD,ARM,TEST"},
    {"roll", 3736, ",HDG SEL,VOR/LOC,LNAV,FAC,B/CRS,ROLLOUT"},
    {"pitch", 3728, ",TO/GA,V/S,ALT ACQ,ALT HOLD,VNAV SPD,VNAV PTH,MCP SPD,G/S,FLARE,VNAV ALT,G/P"},
    {"armed-pitch", 3732, ",G/S,V/S,G/S V/S,FLARE,G/P,VNAV"},
    {"autopilot", 3724, ",CMD,FD,1 CH,1 CH,AUTOPILOT,LAND 3,LAND 2,NO AUTOLAND,TEST"},
    {"apu", 1528, "OFF,STARTING,RUNNING,COOLING"},
    {"left-irs", 3448, "OFF,ALIGN,NAV,ATT"},
    {"right-irs", 3452, "OFF,ALIGN,NAV,ATT"},
    {"master-caution", 3108, "OFF,ON"},
};

std::string WordOf(Simulator& simulator, const CodedReading& reading) {
    const std::vector<std::string_view> words = Split(reading.words, ',');
    const int code = ReadSdkInt(simulator, reading.offset);
    return code >= 0 && code < std::ssize(words) ? std::string(words[code]) : std::to_string(code);
}

std::string ActiveWaypoint(Simulator& simulator) {
    constexpr int kOffset = 4072;
    constexpr size_t kLength = 20;
    const char* const text = reinterpret_cast<const char*>(&simulator.companion.SdkState()) + kOffset;
    return {text, strnlen(text, kLength)};
}

std::string CduText(Simulator& simulator) {
    std::string text;
    for (const std::string& row : ReadCduScreen(simulator, Side::Left)) text += '\n' + row;
    return text;
}

std::string Modes(Simulator& simulator) {
    std::string modes;
    for (std::string_view column : {"thrust", "roll", "pitch", "autopilot"}) {
        const std::string mode = *ReadText(simulator, column);
        if (!mode.empty()) modes += (modes.empty() ? "  " : " | ") + mode;
    }
    return modes;
}

} // namespace

std::optional<double> ReadNumber(Simulator& simulator, std::string_view name) {
    for (const auto& [itsName, read] : kNumbers) {
        if (itsName == name) return read(simulator);
    }
    return std::nullopt;
}

std::vector<std::string_view> WordsOf(std::string_view name) {
    for (const CodedReading& reading : kCodedReadings) {
        if (reading.name == name) return Split(reading.words, ',');
    }
    return {};
}

std::optional<std::string> ReadText(Simulator& simulator, std::string_view name) {
    if (name == "waypoint") return ActiveWaypoint(simulator);
    if (name == "cdu") return CduText(simulator);
    for (const CodedReading& reading : kCodedReadings) {
        if (reading.name == name) return WordOf(simulator, reading);
    }
    return std::nullopt;
}

std::string ReportLine(Simulator& simulator, const std::string& phase) {
    const Variables& variables = simulator.aircraft.variables;
    const FlightState& flight = simulator.aircraft.flight;
    return Format("%02.0f:%02.0f:%02.0f  %-18s%6.0f ft %4.0f kt %6.0f kg", variables.Get(Token::ZuluHour),
                  variables.Get(Token::ZuluMinute), variables.Get(Token::ZuluSecond), phase.c_str(), flight.altitudeFt,
                  variables.Get(Token::Airspeed), FuelKg(simulator)) +
           Modes(simulator);
}

} // namespace host
