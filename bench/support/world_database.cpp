/*
 * Writes an invented navigation database as five text files. Each record is worked out from its
 * number alone, so the files come out the same every time and refer to each other correctly: a
 * runway finds its airport, and an airway its fixes, by recomputing the identifier and the place.
 */
#include "bench/support/world_database.h"

#include <cmath>

#include "common/files.h"
#include "common/text.h"
#include "state/nav/lat_lon.h"

namespace {

constexpr int kFixesPerAirway = 6;
constexpr int kDistinctNavaidIdents = 8'000;
constexpr int kDistinctFixIdents = 250'000;

// The first letter changes fastest: number 27 with length 3 gives "BBA". Identifiers are distinct
// up to 26 to the power of the length, which the counts used here stay below.
std::string Letters(int number, int length) {
    std::string letters;
    for (int i = 0; i < length; ++i, number /= 26) letters += static_cast<char>('A' + number % 26);
    return letters;
}

// Two irrational steps spread the places evenly over the northern continents' share of the earth.
LatLon Place(int number) {
    // Latitudes stay from 10 up to 65 and longitudes from -130 up to 140. Number 1 lies at about
    // 51.5, 23.9.
    return {10 + 55 * std::fmod(number * 0.7548776662, 1), -130 + 270 * std::fmod(number * 0.5698402910, 1)};
}

std::string PositionColumns(int number) { return Format("%10.6f%11.6f", Place(number).lat, Place(number).lon); }

std::string NavaidLine(int number) {
    return Format("%-24s%-5sVORD%s%.2f%c", "STATION", WorldNavaidIdent(number).c_str(), PositionColumns(number).c_str(),
                  108 + number % 200 * 0.05, "HLT"[number % 3]);
}

std::string AirportLine(int number) { return WorldAirportIdent(number) + PositionColumns(number); }

std::string RunwayLine(int number) {
    // Spreads 50,000 runways over 20,000 airports, three and two in turn: runways 0 to 2 go to
    // airport 0, and 3 and 4 to airport 1. Changing either count means changing this ratio.
    const int airport = number * 2 / 5;
    const int designator = number % 36 + 1;
    return Format("%-24s%s%02d %05d%03d%s110.30%03d%05d", "FIELD", WorldAirportIdent(airport).c_str(), designator,
                  2000 + airport % 100 * 100, designator * 10, PositionColumns(airport).c_str(), designator * 10, 500);
}

std::string FixLine(int number) {
    const std::string ident = WorldFixIdent(number);
    return Format("%-24s%s%s", ident.c_str(), ident.c_str(), PositionColumns(number).c_str());
}

// Six successive numbers make one airway, so number 7 is the second point of W1. The 90,000 points
// use the first 90,000 fixes, each at its own place.
std::string AirwayLine(int number) {
    return Format("W%d %03d %s %.6f %.6f", number / kFixesPerAirway, number % kFixesPerAirway + 1,
                  WorldFixIdent(number).c_str(), Place(number).lat, Place(number).lon);
}

bool WriteTable(const std::string& fileName, int lineCount, std::string (*line)(int)) {
    std::string text;
    for (int number = 0; number < lineCount; ++number) text.append(line(number)).append("\r\n");
    return WriteWholeFile(R"(.\Vyrn\737VE\navdata\)" + fileName, text);
}

} // namespace

std::string WorldNavaidIdent(int number) { return Letters(number % kDistinctNavaidIdents, 3); }
std::string WorldAirportIdent(int number) { return Letters(number, 4); }
std::string WorldFixIdent(int number) { return Letters(number % kDistinctFixIdents, 5); }

bool WriteWorldDatabase() {
    return WriteTable("wpNavAID.txt", kWorldNavaids, NavaidLine) &&
           WriteTable("airports.dat", kWorldAirports, AirportLine) &&
           WriteTable("wpNavAPT.txt", kWorldRunways, RunwayLine) && WriteTable("wpNavFIX.txt", kWorldFixes, FixLine) &&
           WriteTable("wpNavRTE.txt", kWorldAirways * kFixesPerAirway, AirwayLine);
}
