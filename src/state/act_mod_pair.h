#pragma once

enum class Copy { Active, Mod };

// How a pending modification ends.
enum class ModEnd { Erase, Execute };

constexpr Copy CopyInUse(bool modPending) { return modPending ? Copy::Mod : Copy::Active; }

// A value that the crew changes under the MOD, EXEC and ERASE discipline: entries go to `mod`, and the aircraft flies
// by `active`.
template <typename T>
class ActModPair {
public:
    ActModPair() = default;
    explicit ActModPair(const T& empty) : ActModPair(empty, empty) {}
    ActModPair(const T& atLoad, const T& empty) : active(atLoad), mod(atLoad), m_empty(empty) {}

    T& operator[](Copy copy) { return copy == Copy::Mod ? mod : active; }
    const T& operator[](Copy copy) const { return copy == Copy::Mod ? mod : active; }

    void Begin() { mod = active; }
    void Commit() { active = mod; }
    void ClearMod() { mod = m_empty; }
    void ClearBoth() { active = mod = m_empty; }

    T active{};
    T mod{};

private:
    T m_empty{};
};
