#pragma once

// The head of every tick: its bookkeeping, what is left of the start-up, and the displays' workers.
void CountTick();
void LoadAutomaticSaveOnce();
void ScheduleDisplayWork();
void StepSystemCycle();
void ReadAircraftEntryOnce();
void SendPeriodicEvent();

// Once, the fuel that the load planner asks for.
void ServeFuelRequest();
