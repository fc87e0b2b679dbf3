#pragma once

// The pilot's hands and feet, as the simulator's key events show them to the autopilot.

enum class ControlInput {
    None,
    Key,       // a key that steps or centres the surface
    Autopilot, // the set event, which the servos use themselves
    Axis,      // a joystick axis beyond the breakout threshold
    Trim,      // aileron trim
};

inline ControlInput g_CwsRollInput = ControlInput::None;
inline ControlInput g_YokeInputState = ControlInput::None; // the column

// Magnitudes of the last axis values.
inline int g_LastAileronInput = 0;
inline int g_LastElevatorInput = 0;

inline int g_PilotRudderInput = 0; // axis value, -16383 to 16383

inline bool PilotMovesWheel() { return g_CwsRollInput == ControlInput::Key || g_CwsRollInput == ControlInput::Axis; }

inline bool PilotMovesColumn() {
    return g_YokeInputState == ControlInput::Key || g_YokeInputState == ControlInput::Axis;
}
