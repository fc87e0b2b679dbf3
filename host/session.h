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

    // With a module that is linked into the program, in place of the library.
    Session(Setup setup, const ModuleLinkage& linkage, ModuleImports& imports)
        : m_linkage(&linkage), m_imports(&imports), m_simulator(std::move(setup)) {}

    // For setting the scene, which needs no module.
    Simulator& Scene() { return m_simulator; }
    Simulator& Running();
    // Shuts the module down and unloads its library.
    void End();

private:
    const ModuleLinkage* m_linkage = nullptr;
    ModuleImports* m_imports = nullptr;
    std::optional<ModuleLibrary> m_library; // before the simulator, so that it outlives it
    Simulator m_simulator;
};

} // namespace host
