#pragma once

// What the simulator does for a gauge module. Tokens, key events and windows go by bare number here; state/sim/ names
// them.

#include <cstdint>

#include "platform/gauge_interface.h"

// Which member the simulator fills depends on the token.
union TokenValue {
    double number;
    int32_t integer;
    const char16_t* text; // the simulator's own, and null when there is none
};

struct TokenRecord {
    int32_t id = 0;
    void* variable = nullptr;
    int32_t variableType = 0;
    TokenValue value{};
    TokenValue previous{};
};

// Hears every key event: the user's, and, from within triggerKeyEvent, the module's own.
using KeyEventHandler = void (*)(uint32_t event, uint32_t value, void* userData);

constexpr int32_t kSharedVariableInt32 = 19;

struct PanelServices {
    bool (*isWindowVisible)(uint32_t ident);
    void (*toggleWindow)(uint32_t ident);
    ElementListRoutines elementList;

    void (*triggerKeyEvent)(uint32_t event, uint32_t value);
    void (*registerKeyEventHandler)(KeyEventHandler handler, void* userData);
    void (*unregisterKeyEventHandler)(KeyEventHandler handler, void* userData);

    void (*lookupToken)(TokenRecord& record);
    int32_t (*unitId)(const char* name);
    int32_t (*aircraftVariableId)(const char* name);
    double (*aircraftVariable)(int32_t variable, int32_t unit, int32_t index);
    const char* (*calculateText)(const char* expression); // null when it has no text result

    // Shared variables stay in the module's memory, where other gauges find them by name.
    void (*registerSharedVariable)(void* variable, int32_t type, const char* name);
    void (*unregisterSharedVariable)(const char* name);

    // Named variables are kept by the simulator, for the 3D model.
    int32_t (*registerNamedVariable)(const char* name);
    double (*namedVariable)(int32_t id);
    void (*setNamedVariable)(int32_t id, double value);
};

// The table that the simulator has put into ImportTable. It may be replaced at any time, so nobody keeps it.
const PanelServices& Panels();
