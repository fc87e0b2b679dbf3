/*
 * Splits the time that Count gathers: EndLoad and EndTick each take the running sum and set it to
 * zero.
 */
#include "host/module_timing.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <utility>

namespace host {

void ModuleTiming::EndLoad() { m_loadUs = std::exchange(m_spentUs, 0); }

void ModuleTiming::EndTick() { m_ticksUs.push_back(static_cast<float>(std::exchange(m_spentUs, 0))); }

ModuleTiming::Figures ModuleTiming::Take() {
    Figures figures{.loadMs = m_loadUs / 1000};
    // The ticks are emptied here, but the load time stays for later calls.
    std::vector<float> ticksUs = std::exchange(m_ticksUs, {});
    if (ticksUs.empty()) return figures;

    std::ranges::sort(ticksUs);
    figures.tickMeanUs = std::accumulate(ticksUs.begin(), ticksUs.end(), 0.0) / static_cast<double>(ticksUs.size());
    // Of 1000 sorted ticks this is index 998, the second longest; below 1000 it equals the
    // maximum.
    figures.tickP999Us = ticksUs[ticksUs.size() - 1 - ticksUs.size() / 1000];
    figures.tickMaxUs = ticksUs.back();
    return figures;
}

double ModuleTiming::WallClockUs() {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace host
