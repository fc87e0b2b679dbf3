#pragma once

#include <vector>

namespace host {

// Keeps account of the time that the simulator's thread spends inside the module, waits for its lock and the calls back
// to the panel services included. The module's own threads do not count, even when they are stepped, nor does the
// host's own work between its calls of the module.
class ModuleTiming {
public:
    struct Figures {
        double loadMs = 0;
        double tickMeanUs = 0;
        double tickP999Us = 0;
        double tickMaxUs = 0;
    };

    // For every call of the module. The time goes to the load or tick that ends next. A count within a count is part of
    // the outer one, so that a run of calls can be timed as one where the host does next to nothing between them.
    void Count(const auto& call) {
        if (m_counting) {
            call();
            return;
        }
        const double beganUs = nowUs();
        {
            const CountingScope scope(m_counting);
            call();
        }
        m_spentUs += nowUs() - beganUs;
    }
    void EndLoad();
    void EndTick();

    // Of the last load, and of the ticks since the last call.
    Figures Take();

    static double WallClockUs();
    double (*nowUs)() = WallClockUs;

private:
    struct CountingScope {
        explicit CountingScope(bool& counting) : m_counting(counting) { m_counting = true; }
        CountingScope(const CountingScope&) = delete;
        CountingScope& operator=(const CountingScope&) = delete;
        ~CountingScope() { m_counting = false; }
        bool& m_counting;
    };

    bool m_counting = false;
    double m_spentUs = 0;
    double m_loadUs = 0;
    std::vector<float> m_ticksUs;
};

// Of the one simulator that a process has at a time.
inline ModuleTiming g_ModuleTiming;

} // namespace host
