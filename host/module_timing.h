#pragma once

#include <vector>

namespace host {

// Keeps account of the time that the simulator's thread spends inside the module, waits for its lock and the calls back
// to the panel services included. The module's own threads do not count, even when they are stepped.
class ModuleTiming {
public:
    struct Figures {
        double loadMs = 0;
        double tickMeanUs = 0;
        double tickP999Us = 0;
        double tickMaxUs = 0;
    };

    // For every call of the module. The time goes to the load or tick that ends next.
    void Count(const auto& call) {
        const double beganUs = nowUs();
        call();
        m_spentUs += nowUs() - beganUs;
    }
    void EndLoad();
    void EndTick();

    // Of the last load, and of the ticks since the last call.
    Figures Take();

    static double WallClockUs();
    double (*nowUs)() = WallClockUs;

private:
    double m_spentUs = 0;
    double m_loadUs = 0;
    std::vector<float> m_ticksUs;
};

// Of the one simulator that a process has at a time.
inline ModuleTiming g_ModuleTiming;

} // namespace host
