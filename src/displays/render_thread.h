#pragma once

// It runs until the disconnect stops all threads.
void StartDisplayRenderThread();

// On every tick: gives surfaces to the displays whose gauges have reported a size.
void CreateDisplaySurfaces();
void ReleaseDisplaySurfaces();
