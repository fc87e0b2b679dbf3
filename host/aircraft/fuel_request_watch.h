#pragma once

#include <string>

namespace host {

// Rigwright's Update leaves a fuel request in the load file, which the module takes once, soon after its load, in place
// of whatever the tanks hold. This notices the tick in which it does.
class FuelRequestWatch {
public:
    // The section is the module's model name, such as "737-800".
    FuelRequestWatch(const std::string& root, std::string section);

    // At the module's load: whether a request waits.
    void Arm();
    // After a tick: true in the one in which the module took the request.
    bool TakenNow();

    const std::string path;    // of the load file
    const std::string section; // of the module

private:
    bool Waiting() const;

    int m_ticksLeft = 0;
};

} // namespace host
