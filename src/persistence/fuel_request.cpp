#include "persistence/fuel_request.h"

#include <algorithm>
#include <tuple>

#include "common/ini.h"
#include "common/text.h"
#include "outputs/sim_data.h"
#include "variants/names.h"

namespace {

constexpr char kLoadFilePath[] = R"(.\Vyrn\737VE\Config.ini)";
constexpr char kRequestKey[] = "LoadFuel";

constexpr struct {
    Tank tank;
    const char* key;
} kTankKeys[] = {{Tank::Left, "FuelLeft"},
                 {Tank::Centre, "FuelCenter"},
                 {Tank::Right, "FuelRight"},
                 {Tank::ForwardAux, "FuelFWD"},
                 {Tank::AftAux, "FuelAFT"}};

// For a tank that is not fitted, the number is taken for the level itself.
double LevelOf(Tank tank, double kg) {
    const double capacityKg = Variant().tankCapacityKg[tank];
    return std::min(capacityKg > 0 ? kg / capacityKg : kg, 1.0);
}

} // namespace

void ServeFuelRequest() {
    IniFile file = IniFile::Load(kLoadFilePath);
    const std::string section = ModelName();
    if (file.GetInt(section, kRequestKey, 0) != 1) return;

    // The fuel is loaded even if the mark cannot be cleared.
    file.SetInt(section, kRequestKey, 0);
    std::ignore = file.Save(kLoadFilePath);

    for (const auto& [tank, key] : kTankKeys) {
        const double kg = LeadingDouble(file.Get(section, key, "-1"));
        if (kg >= 0) WriteTankLevel(tank, LevelOf(tank, kg));
    }
}
