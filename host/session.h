#pragma once

#include <optional>
#include <utility>

#include "host/module_library.h"
#include "host/simulator.h"

namespace host {

// A simulator that loads its module from the installation's library when that is first needed.
class Session {
public:
    explicit Session(Setup setup) : m_simulator(std::move(setup)) {}

    // For setting the scene, which needs no module.
    Simulator& Scene() { return m_simulator; }
    Simulator& Running();
    // Shuts the module down and unloads its library.
    void End();

private:
    std::optional<ModuleLibrary> m_library; // first, so that it outlives the simulator
    Simulator m_simulator;
};

} // namespace host
