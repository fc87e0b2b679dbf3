#include "outputs/sim_data.h"

#include "common/numeric.h"
#include "platform/panel_services.h"
#include "platform/sim_connect.h"
#include "state/sim/link.h"

namespace {

// The simulator's texts are station identifiers.
constexpr std::size_t kMaxTextLength = 15;

// Beyond the range of every token. A larger value would overflow the integers that are worked out from it.
constexpr double kLargestToken = 0x1p24;
constexpr double kLargestLongitude = 0x1p48;

TokenValue LookUp(Token token) {
    TokenRecord record{.id = Index(token)};
    Panels().lookupToken(record);
    return record.value;
}

template <typename Char>
std::string CopyText(const Char* text) {
    std::string copy;
    for (; text && copy.size() < kMaxTextLength && *text; ++text) {
        copy += *text > 0 && *text < 0x7F ? static_cast<char>(*text) : '?';
    }
    return copy;
}

} // namespace

// Our copy changes at once, or a second writer on the same tick would undo the first.
void WriteTankLevel(Tank tank, double fraction) {
    if (g_SimConnectOpen) g_TankLevel[tank] = fraction;
    if (g_SimConnectOpen) SimConnect().SetData(kTankLevelDefinition[tank], fraction);
}

void WriteBaroSettingInHg(Side altimeter, double inHg) {
    if (g_SimConnectOpen) SimConnect().SetData(kBaroSettingDefinition[altimeter], inHg);
}

double ReadToken(Token token) {
    const TokenValue value = LookUp(token);
    if (TypeOf(token) == TokenType::Integer) return value.integer;
    return ClampMagnitude(FiniteOrZero(value.number), token == Token::Longitude ? kLargestLongitude : kLargestToken);
}

std::string ReadTextToken(Token token) { return CopyText(LookUp(token).text); }

double ReadAircraftVariable(const char* name, const char* unit, int index) {
    return FiniteOrZero(Panels().aircraftVariable(Panels().aircraftVariableId(name), Panels().unitId(unit), index));
}

std::string CalculateText(const char* expression) { return CopyText(Panels().calculateText(expression)); }
