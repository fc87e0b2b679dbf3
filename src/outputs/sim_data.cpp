#include "outputs/sim_data.h"

#include <string_view>
#include <vector>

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

// The simulator numbers its variables and units for as long as the module is loaded. Finding a number is a search by
// name, so each name is looked up once.
struct SimulatorId {
    std::string name;
    std::int32_t id;
};

std::vector<SimulatorId> g_AircraftVariableIds;
std::vector<SimulatorId> g_UnitIds;

std::int32_t IdOf(std::vector<SimulatorId>& ids, const char* name, std::int32_t (*lookUp)(const char*)) {
    const std::string_view wanted(name);
    for (const SimulatorId& known : ids) {
        if (known.name == wanted) return known.id;
    }
    return ids.emplace_back(SimulatorId{std::string(wanted), lookUp(name)}).id;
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
    const std::int32_t variable = IdOf(g_AircraftVariableIds, name, Panels().aircraftVariableId);
    const std::int32_t unitId = IdOf(g_UnitIds, unit, Panels().unitId);
    return FiniteOrZero(Panels().aircraftVariable(variable, unitId, index));
}

void ForgetSimulatorIds() {
    g_AircraftVariableIds.clear();
    g_UnitIds.clear();
}

std::string CalculateText(const char* expression) { return CopyText(Panels().calculateText(expression)); }
