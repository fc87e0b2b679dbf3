#include "host/session.h"

#include "host/installation.h"

namespace host {

Simulator& Session::Running() {
    if (!m_library) {
        m_library.emplace(ModulePath(m_simulator.setup.root, *m_simulator.setup.variant));
        m_simulator.Load(*m_library->linkage, *m_library->imports);
    }
    return m_simulator;
}

void Session::End() {
    m_simulator.Unload();
    m_library.reset();
}

} // namespace host
