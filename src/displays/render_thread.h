#pragma once

// Neither may be called with the module lock held: the thread takes it, and stopping waits for the thread.
void StartDisplayRenderThread();
void StopDisplayRenderThread();

// On every tick: gives surfaces to the displays whose gauges have reported a size.
void CreateDisplaySurfaces();
void ReleaseDisplaySurfaces();
