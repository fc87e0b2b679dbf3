#pragma once

// Why a system is being updated.
enum class SystemUpdate {
    Tick,
    AfterLoad, // a panel state was just loaded: its selections stand, and nothing trips or switches over
};
