/*
 * Looks for the weather connector among the modules already loaded and gathers its exports into a
 * table of pointers.
 */
#include "platform/weather_connector.h"

#include <string>

#include "platform/process.h"

namespace {

// The type comes from the member that is filled, so the declarations in WeatherConnector must
// match the exports exactly. A missing export leaves null.
template <typename Pointer>
void Resolve(void* module, const char* name, Pointer& pointer) {
    pointer = reinterpret_cast<Pointer>(Process().FindExport(module, name));
}

WeatherConnector ResolveExports(void* module, int engineKind) {
    WeatherConnector connector{.engineKind = engineKind};
    Resolve(module, "SetRdrParams", connector.setRadarParameters);
    Resolve(module, "isActive", connector.isActive);
    Resolve(module, "GetAtmosphere", connector.getAtmosphere);
    Resolve(module, "WshLat", connector.windshearLatitude);
    Resolve(module, "WshLon", connector.windshearLongitude);
    Resolve(module, "WshRange", connector.windshearRangeM);
    return connector;
}

} // namespace

std::optional<WeatherConnector> FindWeatherConnector() {
    const struct {
        std::string path;
        int engineKind;
    } places[] = {
        {R"(.\as_srv\as_connect_64.dll)", 2},
        {"as_connect_64.dll", 3},
        {Process().DocumentsFolder() + R"(\Prepar3D v4 Add-ons\ActiveSkyP4\as_connect_64.dll)", 4},
    };
    // The order counts, as the first hit decides the kind: if the first path is not loaded but the
    // second is, engineKind is 3.
    for (const auto& [path, engineKind] : places) {
        if (void* module = Process().FindModule(path)) return ResolveExports(module, engineKind);
    }
    // Empty means that no module was found; one that lacks some exports is still returned.
    return std::nullopt;
}
