/*
 * Loads the module on first use and takes it down on End, after which Running loads it afresh.
 */
#include "host/session.h"

#include "host/installation.h"

namespace host {

Simulator& Session::Running() {
    if (m_simulator.IsLoaded()) return m_simulator;
    if (m_linkage) {
        m_simulator.Load(*m_linkage, *m_imports);
    } else {
        m_library.emplace(ModulePath(m_simulator.setup.root, *m_simulator.setup.variant));
        m_simulator.Load(*m_library->linkage, *m_library->imports);
    }
    return m_simulator;
}

void Session::End() {
    // Comes after Unload, because the simulator was loaded with the linkage that this library
    // holds.
    m_simulator.Unload();
    m_library.reset();
}

} // namespace host
