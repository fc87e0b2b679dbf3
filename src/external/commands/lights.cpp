#include "external/commands/commands.h"
#include "outputs/key_events.h"
#include "state/sim/tokens.h"

namespace {

using enum CommandId;

// A light whose switch is the simulator's own. It can only be toggled.
struct SimLight {
    CommandId toggle, on, off;
    KeyEvent event;
    Token state;
};

constexpr SimLight kSimLights[] = {
    {TaxiLightToggle, TaxiLightOn, TaxiLightOff, KeyEvent::TaxiLightToggle, Token::TaxiLight},
    {LogoLightToggle, LogoLightOn, LogoLightOff, KeyEvent::LogoLightsToggle, Token::LogoLights},
    {WingLightToggle, WingLightOn, WingLightOff, KeyEvent::WingLightsToggle, Token::WingLights},
    {AntiCollisionLightToggle, AntiCollisionLightOn, AntiCollisionLightOff, KeyEvent::AntiCollisionLightToggle,
     Token::AntiCollisionLight},
};

void Toggle(const SimLight& light) { SendKeyEvent(light.event, 1); }

void Switch(const SimLight& light, bool on) {
    if (Sim(light.state).IsSet() != on) Toggle(light);
}

} // namespace

void AddLightCommands(CommandTable& table) {
    for (const SimLight& light : kSimLights) {
        table.Add(light.toggle, [light] { Toggle(light); });
        table.Add(light.on, [light] { Switch(light, true); });
        table.Add(light.off, [light] { Switch(light, false); });
    }
}
