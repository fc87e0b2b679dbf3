#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "state/nav/lat_lon.h"
#include "state/panels/switches.h"
#include "state/systems/indicators.h"

// Writes runs of fields into the SDK state block. A call gives the offset of its first field, and each value takes the
// next one; an array takes one for each of its items, so a pair of twins is the left one and then the right one.
//
//     fields.Ints(76, g_AirPackSwitch, g_AirIsolationValveSwitch); // 76, 80 and 84
class FieldWriter {
public:
    explicit FieldWriter(std::span<std::byte> block) : m_block(block) {}

    void Ints(int offset, const auto&... values) { (PutWhole<std::int32_t>(offset, values), ...); }
    void Bytes(int offset, const auto&... values) { (PutWhole<std::uint8_t>(offset, values), ...); }
    void Reals(int offset, const auto&... values) { (PutReal(offset, values), ...); }

    // Cut so that it ends in a NUL, with which the rest of the slot is filled.
    void Text(int offset, int slotSize, std::string_view text);

private:
    // A control is published as the number that its pictures have, and a lamp as lit or dark.
    template <typename Field, typename T>
    void PutWhole(int& offset, const T& value) {
        if constexpr (requires { value.begin(); }) {
            for (const auto& item : value) PutWhole<Field>(offset, item);
        } else if constexpr (requires { value.Shown(); }) {
            PutWhole<Field>(offset, value.Shown());
        } else if constexpr (requires { value.position; }) {
            PutWhole<Field>(offset, value.position);
        } else if constexpr (std::is_same_v<T, PushButton>) {
            PutWhole<Field>(offset, value.pressed);
        } else if constexpr (std::is_same_v<T, ValveLight>) {
            PutWhole<Field>(offset, value != ValveLight::Off);
        } else {
            static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
            const auto field = static_cast<Field>(value);
            Store(offset, &field, sizeof field);
        }
    }

    void PutReal(int& offset, double value) { Store(offset, &value, sizeof value); }

    void PutReal(int& offset, LatLon position) {
        PutReal(offset, position.lat);
        PutReal(offset, position.lon);
    }

    template <typename Items>
    requires requires(Items items) { items.begin(); }
    void PutReal(int& offset, const Items& items) {
        for (const auto& item : items) PutReal(offset, item);
    }

    // Moves the offset on. Inline, since the whole block is written at every tick, a few bytes at a time.
    void Store(int& offset, const void* bytes, std::size_t size) {
        assert(offset + size <= m_block.size());
        std::memcpy(m_block.data() + offset, bytes, size);
        offset += static_cast<int>(size);
    }

    std::span<std::byte> m_block;
};
