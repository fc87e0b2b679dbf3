#pragma once

// The simulator updates its gauges 18 times a second, and all time in the module is counted in those ticks.
inline constexpr int kTicksPerSecond = 18;
inline constexpr int kTicksPerMinute = 60 * kTicksPerSecond;

// A duration in ticks.
constexpr int Seconds(double seconds) { return static_cast<int>(seconds * kTicksPerSecond + 0.5); }
constexpr int Minutes(double minutes) { return Seconds(60 * minutes); }

// A timer that counts ticks down to 0, shows 0 for one tick, and then rests at -1.
class Countdown {
public:
    static constexpr int kIdle = -1;

    constexpr Countdown() = default;
    constexpr explicit Countdown(int ticks) : m_ticks(ticks) {}

    constexpr void Start(int ticks) { m_ticks = ticks; }
    constexpr void StartIfIdle(int ticks) {
        if (Idle()) Start(ticks);
    }
    constexpr void Stop() { m_ticks = kIdle; }

    // Counts one tick. True on the tick that reaches 0.
    constexpr bool Tick() { return !Idle() && --m_ticks == 0; }

    // The same for a timer that stays at 0 until it is stopped or started again.
    constexpr bool TickAndHold() { return Running() && Tick(); }

    // The same for a timer that acts a tick later, as it goes from 0 to rest.
    constexpr bool TickPastZero() { return !Idle() && m_ticks-- == 0; }

    constexpr int TicksLeft() const { return m_ticks; }
    constexpr bool Running() const { return m_ticks > 0; }
    constexpr bool Expired() const { return m_ticks == 0; }
    constexpr bool Idle() const { return m_ticks < 0; }

    // Times how long a condition has lasted: counts while it holds, and starts afresh while it does not.
    constexpr void TickWhile(bool condition, int ticks) {
        if (condition) {
            Tick();
        } else {
            Start(ticks);
        }
    }

    // Counts several ticks at once, for a timer that follows the simulation rate.
    constexpr void Skip(int ticks) { m_ticks = m_ticks >= ticks ? m_ticks - ticks : kIdle; }

    constexpr bool operator==(const Countdown&) const = default;

private:
    int m_ticks = kIdle;
};

// One step of a flash phase, which counts down to `last` and then begins again.
constexpr int CycleDown(int phase, int first, int last) { return phase > last ? phase - 1 : first; }
