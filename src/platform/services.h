#pragma once

// Who serves the module: the operating system, or a host program that plays the simulator.

class DesktopService;
class FsuipcService;
class ProcessService;
class RandomService;
class SimConnectService;
class SoundService;
class ThreadService;

struct Services {
    SimConnectService* simConnect = nullptr;
    FsuipcService* fsuipc = nullptr;
    SoundService* sound = nullptr;
    DesktopService* desktop = nullptr;
    ProcessService* process = nullptr;
    ThreadService* threads = nullptr;
    RandomService* random = nullptr;
};

// A host exports a function of this name and type. What its table leaves null, the operating system serves.
constexpr char kHostServicesFunction[] = "VyrnHostServices";
using HostServicesFunction = const Services* (*)();

// Looks for a host in the running program. The first thing that ModuleInit does.
void BindServices();
const Services& BoundServices();
