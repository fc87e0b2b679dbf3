#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "host/simulator.h"
#include "state/cdu/keys.h"

// Does at random whatever a pilot, an outside program or the simulator could do to a running module. The same seed
// gives the same deeds.
class Monkey {
public:
    Monkey(host::Simulator& simulator, uint32_t seed) : m_simulator(simulator), m_random(seed) {}

    // One deed, which may let ticks pass.
    void Act();

    // One more for it to click.
    void AddGauge(host::GaugeInstance& gauge) { m_gauges.push_back(&gauge); }

private:
    int Below(int limit) { return static_cast<int>(m_random() % limit); }
    bool OneIn(int count) { return Below(count) == 0; }
    const auto& Pick(const auto& choices) { return std::data(choices)[Below(static_cast<int>(std::size(choices)))]; }
    Side AnyCdu() { return OneIn(5) ? Side::Right : Side::Left; }
    CduKey KeyBetween(CduKey first, CduKey last);
    void Press(Side cdu, CduKey key);
    std::string AnyEntry();

    void PressAnyKey();
    void PressLineKey();
    void TurnPage();
    void MakeEntry();
    void MoveEntry();
    void Execute();
    void SendCommand();
    void SendSimKey();
    void Click();
    void Fail();
    void GlitchTokens();
    void Jump();
    void Wait();

    host::Simulator& m_simulator;
    std::mt19937 m_random;
    std::vector<host::GaugeInstance*> m_gauges;
};
