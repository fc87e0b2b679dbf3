#pragma once

// What ties a row of a gauge's table to the aircraft. Each is written as a function with its first arguments, so that
// twins need no lambdas: {EfisCtrButton, side}.

#include <concepts>
#include <functional>

#include "common/step.h"
#include "platform/gauge_interface.h"

// The number by which a value chooses a picture or moves a needle.
template <typename T>
double ShownNumber(const T& value) {
    if constexpr (requires { value.Shown(); }) {
        return value.Shown();
    } else if constexpr (requires { value.position; }) {
        return ShownNumber(value.position);
    } else if constexpr (requires { value.pressed; }) {
        return value.pressed;
    } else {
        return static_cast<double>(value);
    }
}

// What an element shows: the address of a flag, number, enum or switch, or a function that returns one.
class Reading {
public:
    Reading() = default;

    template <typename T>
    requires std::is_object_v<T> Reading(const T* value) : m_read([value] { return ShownNumber(*value); }) {}

    template <typename Function, typename... Bound>
    requires std::invocable<Function, Bound...> &&
        (!std::same_as<Function, Reading>)Reading(Function function, Bound... bound)
        : m_read([=] { return ShownNumber(function(bound...)); }) {}

    explicit operator bool() const { return static_cast<bool>(m_read); }
    double operator()() const { return m_read(); }

private:
    std::function<double()> m_read;
};

// Whether something is shown: the address of a flag, or a function, which may take the gauge's instance last.
// One that is left empty always holds.
class Condition {
public:
    Condition() = default;
    Condition(const bool* flag) : m_test([flag](const GaugeHeader&) { return *flag; }) {}

    template <typename Function, typename... Bound>
    requires std::predicate<Function, Bound...> || std::predicate<Function, Bound..., const GaugeHeader&> Condition(
        Function function, Bound... bound)
        : m_test([=](const GaugeHeader& instance) -> bool {
              if constexpr (std::predicate<Function, Bound...>) {
                  return function(bound...);
              } else {
                  return function(bound..., instance);
              }
          }) {}

    bool HoldsFor(const GaugeHeader& instance) const { return !m_test || m_test(instance); }

private:
    std::function<bool(const GaugeHeader&)> m_test;
};

// What a click does: a panel action, which may take the MouseFlags last, or the PixelPoint and the MouseFlags.
class Action {
public:
    template <typename Function, typename... Bound>
    requires(!std::same_as<Function, Action>) Action(Function function, Bound... bound)
        : m_perform([=](PixelPoint point, MouseFlags event) {
              if constexpr (std::invocable<Function, Bound..., MouseFlags>) {
                  function(bound..., event);
              } else if constexpr (std::invocable<Function, Bound...>) {
                  function(bound...);
              } else {
                  function(bound..., point, event);
              }
          }) {}

    void Perform(PixelPoint point, MouseFlags event) const { m_perform(point, event); }

private:
    std::function<void(PixelPoint, MouseFlags)> m_perform;
};

// The two directions of a panel action that takes a Step after the bound arguments.
struct Stepper {
    template <typename Function, typename... Bound>
    requires(!std::same_as<Function, Stepper>) Stepper(Function function, Bound... bound)
        : back(function, bound..., Step::Back), forward(function, bound..., Step::Forward) {}

    Action back;
    Action forward;
};
